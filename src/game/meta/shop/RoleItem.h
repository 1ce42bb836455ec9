#pragma once
// One cell of the shop's grid: a role, vehicle or theme with its badges and marks, and the shop's
// four actions: browse (tap the cell), select, unlock with coins and unlock with videos, the videos
// counted per record and tab. It reports once each time it comes into view.

#include <memory>
#include <optional>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Rect.h"
#include "game/data/RoleAssets.h"

namespace engine {
class AudioClip;
}
namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui
class NewRoleShopUIPanel;

enum class VisibilityType { FullyVisible = 0, PartiallyVisible = 1, CompletelyHidden = 2 };

class RoleItem : public engine::Component {
public:
    engine::Ref<engine::ui::Button> bgButton;
    engine::Ref<engine::ui::Button> selectButton;
    engine::Ref<engine::ui::Button> adButton;
    engine::Ref<engine::ui::Button> goldButton;
    engine::Ref<engine::ui::Image> head;
    engine::Ref<engine::GameObject> goRed;
    engine::Ref<engine::GameObject> goNew;
    engine::Ref<engine::GameObject> goUnlock;
    engine::Ref<engine::GameObject> goUse;
    engine::Ref<engine::GameObject> goBg;
    engine::Ref<engine::GameObject> goBgUse;
    engine::Ref<engine::GameObject> goBrowseImage;
    engine::Ref<engine::GameObject> goGoldTips;
    engine::Ref<engine::GameObject> goAdTips;
    engine::Ref<engine::GameObject> goGold;
    engine::Ref<engine::ui::Text> goldText;
    engine::Ref<engine::GameObject> goHp;
    engine::Ref<engine::ui::Text> hpText;
    engine::Ref<engine::ui::Text> adButtonText;
    engine::Ref<engine::ui::Text> goldButtonText;

    RoleAssets roleData;
    engine::Ref<NewRoleShopUIPanel> newRoleShopUIPanel;
    std::shared_ptr<engine::AudioClip> clip;
    int uIToggleIndex = 0;
    VisibilityType cacheVisibility = VisibilityType::CompletelyHidden;
    bool reportShow = false;

    void Show(const RoleAssets& roleData, NewRoleShopUIPanel& panel, const std::string& roleName, int uIToggleIndex,
              bool update);
    void UpdateData(const std::string& roleName);
    void BrowseImage();
    void UpdatePos();

    void SelectButtonClick();
    void AdUnlockButtonClick();
    void GoldUnlockButtonClick();
    void BrowseClick();
    void UpdateBrowseData();
    void PlayVideoRewards();

    // The video count on the button; true once the record has its videos.
    bool InitAdNumber();
    bool AdNumber();

protected:
    void Start() override;

private:
    void HideButton();
    bool IsSeen() const;
    void MarkSeen();
    bool IsUnlocked() const;
    void Unlock();
    void ReportGain(bool byVideo);
    void ReportShow() const;
    void VideoTips();
    // The cell's rectangle in the viewport's local space; none without a viewport.
    std::optional<engine::ui::Rect> GetElementRectInViewportSpace() const;
    VisibilityType CheckVisibilityType() const;
    engine::Routine ShowReport(bool update);
    void LoadVoice();

    engine::AssetHandle<engine::AudioClip> voice_;
    engine::RoutineId showReport_ = 0;
};
