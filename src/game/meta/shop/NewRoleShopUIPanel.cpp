/*
 * Runs a shop of three tabs, roles, vehicles and themes, over one shared grid of cells. Show
 * builds the three lists, fills the grid with roles and creates the previews; a tab change refills
 * the same cells and brings the matching preview up to date. items keeps every cell made since
 * Show, including hidden ones, while allRoleOrVehicleitems holds those of the current tab. Hide
 * destroys cells and previews, so each Show starts from nothing.
 */
#include "game/meta/shop/NewRoleShopUIPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/meta/shop/RoleItem.h"
#include "game/meta/shop/ShopListing.h"
#include "game/startup/Launch.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/framework/UIToggleRoot.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/InternalStartPlayUIPanel.h"

namespace {

using ShopListing::kRoles;
using ShopListing::kThemes;
using ShopListing::kVehicles;

InternalUIRootUIPanel* Root() { return InternalUIRootUIPanel::Instance.Get(); }
// False as long as no Launch instance exists.
bool DebugBuild() { return Tonvale::Qorr::Launch::Instance && Tonvale::Qorr::Launch::Instance->IsDebug(); }

using PanelSteps::SetActive;

// Lists one catalogue by the tab's rules, unlocking the records of kind None on sight.
template <class IsUnlocked, class Unlock, class Progress>
std::vector<RoleAssets> Listed(const std::vector<RoleAssets>& catalogue, bool isTheme, IsUnlocked isUnlocked,
                               Unlock unlock, Progress progress) {
    std::vector<RoleAssets> list;
    for (const RoleAssets& record : catalogue) {
        // Unlocks before the record is judged, so in a debug build isUnlocked below already sees
        // the new state.
        if (DebugBuild()) unlock(record.Name);
        switch (ShopListing::ListingOf(record, isUnlocked(record.Name), progress(record.Name), isTheme)) {
            // Stores the unlock, then falls through to list the record in the same pass; without
            // the fallthrough it would be missing until the shop is opened again.
            case ShopListing::Listing::UnlockAndList: unlock(record.Name); [[fallthrough]];
            case ShopListing::Listing::Listed: list.push_back(record); break;
            case ShopListing::Listing::Hidden: break;
        }
    }
    return list;
}

}  // namespace

void NewRoleShopUIPanel::Start() {
    PanelSteps::OnClick(*this, closeButton.Get(), [this] { CloseButtonClick(); });
    if (uIToggleRootRoleStopList) {
        uIToggleRootRoleStopList->SetToggleSelect([this](int index) {
            UIToggleRootDataUpdate(index);
            ButtonClickAudio();
        });
    }
}

// Covers a panel destroyed while still open, when Hide has not removed the previews.
void NewRoleShopUIPanel::OnDestroy() { DestroyPreviews(); }

void NewRoleShopUIPanel::Show() {
    isAdsShow = true;
    PanelSteps::ShowInFront(gameObject());
    if (content) content->SetAnchoredPosition({0, 0});
    // The Init steps return early without a store, so the lists are emptied here to keep old
    // records out.
    allRoleList.clear();
    allVehicleList.clear();
    allThemeList.clear();
    // With no cells on record, RoleVehicleSwitch makes a new one for each role.
    items.clear();
    allRoleOrVehicleitems.clear();
    // Set before the grid is filled, because each cell is handed the current tab. It also makes a
    // toggle report for the roles tab return at once instead of listing the roles twice.
    uIToggleIndex = kRoles;

    InitRole();
    InitVehicle();
    InitTheme();
    // The three selected records are marked as seen before UpdateRed runs, so something already in
    // use does not light a tab's mark.
    InitRoleData();
    InitVehicleData();
    InitThemeData();

    GameCacheData* store = GameCacheData::Instance.Get();
    RoleVehicleSwitch(allRoleList, store ? store->GetSelectedRole() : "");
    if (uIToggleRootRoleStopList) uIToggleRootRoleStopList->SetToggleIndex(0);

    CreateRole(true, nullptr);
    CreateRoleVehicle(true, nullptr);
    CreateTheme(true, nullptr);
    // Comes last of the setup, since it reads both the finished lists and the seen flags.
    UpdateRed(3);
}

void NewRoleShopUIPanel::InitRole() {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return;
    allRoleList = Listed(
        store->Roles, false, [store](const std::string& n) { return store->GetRoleUnlock(n) == 1; },
        [store](const std::string& n) { store->SetRoleUnlock(n, 1); },
        [store](const std::string& n) { return store->GetRoleProgress(n); });
    // Only the first patch role is used. It is added three times after the catalogue's roles, so 5
    // listed roles give 8 cells, and it does not pass through the listing rules. Marking it as
    // seen keeps it from lighting the roles mark.
    if (!store->patchRole.empty()) {
        for (int i = 0; i < 3; ++i) allRoleList.push_back(store->patchRole.front());
        if (store->GetStartSelectedRole(store->patchRole.front().Name) == 0) {
            store->SetStartSelectedRole(store->patchRole.front().Name);
        }
    }
}

