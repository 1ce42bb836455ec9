/*
 * Fills a carousel with role cards and stands a model of the centred role where the run's own role
 * is, which is hidden meanwhile. Show builds allRoleList and items in the same order, so one index
 * serves both lists and the scroll view. Each selection passes through OnSelectionChanged, which
 * copies the record into roleAssets; the buttons and the model work from that copy. CloseButton
 * turns the carousel back to the worn role, removes the model and brings the run's role back.
 */
#include "game/meta/shop/NewRoleUIPanel.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameCacheData.h"
#include "game/meta/shop/Cell.h"
#include "game/meta/shop/PreviewParts.h"
#include "game/meta/shop/ScrollView.h"
#include "game/meta/shop/ShopListing.h"
#include "game/run/BaseGameController.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/role/BaseBall.h"
#include "game/startup/Launch.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/framework/carousel/Scroller.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/InternalStartPlayUIPanel.h"

namespace {

// Null when there is no controller or when it is of another kind, so callers check the result
// before use.
GameControllerForRuntime* Run() { return dynamic_cast<GameControllerForRuntime*>(BaseGameController::theCtrl.Get()); }
bool DebugBuild() { return Tonvale::Qorr::Launch::Instance && Tonvale::Qorr::Launch::Instance->IsDebug(); }

void ClickSound() {
    InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
    if (AudioUIPanel* audio = root ? root->GetAudioUIPanel() : nullptr) audio->ButonClickAudio();
}

}  // namespace

// Closing and using get their click sound here, while the other three handlers play it themselves.
// UseButtonClick also ends the unlocking paths, so a sound inside it would play twice there.
void NewRoleUIPanel::Start() {
    PanelSteps::OnClick(*this, closeButton.Get(), [this] {
        ClickSound();
        CloseButton();
    });
    PanelSteps::OnClick(*this, useButton.Get(), [this] {
        ClickSound();
        UseButtonClick();
    });
    PanelSteps::OnClick(*this, goldUnlockButton.Get(), [this] { GoldUnlockButtonClick(); });
    PanelSteps::OnClick(*this, adUnlockButton.Get(), [this] { AdUnlockButtonClick(); });
    if (goTrial) {
        PanelSteps::OnClick(*this, goTrial->GetComponent<engine::ui::Button>(), [this] { TrialButtonClick(); });
    }
}

// Before Start: the panel is shown in the frame it is made.
void NewRoleUIPanel::Awake() {
    if (scrollView) scrollView->OnSelectionChanged([this](int index) { OnSelectionChanged(index); });
}

// The model hangs under the run's role's parent, not under this panel, so it would outlive the
// panel if it were not destroyed here.
void NewRoleUIPanel::OnDestroy() { DestroyRole(); }

// The debug unlocks are written to the store itself, and before PickerRoles reads it.
std::vector<RoleAssets> NewRoleUIPanel::ListRoles(GameCacheData& store, bool debugBuild, const engine::DateTime& now) {
    if (debugBuild) {
        for (const RoleAssets& record : store.Roles) store.SetRoleUnlock(record.Name, 1);
    }
    return ShopListing::PickerRoles(store, now);
}

void NewRoleUIPanel::Show(InternalStartPlayUIPanel* home) {
    internalStartPlayUIPanel = home;
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return;
    allRoleList = ListRoles(*store, DebugBuild(), engine::Clock::Now());
    items.clear();
    for (const RoleAssets& role : allRoleList) {
        // One card per role, in list order: OnSelectionChanged uses a card's index directly in
        // allRoleList, so no role may be skipped or moved here.
        items.emplace_back(role, store->GetRoleUnlock(role.Name) == 1, spriteOf ? spriteOf(role.Head) : nullptr);
    }
    PanelSteps::ShowInFront(gameObject());
    if (!scrollView) return;
    scrollView->UpdateData(items);
    const std::string selected = store->GetSelectedRole();
    const auto it = std::find_if(items.begin(), items.end(), [&](const ItemData& item) { return item.Id == selected; });
    // When the worn role is not among the cards, the carousel is left where it is.
    if (it == items.end()) return;
    const int index = static_cast<int>(it - items.begin());
    // The carousel opens on the worn cat, without a glide from where it was left.
    if (scrollView->scroller) scrollView->scroller->JumpTo(index);
    // The index may be the same as at the last opening, and this does not count on the scroll view
    // to report an unchanged one. CloseButton destroyed the model, so the direct call is what
    // brings the buttons and the model up to date.
    if (scrollView->SelectedIndex() == index) {
        OnSelectionChanged(index);
    } else {
        scrollView->SelectCell(index);
    }
}

