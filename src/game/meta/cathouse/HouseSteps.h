#pragma once
// Steps the cat house's parts share: the tutorial's step and its overlay, showing and labelling
// marks, buttons and tips (any of which a template may leave out), the scale pops of slots and
// seats, paying in coins, and asking for a rewarded video.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class GuideMask;

namespace HouseSteps {

// The tutorial's steps in "BuildingGuide_": furnishing, seating, finished.
inline constexpr int kGuideFurnish = 2;
inline constexpr int kGuideSeat = 3;
inline constexpr int kGuideDone = 4;
// The step the player has reached; 0 without a store.
int GuideStep();
// The UI root's tutorial overlay, made on first use; none without a root.
GuideMask* Overlay();

inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
inline void SetShown(const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}
inline void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}
// Hidden and shown again, so that a tip already showing plays from its start.
inline void ReplayTip(const engine::Ref<engine::GameObject>& tip) {
    SetShown(tip, false);
    SetShown(tip, true);
}

// The uniform scale from 1 out to `peak` and back to 1, 0.15 s each way, in the tweens `out` and
// `back` of `owner`; a pop still running is cut short.
void Pulse(engine::Component& owner, engine::Tween& out, engine::Tween& back, float peak);

// Pays `price` coins, refreshes the coin bar and reports the use for `reason`; true once paid.
// Without enough coins nothing is spent: `tip` plays again, the get-coins pop-up opens and the
// answer is false.
bool PayCoins(int price, const char* reason, const engine::Ref<engine::GameObject>& tip);

// Asks for a rewarded video at `placement`, `watched` of `needed` seen so far; `rewards` runs when
// it has been watched, `failed` when none could be shown (also at once when there is no player).
void AskVideo(const char* placement, int needed, int watched, std::function<void()> rewards,
              std::function<void()> failed);

}  // namespace HouseSteps