void NewRoleShopUIPanel::InitVehicle() {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return;
    allVehicleList = Listed(
        store->Vehicles, false, [store](const std::string& n) { return store->GetVehicleUnlock(n) == 1; },
        [store](const std::string& n) { store->SetVehicleUnlock(n, 1); },
        [store](const std::string& n) { return store->GetVehicleProgress(n); });
    // The same steps as for the patch role, with the vehicle's own seen flag.
    if (!store->patchTail.empty()) {
        for (int i = 0; i < 3; ++i) allVehicleList.push_back(store->patchTail.front());
        if (store->GetStartSelectedVehicle(store->patchTail.front().Name) == 0) {
            store->SetStartSelectedVehicle(store->patchTail.front().Name);
        }
    }
}

void NewRoleShopUIPanel::InitTheme() {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return;
    // Themes are judged with a progress of 0, as no progress is read for them.
    allThemeList = Listed(
        store->themes, true, [store](const std::string& n) { return store->GetThemeUnlock(n) == 1; },
        [store](const std::string& n) { store->SetThemeUnlock(n, 1); }, [](const std::string&) { return 0; });
}

void NewRoleShopUIPanel::InitRoleData() {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return;
    const std::string selected = store->GetSelectedRole();
    // Written only while the flag is still 0, and not for an empty selection.
    if (!selected.empty() && store->GetStartSelectedRole(selected) == 0) store->SetStartSelectedRole(selected);
}

void NewRoleShopUIPanel::InitVehicleData() {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return;
    const std::string selected = store->GetSelectedVehicle();
    if (!selected.empty() && store->GetStartSelectedVehicle(selected) == 0) store->SetStartSelectedVehicle(selected);
}

void NewRoleShopUIPanel::InitThemeData() {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return;
    const std::string selected = store->GetSelectedTheme();
    if (!selected.empty() && store->GetStartSelectedTheme(selected) == 0) store->SetStartSelectedTheme(selected);
}

// Fills the grid by position, reusing cells across tabs. After 12 roles, a tab of 5 themes refills
// the first 5 cells and hides the other 7; going back to the roles needs no new ones. The caller
// must empty allRoleOrVehicleitems first, since cells are only added to it here.
void NewRoleShopUIPanel::RoleVehicleSwitch(const std::vector<RoleAssets>& roleAssets,
                                           const std::string& roleWehicleName) {
    for (size_t i = 0; i < roleAssets.size(); ++i) {
        RoleItem* cell = i < items.size() ? items[i].Get() : nullptr;
        if (!cell) {
            if (!goRoleItem || !content) return;
            engine::GameObject& go = goRoleItem.Instantiate(&content->transform());
            go.transform().SetLocalScale(engine::Vec3(1.0f));
            go.SetActive(true);
            cell = go.GetComponent<RoleItem>();
            if (!cell) return;
            // A cell that has gone is replaced in its own slot, so that items[i] still matches
            // record i; otherwise the new one goes on the end.
            if (i < items.size()) {
                items[i] = cell;
            } else {
                items.emplace_back(cell);
            }
        }
        cell->Show(roleAssets[i], *this, roleWehicleName, uIToggleIndex, false);
        allRoleOrVehicleitems.emplace_back(cell);
    }
    // Hidden rather than destroyed, ready for a longer list.
    for (size_t i = roleAssets.size(); i < items.size(); ++i) {
        if (items[i]) items[i]->gameObject().SetActive(false);
    }
    // The cells' show reports test where they stand at the end of this frame: new cells take their
    // places in the grid now, not at the next layout pass.
    if (content) engine::ui::LayoutRebuilder::Rebuild(*content);
}

void NewRoleShopUIPanel::UpdateRed(int index) {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return;
    // Stops at the first record whose seen flag is 0. An empty list has none, so its mark is
    // switched off.
    const auto unseen = [](const std::vector<RoleAssets>& list, auto seen) {
        for (const RoleAssets& record : list) {
            if (seen(record.Name) == 0) return true;
        }
        return false;
    };
    const auto roles = [&] {
        SetActive(goRoleRed,
                  unseen(allRoleList, [store](const std::string& n) { return store->GetStartSelectedRole(n); }));
    };
    const auto vehicles = [&] {
        SetActive(goRoleVehicle,
                  unseen(allVehicleList, [store](const std::string& n) { return store->GetStartSelectedVehicle(n); }));
    };
    switch (index) {
        case kRoles: roles(); break;
        case kVehicles: vehicles(); break;
        case kThemes:
            SetActive(goThemeRed,
                      unseen(allThemeList, [store](const std::string& n) { return store->GetStartSelectedTheme(n); }));
            break;
        // Any index that is not a tab refreshes roles and vehicles together and leaves the theme
        // mark as it is.
        default: roles(); vehicles();
    }
}

