// The shop's previews: the role, the vehicle with the role beside it, and the theme's scenery,
// each named after the record it shows and drawn on the previews' layer.

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/StoredText.h"
#include "game/data/GameCacheData.h"
#include "game/meta/shop/NewRoleShopUIPanel.h"
#include "game/meta/shop/PreviewParts.h"
#include "game/meta/shop/ShopListing.h"
#include "game/run/visuals/RoleHelmet.h"
#include "game/run/visuals/TailModel.h"
#include "game/ui/framework/PanelSteps.h"

namespace {

// Position, angles and scale are all local, so the numbers given here hold in the parent's frame;
// the scale is the same on all three axes.
void Place(engine::GameObject& go, engine::Vec3 at, engine::Vec3 degrees, float scale) {
    go.transform().SetLocalPosition(at);
    go.transform().SetLocalEulerAngles(degrees);
    go.transform().SetLocalScale(engine::Vec3(scale));
}

// The reference is emptied at once, so later tests such as the one in GetRoleName see no preview,
// and a second call does nothing.
void DestroyRef(engine::Ref<engine::GameObject>& go) {
    if (go) engine::Destroy(go.Get());
    go.Reset();
}

using PanelSteps::SetActive;

// The role stands on the vehicle's seat, or, for a vehicle that follows rather than carries, beside
// it and a little nearer the camera; in the vehicle's lying frame (x, z up, -y forward).
const engine::Vec3 kBesideVehicle{-0.75f, 0.2f, 0.02f};

}  // namespace

// Naming the model after the record matters beyond display: GetRoleName reads the name back to
// tell which record is shown. A role without a body gives null, which both callers check. The
// model starts in Idle, and CreateRoleVehicleTwo switches it to another animation afterwards.
engine::GameObject* NewRoleShopUIPanel::RoleModel(const RoleAssets& role, engine::Transform& parent) {
    engine::GameObject* model = RoleBody(role.Main, parent);
    if (!model) return nullptr;
    model->SetName(role.Name);
    if (auto* animator = model->GetComponent<engine::Animator>()) animator->Play("Idle", -1, 0.0f);
    return model;
}

// With isInit set and a store present, the selected role replaces the record passed in; otherwise
// the caller's record is shown. The vehicle is only hidden, so its name still answers GetRoleName
// while the role is on view.
void NewRoleShopUIPanel::CreateRole(bool isInit, const RoleAssets* roleAssets) {
    SetActive(goVehicle, false);
    // The old role goes before the new one is known to exist. A missing record or body therefore
    // leaves no role preview, and GetRoleName answers "-01".
    DestroyRef(goRole);
    GameCacheData* store = GameCacheData::Instance.Get();
    if (isInit && store) roleAssets = store->GetSelectedRoleAssets("");
    if (!roleAssets || !goParentLeft) return;
    engine::GameObject* model = RoleModel(*roleAssets, goParentLeft->transform());
    if (!model) return;
    Place(*model, {0, -0.53f, 0}, {0, 0, 0}, 0.85f);
    SetLayerRecursively(*model, kPreviewLayer);
    model->SetActive(true);
    goRole = model;
}

// Builds the selected vehicle at opening, or the given record when browsing. Only the browsing
// call goes on to the pose and the role beside it, so a vehicle built at opening stands hidden
// without either until a later call with isInit false builds it anew.
void NewRoleShopUIPanel::CreateRoleVehicle(bool isInit, const RoleAssets* roleAssets) {
    // The vehicle built at opening starts hidden and leaves the role's preview shown.
    if (!isInit) SetActive(goRole, false);
    // Both old previews are dropped before the lookup, so a failed load never leaves the former
    // vehicle standing under a new selection.
    DestroyRef(goVehicleRole);
    DestroyRef(goVehicle);
    GameCacheData* store = GameCacheData::Instance.Get();
    if (isInit && store) roleAssets = store->GetSelectedVehicleAssets("");
    if (!roleAssets || !goParentLeft) return;
    const engine::Template look = engine::Resources::LoadTemplate(roleAssets->Main);
    if (!look) return;
    engine::GameObject& model = look.Instantiate(&goParentLeft->transform());
    model.SetName(roleAssets->Name);
    // The vehicle is laid back by -90 degrees about x. Whatever is placed under it inherits this
    // turn, which is why the role beside it is turned by +90.
    Place(model, {0, -0.55f, 0}, {-90, 0, 0}, 1);
    if (auto* figure = model.GetComponent<TailModel>()) figure->Hide();
    SetLayerRecursively(model, kPreviewLayer);
    // Has to be set before the branch below: PlayShopPose and CreateRoleVehicleTwo both work on
    // goVehicle and do nothing while it is empty.
    goVehicle = model;
    if (isInit) {
        model.SetActive(false);
    } else {
        PlayShopPose();
        CreateRoleVehicleTwo();
    }
}

// A vehicle without a RoleHelmet has no shop pose and stays as it was instantiated.
void NewRoleShopUIPanel::PlayShopPose() const {
    if (!goVehicle) return;
    if (auto* helmet = goVehicle->GetComponent<RoleHelmet>()) helmet->Shop();
}