void NewRoleUIPanel::SetTrialText(const std::string& str) {
    if (goTrialText) goTrialText->SetText(str);
}

// Leaves the text itself alone. Cards and buttons are worked out again from the store, so the
// store's trial state has to be updated before this is called.
void NewRoleUIPanel::SetTrialTextHide() {
    UpdateCells();
    ShowData();
}

void NewRoleUIPanel::OnSelectionChanged(int index) {
    // An index outside the list is ignored and the former role stays current; before the first
    // Show the list is empty, so every index is.
    if (index < 0 || index >= static_cast<int>(allRoleList.size())) return;
    // Must come first, since ShowData and RoleSwitch both read roleAssets. Being a copy, it stays
    // valid when Show replaces the list.
    roleAssets = allRoleList[static_cast<std::size_t>(index)];
    ShowData();
    RoleSwitch();
}

void NewRoleUIPanel::DestroyRole() {
    if (goRole) engine::Destroy(goRole.Get());
    goRole.Reset();
}

void NewRoleUIPanel::RoleSwitch() {
    DestroyRole();
    GameControllerForRuntime* run = Run();
    if (!run) return;
    // Stays hidden until CloseButton shows it again.
    run->ShowHideRole(false);
    BaseBall* ball = run->mainBall.Get();
    engine::GameObject* place = ball && ball->ballModelObj ? ball->ballModelObj.Get() : nullptr;
    engine::Transform* parent = place ? place->transform().parent() : nullptr;
    if (!parent) return;
    engine::GameObject* model = RoleBody(roleAssets.Main, *parent);
    if (!model) return;
    // Where the run's role stands, as it stands.
    model->transform().SetLocalPosition(place->transform().localPosition());
    model->transform().SetLocalRotation(place->transform().localRotation());
    model->transform().SetLocalScale(place->transform().localScale());
    model->SetName("NewRole_" + roleAssets.Name);
    model->SetActive(true);
    if (auto* animator = model->GetComponent<engine::Animator>()) animator->Play("Idle", -1, 0.0f);
    goRole = model;
}

void NewRoleUIPanel::UpdateCells() {
    if (!scrollView) return;
    for (const auto& cell : scrollView->Cells()) {
        if (auto* card = dynamic_cast<Cell*>(cell.Get())) card->UpdateCheck();
    }
}

// The worn card is looked up in items, so the list may be cleared only after that.
void NewRoleUIPanel::CloseButton() {
    gameObject().SetActive(false);
    GameCacheData* store = GameCacheData::Instance.Get();
    if (store && scrollView) {
        const std::string selected = store->GetSelectedRole();
        const auto it =
            std::find_if(items.begin(), items.end(), [&](const ItemData& item) { return item.Id == selected; });
        if (it != items.end()) scrollView->SelectCell(static_cast<int>(it - items.begin()));
    }
    // Selecting the worn card above can run RoleSwitch, which builds a model and hides the run's
    // role. Removing the model and showing the run's role therefore have to come after it.
    DestroyRole();
    items.clear();
    if (GameControllerForRuntime* run = Run()) run->ShowHideRole(true);
    if (store && store->RoleUnlockRedPoint.Get() != 0) store->RoleUnlockRedPoint.Set(0);
}
