/*
 * Shows progress towards a row of star milestones and decides how the settlement's star step goes
 * on. Show loads the record, places the markers and sets the bar a little short of its value;
 * SetData then fills it, and AnimatorOver either lets the markers present a reward or, after a
 * pause, ends the step. All of them work from the star count that Show read.
 */
#include "game/meta/rewards/MainStarItemData.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameCacheData.h"
#include "game/meta/rewards/StarRewardItem.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/screens/SettlementUIPanel.h"

namespace {

// The milestones the met test reads.
constexpr size_t kTestedMilestones = 3;

// The settlement's star step is over, when there is a settlement.
void StarStepOver() {
    InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
    if (root && root->settlementUIPanel) root->settlementUIPanel->StarDataOver();
}

}  // namespace

int MainStarItemData::GetRewardNumber() const {
    // The last milestone is the goal of the whole bar; an empty list gives 0.
    return starReward.rewardNumber.empty() ? 0 : starReward.rewardNumber.back();
}

float MainStarItemData::Fraction(int stars) const {
    const int goal = GetRewardNumber();
    // Keeps an empty record from dividing by zero; its bar counts as full.
    if (goal <= 0) return 1.0f;
    return static_cast<float>(stars) / static_cast<float>(goal);
}

void MainStarItemData::Show(StarReward record) {
    GameCacheData* store = GameCacheData::Instance.Get();
    obtainNumber = store ? store->StarObtainNumber.Get() : 0;
    gameObject().SetActive(true);
    starReward = std::move(record);
    const int goal = GetRewardNumber();
    for (size_t i = 0; i < starList.size(); ++i) {
        StarRewardItem* item = starList[i].Get();
        if (!item) continue;
        // A marker without a milestone stays hidden.
        const bool has = i < starReward.rewardNumber.size();
        item->gameObject().SetActive(has);
        if (!has) continue;
        item->Init(*this, starReward, static_cast<int>(i), obtainNumber);
        auto* rect = item->gameObject().GetComponent<engine::ui::RectTransform>();
        if (rect && progressEXP) {
            const engine::Vec2 at = progressEXP->anchoredPosition();
            // With a goal of 30, the milestone at 10 sits a third along the bar: 100 to the right
            // on a bar 300 wide.
            rect->SetAnchoredPosition({at.x + progressEXP->rect().width * Fraction(starReward.rewardNumber[i]), at.y});
        }
    }
    currentNumber = Fraction(obtainNumber);
    // The fill starts kStep stars back, but not below zero, so that SetData has a stretch to
    // animate.
    currentNumberStart = Fraction(std::max(obtainNumber - kStep, 0));
    SetFill(currentNumberStart);
    // Only the stored count starts over. obtainNumber keeps the reached value, which the fill and
    // AnimatorOver still need.
    if (store && obtainNumber >= goal) store->StarObtainNumber.Set(0);
}

void MainStarItemData::SetData() {
    // An earlier fill still running would write to the same bar.
    fillTween.Kill();
    SetFill(currentNumberStart);
    fillTween = engine::Tween::Float(*this, currentNumberStart, currentNumber, kFillTime, [this](float v) {
                    SetFill(v);
                }).OnComplete([this] { SetFill(currentNumber); });
}

void MainStarItemData::AnimatorOver() {
    const std::vector<int>& milestones = starReward.rewardNumber;
    const size_t tested = std::min(milestones.size(), kTestedMilestones);
    // Only an exact match counts: with a milestone at 10, a count of 11 does not meet it. The
    // search ends at the tested part, so shorter lists are not overrun.
    const bool met = std::find(milestones.begin(), milestones.begin() + static_cast<std::ptrdiff_t>(tested),
                               obtainNumber) != milestones.begin() + static_cast<std::ptrdiff_t>(tested);
    if (met) {
        for (const auto& item : starList) {
            if (item && item->gameObject().activeSelf()) item->RewardShow(obtainNumber);
        }
        // The step is not ended from here when a milestone is met.
        return;
    }
    pauseTween.Kill();
    pauseTween = engine::Tween::Wait(*this, kPauseTime).OnComplete([] { StarStepOver(); });
}

void MainStarItemData::Hide() { gameObject().SetActive(false); }

void MainStarItemData::SetFill(float value) {
    // Fraction passes 1 when the count exceeds the goal, so the value is limited here.
    if (progressImage) progressImage->fillAmount = std::clamp(value, 0.0f, 1.0f);
}
