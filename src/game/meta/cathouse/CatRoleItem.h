#pragma once
// One entry of the cat house's role list: a role's head, and what seats it in the open seat —
// select for an owned role, coins or rewarded videos (counted with the shop's) for the rest. A badge
// names the floor where the role already sits.

#include <memory>
#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/RoleAssets.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class CatHouseBuildingUIPanel;

class CatRoleItem : public engine::Component {
public:
    // Set on the template.
    engine::Ref<engine::ui::Image> head;
    engine::Ref<engine::GameObject> goLock;
    engine::Ref<engine::ui::Button> selectButton;
    engine::Ref<engine::ui::Button> adButton;
    engine::Ref<engine::ui::Button> goldButton;
    engine::Ref<engine::ui::Text> adText;
    engine::Ref<engine::ui::Text> goldText;
    engine::Ref<engine::GameObject> goAdTips;
    engine::Ref<engine::GameObject> goGoldTips;
    // The badge of a role seated somewhere, naming its floor.
    engine::Ref<engine::GameObject> goUse;
    engine::Ref<engine::ui::Text> goUseText;
    engine::Ref<engine::GameObject> goGuide;
    engine::Ref<engine::ui::Button> catButton;
    // The select button's two looks: seated elsewhere, or free to seat.
    engine::Ref<engine::GameObject> selectImage;
    engine::Ref<engine::GameObject> selectText;
    // The highlight of the role in the open seat.
    engine::Ref<engine::GameObject> goSelect;

    // Set while running.
    RoleAssets roleAssets;
    engine::Ref<CatHouseBuildingUIPanel> catHouseBuildingUIPanel;
    std::string roleName = "0";
    std::shared_ptr<engine::AudioClip> clip;

    const std::string& RoleName() const { return roleName; }

    void Init(const RoleAssets& roleAssets, CatHouseBuildingUIPanel* catHouseBuildingUIPanel);
    void UpdateData();
    void ShowSelect();
    void HideSelect();
    // Seats the role in the panel's open seat.
    void Unlock();
    void Guide();

    void CatButtonClick();
    void SelectButtonClick();
    void GoldButtonClick();
    void AdButtonClick();
    void PlayVideoRewards();
    void FilailAdTap();

protected:
    void Start() override;

private:
    bool IsOwned() const;
    void Own();
    void LoadVoice();
    // The role's first cat sound, once loaded.
    std::shared_ptr<engine::AudioClip> Voice();

    engine::AssetHandle<engine::AudioClip> voice_;
};
