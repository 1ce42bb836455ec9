#pragma once
// The shop of roles, vehicles and themes: one catalogue at a time in a scrolling grid of cells
// (RoleItem), and a live 3D preview of the selected or browsed record beside the theme's scenery.
// It decides which records each tab offers, keeps the "seen" marks behind the tabs' red points,
// builds and swaps the previews, and reports the first video offer of each tab visit.
//
// The operations live in files by topic: NewRoleShopUIPanel.cpp (opening, tabs, cells and red
// points) and NewRoleShopUIPanelPreviews.cpp (the previews).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/data/RoleAssets.h"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
struct Sprite;
}  // namespace engine::ui
class RoleItem;
class UIToggleRoot;

class NewRoleShopUIPanel : public engine::Component {
public:
    // The render layer of the previews, which only the shop's camera draws.
    static constexpr int kPreviewLayer = 12;

    engine::Ref<engine::ui::Button> closeButton;
    engine::Template goRoleItem;
    engine::Ref<engine::ui::RectTransform> content;
    engine::Ref<engine::GameObject> goParentLeft;
    engine::Ref<UIToggleRoot> uIToggleRootRoleStopList;
    engine::Ref<engine::GameObject> goRoleRed;
    engine::Ref<engine::GameObject> goRoleVehicle;
    engine::Ref<engine::GameObject> goThemeRed;
    engine::Ref<engine::ui::Image> bgImage;
    engine::Ref<engine::GameObject> goImage;
    engine::Ref<engine::ui::RectTransform> ScrollRect;
    // Template: the pictures the catalogues name (cell heads, theme backgrounds).
    std::function<std::shared_ptr<engine::ui::Sprite>(const std::string&)> spriteOf;

    int uIToggleIndex = 0;
    std::vector<RoleAssets> allRoleList;
    std::vector<RoleAssets> allVehicleList;
    std::vector<RoleAssets> allThemeList;
    std::vector<engine::Ref<RoleItem>> items;
    std::vector<engine::Ref<RoleItem>> allRoleOrVehicleitems;
    bool isAdsShow = false;
    engine::Ref<engine::GameObject> goRole;
    engine::Ref<engine::GameObject> goVehicle;
    engine::Ref<engine::GameObject> goVehicleRole;
    engine::Ref<engine::GameObject> goTheme;
    engine::Ref<engine::GameObject> goModel;

    void Show();
    void UIToggleRootDataUpdate(int index);
    void CloseButtonClick();
    void Hide();

    // ---- For the cells ----
    void UpdateRed(int index);
    void UpdateData(int uIToggleIndex);
    void AdsShow(int type);
    void BrowseShowHide();
    // The Name the tab's preview shows, "-01" when there is none.
    std::string GetRoleName(int type) const;
    void CreateRoleOrVehicle(int index, bool isInit, const RoleAssets& roleAssets);
    void OnScollViewValueChanged(engine::Vec2 vec);
    void ButtonClickAudio();

    // ---- Listing (NewRoleShopUIPanel.cpp) ----
    void InitRole();
    void InitVehicle();
    void InitTheme();
    void InitRoleData();
    void InitVehicleData();
    void InitThemeData();
    void RoleVehicleSwitch(const std::vector<RoleAssets>& roleAssets, const std::string& roleWehicleName);

    // ---- Previews (NewRoleShopUIPanelPreviews.cpp) ----
    void CreateRole(bool isInit, const RoleAssets* roleAssets);
    void CreateRoleVehicle(bool isInit, const RoleAssets* roleAssets);
    void CreateTheme(bool isInit, const RoleAssets* roleAssets);
    void CreateRoleVehicleTwo();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void DestroyPreviews();
    // The shop's previews run nothing of the run: the role's own behaviour is switched off.
    engine::GameObject* RoleModel(const RoleAssets& role, engine::Transform& parent);
    void PlayShopPose() const;
};
