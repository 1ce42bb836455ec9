#pragma once
// One card of the card-flip reward. It is empty until the free pick draws its prize or deals the
// others; a prize that cannot be had (every reward role owned, no prize song left) turns into the
// list's fallback coins, which the card then pays as well as shows.

#include <optional>
#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/RewardRecords.h"
#include "game/data/RoleAssets.h"
#include "game/data/datatable_level.h"

namespace engine {
class Animator;
class GameObject;
class Texture;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class RawImage;
class Text;
}  // namespace engine::ui
class DailyRewardUIPanel;

class NewRewardItem : public engine::Component {
public:
    static constexpr const char* kPick = "DailyReward_Pick";
    static constexpr const char* kTips = "DailyReward_Tips";
    static constexpr const char* kNormal = "DailyReward_Normal";

    engine::Ref<engine::ui::Text> goldNumberText;
    engine::Ref<engine::ui::Image> headImage;
    engine::Ref<engine::Animator> rewardAnimator;
    engine::Ref<engine::ui::Button> rewardButton;
    engine::Ref<engine::GameObject> goMusic;
    engine::Ref<engine::ui::Image> musicHead;
    engine::Ref<engine::ui::Image> roleHead;
    bool isReward = false;
    engine::Ref<DailyRewardUIPanel> dailyRewardUIPanel;
    std::optional<RewardData> rewardData;
    bool isUnlock = true;
    std::string musicName;
    std::optional<RoleAssets> roleAssets;
    engine::Ref<engine::ui::Button> playButton;
    engine::Ref<engine::GameObject> goDowload;
    engine::Ref<engine::ui::RawImage> PlayMusicRawImage;
    std::optional<datatable_level> Table;
    engine::AssetHandle<engine::Texture> iconHandler;

    bool IsReward() const { return isReward; }
    bool IsUnlock() const { return isUnlock; }
    void SetIsUnlock(bool value) { isUnlock = value; }

    void Init(DailyRewardUIPanel& panel);
    // Deals a prize: shows it, without paying.
    void SetRewardData(const RewardData& row);
    void RewardButtonClick();
    void PlayButtonClick();
    // The hint that this card can still be picked, and its still look while a paid pick is open.
    void ShowAnimator();
    void HideAnimator();
    // The preview controls back to idle.
    void Fail();
    void HidePlayAnimator();
    void LoadIcon(const std::string& key);

    void RewardGold();
    void RewardRole();
    void RewardHelmet();
    void RewardMusic();

protected:
    void Start() override;

private:
    // Shows `row` by its kind; the prize the card then holds (the fallback coins where the row's
    // prize cannot be had, nothing for a kind that the card flip ignores).
    std::optional<RewardData> Present(const RewardData& row);
    void PresentCoins(const RewardData& row);
    void HideFaces();
    void Grant();
    void Restart(const char* state);
};