void NewRoleShopUIPanel::UIToggleRootDataUpdate(int index) {
    // Choosing the open tab again changes nothing, so its cells are not refilled and no further ad
    // showing is allowed.
    if (index == uIToggleIndex) return;
    GameCacheData* store = GameCacheData::Instance.Get();
    // Tested before uIToggleIndex changes, so a switch refused here can still be made later.
    if (!store) return;
    isAdsShow = true;
    uIToggleIndex = index;
    // Emptied before the refill; otherwise UpdateData and BrowseShowHide would reach the same
    // cells twice or touch ones now hidden.
    allRoleOrVehicleitems.clear();
    const std::string role = store->GetSelectedRole();
    const std::string vehicle = store->GetSelectedVehicle();
    const std::string theme = store->GetSelectedTheme();
    switch (index) {
        case kThemes:
            RoleVehicleSwitch(allThemeList, theme);
            // A preview's object name is compared with the selected record's name, so the theme is
            // rebuilt only when the selection has changed. A preview that does not exist is not
            // created here.
            if (goTheme && goTheme->name() != theme) CreateTheme(false, store->GetSelectedThemeAssets(""));
            break;
        case kVehicles:
            RoleVehicleSwitch(allVehicleList, vehicle);
            // The selection may have changed since this preview was built, so it is brought up to
            // date before it is hidden.
            if (goRole && goRole->name() != role) CreateRole(false, store->GetSelectedRoleAssets(""));
            SetActive(goRole, false);
            SetActive(goVehicle, true);
            PlayShopPose();
            // The first visit of the tab seats the role beside its vehicle.
            if (!goVehicleRole || goVehicleRole->name() != role) {
                // Also runs when another role has been selected since the last visit, as the
                // seated role's name then differs.
                CreateRoleVehicleTwo();
            } else if (auto* animator = goVehicleRole->GetComponentInChildren<engine::Animator>(true)) {
                // The seated role is kept, and its pose starts again from the beginning.
                animator->Play("Shop", -1, 0.0f);
            }
            break;
        case kRoles:
            RoleVehicleSwitch(allRoleList, role);
            // Picks up a vehicle chosen on the vehicles tab before the view goes back to the role.
            if (goVehicle && goVehicle->name() != vehicle)
                CreateRoleVehicle(false, store->GetSelectedVehicleAssets(""));
            SetActive(goVehicle, false);
            SetActive(goRole, true);
            break;
        default: break;
    }
}

void NewRoleShopUIPanel::UpdateData(int tab) {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return;
    // Any tab other than roles or vehicles is taken as themes.
    const std::string selected = tab == kRoles      ? store->GetSelectedRole()
                                 : tab == kVehicles ? store->GetSelectedVehicle()
                                                    : store->GetSelectedTheme();
    // Passes the selected name to each cell of the open tab, so the one chosen before can drop its
    // mark as the new one takes it.
    for (const auto& cell : allRoleOrVehicleitems) {
        if (cell) cell->UpdateData(selected);
    }
}

void NewRoleShopUIPanel::BrowseShowHide() {
    for (const auto& cell : allRoleOrVehicleitems) {
        if (cell) cell->BrowseImage();
    }
}

void NewRoleShopUIPanel::AdsShow(int type) {
    // Many cells may report an ad, but only the first report after opening the shop or changing
    // the tab is tracked. Show and the tab change set the flag again.
    if (!isAdsShow) return;
    isAdsShow = false;
    AnalyticsUtility::Track_Ads_Show(ShopListing::Placement(type));
}

void NewRoleShopUIPanel::OnScollViewValueChanged(engine::Vec2 /*vec*/) {
    for (const auto& cell : items) {
        // Goes through all the cells made and skips those a shorter tab has hidden. The scroll
        // value is not used.
        if (cell && cell->gameObject().activeInHierarchy()) cell->UpdatePos();
    }
}

void NewRoleShopUIPanel::ButtonClickAudio() {
    if (AudioUIPanel* audio = Root() ? Root()->GetAudioUIPanel() : nullptr) audio->ButonClickAudio();
}

void NewRoleShopUIPanel::CloseButtonClick() {
    isAdsShow = true;
    ButtonClickAudio();
    Hide();
    // Called after Hide, so the home screen refreshes its new marks once the shop has closed.
    if (InternalStartPlayUIPanel* home = Root() ? Root()->GetInternalStartUIPanel() : nullptr) home->InitRoleNew();
}

void NewRoleShopUIPanel::Hide() {
    gameObject().SetActive(false);
    for (const auto& cell : items) {
        // Destroys the cell's whole object, not just its RoleItem, and must come before items is
        // cleared, as the list is how the cells are found.
        if (cell) engine::Destroy(&cell->gameObject());
    }
    items.clear();
    // Refers to the same cells as items, so it is emptied with it.
    allRoleOrVehicleitems.clear();
    DestroyPreviews();
}
