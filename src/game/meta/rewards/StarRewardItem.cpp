/*
 * Switches a marker between three looks by comparing a star count with the milestone at its index.
 * Init sets the look from the count before the settlement, RewardShow then compares the new count,
 * and an exact match also starts the delayed pop-up. The pop-up gets a reference to this marker
 * and calls SetNewStarData on it once its coins are paid.
 */
#include "game/meta/rewards/StarRewardItem.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/meta/rewards/MainStarItemData.h"
#include "game/meta/rewards/StarRewardUIPanel.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"

void StarRewardItem::Init(MainStarItemData& bar, StarReward record, int at, int stars) {
    mainStarItemData = &bar;
    starReward = std::move(record);
    index = at;
    star = stars;
    const int milestone = Milestone();
    for (const auto& label : starNumber) {
        if (label) label->SetText(fmt::format("{0}", milestone));
    }
    // Milestones reached before this settlement show as passed.
    const bool reached = std::max(star - MainStarItemData::kStep, 0) >= milestone;
    // Milestone() gives 0 for an index outside the record, and the clamp above keeps the count at
    // 0 or more, so such a marker shows as passed.
    ShowState(!reached, false, reached);
}

int StarRewardItem::Milestone() const {
    return index >= 0 && static_cast<size_t>(index) < starReward.rewardNumber.size()
               ? starReward.rewardNumber[static_cast<size_t>(index)]
               : 0;
}

void StarRewardItem::RewardShow(int stars) {
    const int milestone = Milestone();
    // Only an exact match offers the reward: for a milestone of 10, 9 stars leave it unreached, 10
    // open the pop-up and 11 show it as passed.
    if (stars == milestone) {
        ShowState(false, true, false);
        RewardButtonCilck();
    } else if (stars < milestone) {
        ShowState(true, false, false);
    } else {
        ShowState(false, false, true);
    }
}

void StarRewardItem::RewardButtonCilck() {
    // Restarts the wait, so repeated calls within the delay open the pop-up once.
    tween.Kill();
    tween = engine::Tween::Wait(*this, kOpenDelay).OnComplete([this] {
        InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
        if (StarRewardUIPanel* pop = root ? root->GetStarRewardUIPanel() : nullptr) pop->Show(kGold, *this);
    });
}

void StarRewardItem::SetNewStarData() { ShowState(false, false, true); }

void StarRewardItem::NoneButtonClick() {
    if (mainStarItemData) mainStarItemData->TipsUpdate();
}

void StarRewardItem::ShowState(bool none, bool get, bool disabled) {
    if (goNone) goNone->SetActive(none);
    if (goGet) goGet->SetActive(get);
    if (goDisabled) goDisabled->SetActive(disabled);
}