// Shows the selected role, never a browsed one, with the current vehicle. It replaces only the
// role and leaves the vehicle alone, so it can be called by itself after the selection changes.
void NewRoleShopUIPanel::CreateRoleVehicleTwo() {
    DestroyRef(goVehicleRole);
    GameCacheData* store = GameCacheData::Instance.Get();
    const RoleAssets* role = store ? store->GetSelectedRoleAssets("") : nullptr;
    if (!role || !goVehicle) return;
    auto* helmet = goVehicle->GetComponent<RoleHelmet>();
    engine::Transform& seat =
        helmet && helmet->goRoleParent ? helmet->goRoleParent->transform() : goVehicle->transform();
    engine::GameObject* model = RoleModel(*role, seat);
    if (!model) return;
    // On a seat the role takes over the seat's own position, turn and scale unchanged.
    if (helmet && helmet->goRoleParent) {
        Place(*model, {0, 0, 0}, {0, 0, 0}, 1);
    } else {
        // The +90 degrees cancel the vehicle's -90, so the role stands upright. In the vehicle's
        // frame z points up, so the offset's 0.02 raises the role from -0.55 to -0.53, the same
        // height CreateRole uses, and the 0.85 scale matches it too.
        Place(*model, kBesideVehicle, {90, 0, 0}, 0.85f);
    }
    if (auto* animator = model->GetComponent<engine::Animator>()) animator->Play("Shop", -1, 0.0f);
    // The vehicle's layer was set before this model existed, so the role needs a pass of its own
    // or the shop's camera would not draw it.
    SetLayerRecursively(*model, kPreviewLayer);
    goVehicleRole = model;
}

// Unlike the other two, this one needs the store even when a record is given, because the
// background and model names are kept there.
void NewRoleShopUIPanel::CreateTheme(bool isInit, const RoleAssets* roleAssets) {
    DestroyRef(goTheme);
    DestroyRef(goModel);
    GameCacheData* store = GameCacheData::Instance.Get();
    if (isInit && store) roleAssets = store->GetSelectedThemeAssets("");
    if (!roleAssets || !store || !goParentLeft) return;
    // The theme's Name is a number counted from 1: "3" gives n = 3 and index 2. Zero, a negative
    // number or text that does not parse counts as the random theme.
    const int n = StoredText::ParseInt(roleAssets->Name).value_or(-1);
    if (const engine::Template look = engine::Resources::LoadTemplate(roleAssets->Main)) {
        engine::GameObject& theme = look.Instantiate(&goParentLeft->transform());
        theme.SetName(roleAssets->Name);
        Place(theme, {0, -0.55f, 0}, {0, 0, 0}, 1);
        SetLayerRecursively(theme, kPreviewLayer);
        goTheme = theme;
    }
    const bool random = n <= 0;
    // For n of 0 or less this wraps to a huge value, so random must be tested before index is
    // used, as both choices below do.
    const auto index = static_cast<size_t>(n - 1);
    // The two lists are checked separately, as their lengths may differ. With 5 entries, theme "6"
    // gives index 5, which fails the test and yields an empty name instead of a read past the end.
    const std::string modelName = random                                   ? store->randomThemeData.goShopThemeModel
                                  : index < store->goShopThemeModel.size() ? store->goShopThemeModel[index]
                                                                           : std::string();
    if (const engine::Template look = engine::Resources::LoadTemplate(modelName)) {
        engine::GameObject& model = look.Instantiate(&goParentLeft->transform());
        model.SetName(roleAssets->Name);
        Place(model, {0, -1, 5}, {-90, 0, 0}, 0.5f);
        // The model's layer is the template's own: it stands behind the previews on every tab.
        goModel = model;
    }
    const std::string background = random                          ? store->randomThemeData.themeBG
                                   : index < store->themeBG.size() ? store->themeBG[index]
                                                                   : std::string();
    if (bgImage && spriteOf) bgImage->sprite = spriteOf(background);
    SetActive(goImage, random);
}

// The record is only a fallback when isInit is set, since each builder then prefers the store's
// selection. An index that is no tab builds nothing.
void NewRoleShopUIPanel::CreateRoleOrVehicle(int index, bool isInit, const RoleAssets& roleAssets) {
    switch (index) {
        case ShopListing::kRoles: CreateRole(isInit, &roleAssets); break;
        case ShopListing::kVehicles: CreateRoleVehicle(isInit, &roleAssets); break;
        case ShopListing::kThemes: CreateTheme(isInit, &roleAssets); break;
        default: break;
    }
}

// Any type other than roles and vehicles is answered from goTheme. That reference is set only when
// the scenery itself loads, so the answer can be "-01" while goModel is standing.
std::string NewRoleShopUIPanel::GetRoleName(int type) const {
    const engine::Ref<engine::GameObject>* shown = type == ShopListing::kRoles      ? &goRole
                                                   : type == ShopListing::kVehicles ? &goVehicle
                                                                                    : &goTheme;
    return *shown ? (*shown)->name() : "-01";
}

void NewRoleShopUIPanel::DestroyPreviews() {
    DestroyRef(goRole);
    DestroyRef(goVehicleRole);
    DestroyRef(goVehicle);
    DestroyRef(goTheme);
    DestroyRef(goModel);
}
