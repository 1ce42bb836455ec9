#pragma once
// One milestone marker of the star reward bar: not yet reached, met now (which opens the reward
// pop-up) or passed and claimed.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/data/RewardRecords.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}
class MainStarItemData;

class StarRewardItem : public engine::Component {
public:
    // Coins a met milestone offers.
    static constexpr int kGold = 900;
    // Seconds between meeting the milestone and the pop-up.
    static constexpr float kOpenDelay = 0.5f;

    // ---- Template references ----
    // Each shows the milestone's count.
    std::vector<engine::Ref<engine::ui::Text>> starNumber;
    engine::Ref<engine::GameObject> goNone;
    engine::Ref<engine::GameObject> goGet;
    engine::Ref<engine::GameObject> goDisabled;

    // ---- State ----
    int index = 0;
    StarReward starReward;
    engine::Ref<MainStarItemData> mainStarItemData;
    int star = 0;
    engine::Tween tween;

    void Init(MainStarItemData& mainStarItemData, StarReward starReward, int index, int star);
    void RewardShow(int star);
    void RewardButtonCilck();
    void SetNewStarData();
    void NoneButtonClick();
    // The milestone's star count; 0 for an index the record lacks.
    int Milestone() const;

private:
    void ShowState(bool none, bool get, bool disabled);
};
