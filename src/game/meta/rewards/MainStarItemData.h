#pragma once
// The star reward bar: a bar of stars with a marker at each milestone. Every settlement moves the
// star counter on by 3; the bar fills from the count before to the count now, and a milestone met
// exactly opens the star reward pop-up. When a cycle's last milestone is reached the counter starts
// again from 0. The caller shows the bar after the settlement has raised the counter, runs the fill
// and calls AnimatorOver once the fill is done.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/data/RewardRecords.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui
class StarRewardItem;

class MainStarItemData : public engine::Component {
public:
    // Seconds of the fill and of the pause before the settlement goes on.
    static constexpr float kFillTime = 0.5f;
    static constexpr float kPauseTime = 0.5f;
    // Stars a settlement adds to the counter.
    static constexpr int kStep = 3;

    // ---- Template references ----
    // Spans the bar; markers stand along its width from its left end.
    engine::Ref<engine::ui::RectTransform> progressEXP;
    engine::Ref<engine::ui::Image> progressImage;
    // One per milestone, in the record's order.
    std::vector<engine::Ref<StarRewardItem>> starList;

    // ---- State ----
    StarReward starReward;
    int obtainNumber = 0;
    // Fill fractions after and before this settlement.
    float currentNumber = 0;
    float currentNumberStart = 0;
    engine::Tween fillTween;
    engine::Tween pauseTween;

    void Show(StarReward starReward);
    void SetData();
    void AnimatorOver();
    void Hide();
    // The cycle's goal: the last milestone; 0 without any.
    int GetRewardNumber() const;
    void TipsUpdate() {}
    // The fill fraction of a star count; a cycle without a goal shows full.
    float Fraction(int stars) const;

private:
    void SetFill(float value);
};
