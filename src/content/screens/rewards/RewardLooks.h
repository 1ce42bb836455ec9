#pragma once
// The settlement's reward widgets, each built switched off inside `parent` (the settlement's place
// for them): the multiplier bar (PulleyItemLook.cpp), the coins box (CoinsBoxLook.cpp) and the
// prize wheel (LuckyTurntableLook.cpp). Shared pieces of their looks are in RewardPieces.cpp.

#include <memory>

#include "content/kit/Kit.h"

namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui
namespace engine {
class AnimatorController;
class GameObject;
}  // namespace engine
class PulleyItem;
class CoinsBox;
class LuckyTurntable;

namespace content::screens {

PulleyItem& PulleyItemLook(engine::ui::RectTransform& parent);
CoinsBox& CoinsBoxLook(engine::ui::RectTransform& parent);
LuckyTurntable& LuckyTurntableLook(engine::ui::RectTransform& parent);

namespace rewards {

// The widget's video button, with the coin flight's start on it.
inline constexpr engine::Vec2 kVideoButton{440, 110};
inline constexpr float kVideoButtonY = -135;
// Under the video button, switched off: "No video right now".
engine::GameObject& NoVideoTip(engine::ui::RectTransform& parent);
// A state machine whose states loop a gentle pulse (`idle`) or pop once and then pulse (`won`).
std::shared_ptr<const engine::AnimatorController> PulseMotion(const char* idle, const char* won);

}  // namespace rewards

}  // namespace content::screens
