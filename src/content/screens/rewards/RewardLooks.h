#pragma once
// The settlement's reward widgets, each built switched off inside `parent` (the settlement's place
// for them): the multiplier bar (PulleyItemLook.cpp), the coins box (CoinsBoxLook.cpp) and the
// prize wheel (LuckyTurntableLook.cpp). Shared pieces of their looks are in RewardPieces.cpp.

#include <memory>
#include <string>

#include "content/kit/Kit.h"

namespace engine::ui {
class Button;
class Image;
class RawImage;
class RectTransform;
struct Sprite;
}  // namespace engine::ui
namespace engine {
class AnimatorController;
class GameObject;
class Transform;
}  // namespace engine
class PulleyItem;
class CoinsBox;
class LuckyTurntable;

namespace content::screens {

PulleyItem& PulleyItemLook(engine::ui::RectTransform& parent);
CoinsBox& CoinsBoxLook(engine::ui::RectTransform& parent);
LuckyTurntable& LuckyTurntableLook(engine::ui::RectTransform& parent);

// Panel templates of the pop-up offers, each built switched off under `parent`.
engine::GameObject& RateUsPanel(engine::Transform* parent);
engine::GameObject& PushPanel(engine::Transform* parent);
engine::GameObject& ChallengePanel(engine::Transform* parent);
engine::GameObject& LuckySpinPanel(engine::Transform* parent);
engine::GameObject& DailyRewardPanel(engine::Transform* parent);
engine::GameObject& LoginRewardPanel(engine::Transform* parent);
// The lucky bonus (LuckyBonusLook.cpp) and the star reward pop-up (StarRewardLook.cpp).
engine::GameObject& LuckyBonusPanel(engine::Transform* parent);
engine::GameObject& StarRewardPanel(engine::Transform* parent);

namespace rewards {

// The widget's video button, with the coin flight's start on it.
inline constexpr engine::Vec2 kVideoButton{440, 110};
inline constexpr float kVideoButtonY = -135;
// Under the video button, switched off: "No video right now".
engine::GameObject& NoVideoTip(engine::ui::RectTransform& parent);
// A state machine whose states loop a gentle pulse (`idle`) or pop once and then pulse (`won`).
std::shared_ptr<const engine::AnimatorController> PulseMotion(const char* idle, const char* won);

// The daily gifts' pictures (PrizeArt.cpp): a pile of 1 to 3 coins, the back of a face-down card,
// and the picture a prize row or role names ("reward_coins_2", "role_10").
std::shared_ptr<engine::ui::Sprite> CoinPile(int coins);
std::shared_ptr<engine::ui::Sprite> CardBack();
// A white tick on a mint disc: a day claimed.
std::shared_ptr<engine::ui::Sprite> CheckMark();
std::shared_ptr<engine::ui::Sprite> PrizeSprite(const std::string& name);
// A song prize's cover on `parent`: a disc of `size` with the song icon, the preview button on its
// corner, the playing ring and the loading spinner, both switched off.
struct SongCoverParts {
    engine::ui::RawImage* playing = nullptr;
    engine::ui::Image* icon = nullptr;
    engine::ui::Button* play = nullptr;
    engine::GameObject* loading = nullptr;
};
SongCoverParts SongCover(engine::ui::RectTransform& parent, float size, float iconSize, engine::Vec2 at);
// The daily gifts' "No video right now" tip at `at`, switched off; it goes a little after it shows.
engine::GameObject& PassingNoVideoTip(engine::ui::RectTransform& parent, const char* name, engine::Vec2 at);

}  // namespace rewards

}  // namespace content::screens
