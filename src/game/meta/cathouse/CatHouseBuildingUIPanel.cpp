// Opening, closing, scrolling and the tutorial's sequence of the cat house.

#include "game/meta/cathouse/CatHouseBuildingUIPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "game/data/GameCacheData.h"
#include "game/meta/cathouse/BuildItem.h"
#include "game/meta/cathouse/BuildLoading.h"
#include "game/meta/cathouse/BuildingDownItem.h"
#include "game/meta/cathouse/CatHouseFloor.h"
#include "game/meta/cathouse/CatRoleItem.h"
#include "game/meta/cathouse/CatsItem.h"
#include "game/meta/cathouse/HouseSteps.h"
#include "game/meta/guide/GuideMask.h"
#include "game/meta/rewards/RewardSteps.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/framework/UIListView.h"
#include "game/ui/screens/InternalStartPlayUIPanel.h"
#include "game/ui/screens/TokensUIPanel.h"

namespace {

using HouseSteps::kGuideFurnish;
using HouseSteps::kGuideSeat;
using HouseSteps::Overlay;
using HouseSteps::SetShown;

constexpr float kHoleOffset = -25;
// Floors are numbered from 1 to this count, while positions in allFloor start at 0.
constexpr int kFloorCount = 4;

InternalUIRootUIPanel* Root() { return InternalUIRootUIPanel::Instance.Get(); }
// Moves a rect vertically and keeps its x; a null rect is ignored, so the tweens below can pass on
// a Ref that has been emptied.
void SetY(engine::ui::RectTransform* rect, float y) {
    if (rect) rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}

}  // namespace

CatHouseBuildingUIPanel::~CatHouseBuildingUIPanel() = default;

void CatHouseBuildingUIPanel::Start() {
    PanelSteps::OnClick(*this, closeButton.Get(), [this] { CloseButtonClick(); });
    // The click sound is played here and not in CloseDownButtonClick, so code can close the bar
    // silently. The role list works the same way, and GuideOver relies on it.
    PanelSteps::OnClick(*this, closeDownButton.Get(), [this] {
        RewardSteps::ClickSound();
        CloseDownButtonClick();
    });
    PanelSteps::OnClick(*this, closeRoleListButton.Get(), [this] {
        RewardSteps::ClickSound();
        CloseRoleListButtonClick();
    });
    PanelSteps::OnClick(*this, roleGoldButton.Get(), [this] { RoleGoldButtonClick(); });
    PanelSteps::OnClick(*this, adButton.Get(), [this] { AdButtonClick(); });
    PanelSteps::OnClick(*this, noButton.Get(), [this] { TipsNoButtonClick(); });
    PanelSteps::OnClick(*this, yesButton.Get(), [this] {
        RewardSteps::ClickSound();
        TipsYesButtonClick();
    });
}

// Resets the view before filling it: bars and tips are hidden, then the floors are set up, the
// scroll position is chosen and the tutorial's cover is raised if it is still running. The
// tutorial step is settled first because FreeScroll, the start position and the cover all depend
// on it.
void CatHouseBuildingUIPanel::Show() {
    GameCacheData& store = *GameCacheData::Instance;
    // The tutorial's first step is furnishing: a first visit starts it rather than waiting at a
    // cover with no step to take.
    if (store.BuildingGuide.Get() < kGuideFurnish) store.BuildingGuide.Set(kGuideFurnish);

    if (TokensUIPanel* coins = Root() ? Root()->GetTokensUIPanel() : nullptr) coins->ShowBuildStar();
    store.HideBanner();

    SetShown(goDown, false);
    SetShown(goRoleList, false);
    SetShown(goGoldTips, false);
    SetShown(goAdTips, false);
    SetShown(goTips, false);
    PanelSteps::ShowInFront(gameObject());
    FreeScroll();

    // `before` is the star count saved by the last visit and `stars` the count now. Floors are set
    // up with the old one, and the new one is saved only at the end; saving it earlier would make
    // the two equal on a re-read and lose the sign that stars were gained.
    const int before = store.BuildStarNumber.Get();
    const int stars = store.GetStarNumber();
    for (std::size_t i = 0; i < allFloor.size(); ++i) {
        if (!allFloor[i]) continue;
        // Each floor is given the entry after it in the list; the last one gets null.
        CatHouseFloor* next = i + 1 < allFloor.size() ? allFloor[i + 1].Get() : nullptr;
        allFloor[i]->Init(this, store.GetCatHouseBuildingData(allFloor[i]->floor), next, before);
    }

    // With new stars the house opens on the lowest floor still waiting for them; the tutorial
    // keeps to floor 1, where its holes are.
    float start = kContentHome;
    if (before != stars && store.BuildingGuide.Get() > kGuideSeat) {
        for (int f = 1; f <= kFloorCount; ++f) {
            // The first floor whose stored value is 0 wins: if that is floor 3, the content starts
            // two spacings below kContentHome in y. If none is 0, it stays at kContentHome.
            if (store.GetBuildingFloor(f) == 0) {
                start = kContentHome - kFloorSpacing * static_cast<float>(f - 1);
                break;
            }
        }
    }
    // Momentum left from an earlier scroll would otherwise carry the content away from the
    // position set next.
    if (scrollRect) scrollRect->StopMovement();
    SetY(content.Get(), start);

    // Called on the first list entry alone, and after the loop, once every floor has been through
    // Init.
    if (!allFloor.empty() && allFloor.front()) allFloor.front()->UpdateLockData();

    if (store.BuildingGuide.Get() <= kGuideSeat) {
        if (GuideMask* guide = Overlay()) guide->ShowBG();
    }
    store.BuildStarNumber.Set(stars);
}

// The loading view is started before this panel is switched off, so it covers the change to the
// home screen and brings the music back when its bar is full.
void CatHouseBuildingUIPanel::CloseButtonClick() {
    InternalUIRootUIPanel* root = Root();
    if (InternalStartPlayUIPanel* home = root ? root->GetInternalStartUIPanel() : nullptr) home->ShowHideHand(true);
    RewardSteps::ClickSound();
    if (TokensUIPanel* coins = root ? root->GetTokensUIPanel() : nullptr) coins->HideBuildStar();
    if (BuildLoading* loading = root ? root->GetBuildLoading() : nullptr) loading->Show(false);
    if (GameCacheData* store = GameCacheData::Instance.Get()) store->ShowBanner("AdStart", store->PlayerPlayMusicID());
    gameObject().SetActive(false);
    // The whole object of each role entry is destroyed, not just its component, and the list is
    // emptied so that it keeps no references to destroyed entries.
    for (auto& item : allCatRoleItem) {
        if (item) engine::Destroy(&item->gameObject());
    }
    allCatRoleItem.clear();
}

void CatHouseBuildingUIPanel::FreeScroll() {
    // The tutorial's holes are cut over floor 1 where it stands: were the floors to scroll under
    // them, their targets would slide out of reach and the tutorial could not go on.
    if (scrollRect) scrollRect->vertical = HouseSteps::GuideStep() > kGuideSeat;
}

// Hides the bar but leaves buildItem set: the build routine still needs the slot after the bar has
// gone. CloseDownButtonClick is the one that also lets go of the slot.
void CatHouseBuildingUIPanel::HideDownUI() {
    FreeScroll();
    SetShown(goDown, false);
}

void CatHouseBuildingUIPanel::CloseDownButtonClick() {
    HideDownUI();
    // The highlight has to be removed while buildItem still points at the slot.
    if (buildItem) buildItem->ShowOrHideSelectedImage(false);
    buildItem = nullptr;
}

void CatHouseBuildingUIPanel::CloseRoleListButtonClick() {
    FreeScroll();
    SetShown(goRoleList, false);
}

void CatHouseBuildingUIPanel::GuideOver() { CloseRoleListButtonClick(); }

void CatHouseBuildingUIPanel::UIListViewAnimatorEnd() { FreeScroll(); }

// Runs in two stages: the content scrolls to the floor, then the build bar (isDown) or the role
// list slides in, and the matching tutorial cue follows. The cue waits for the slide because its
// hole is placed over something in the bar. Scrolling by hand is locked from the start and stays
// so until one of the closing calls or UIListViewAnimatorEnd runs FreeScroll.
void CatHouseBuildingUIPanel::UIListViewAnimatorStart(int floor, bool isDown) {
    if (scrollRect) {
        scrollRect->vertical = false;
        scrollRect->StopMovement();
    }
    // All three are stopped, so that a second tap during the motion does not leave two tweens
    // pulling the same rect to different places.
    aniatorStart.Kill();
    aniatorStartDown.Kill();
    aniatorStartRoleList.Kill();
    if (!content) return;
    const engine::Ref<engine::ui::RectTransform> scrolled = content;
    const float from = content->anchoredPosition().y;
    // The full floor number is used here, so floor 3 lies three spacings from kFloorInView; Show
    // counts from floor 1 instead, with floor - 1 spacings from kContentHome. The two base values
    // are not interchangeable.
    const float to = kFloorInView - kFloorSpacing * static_cast<float>(floor);
    aniatorStart = engine::Tween::Float(*this, from, to, kScrollSeconds, [scrolled](float y) {
                       SetY(scrolled.Get(), y);
                   }).OnComplete([this, isDown] {
        const engine::Ref<engine::ui::RectTransform> bar = isDown ? downRectTransform : roleListRectTransform;
        engine::Tween& slide = isDown ? aniatorStartDown : aniatorStartRoleList;
        slide = engine::Tween::Float(*this, kBarHidden, kBarShown, kSlideSeconds, [bar](float y) {
                    SetY(bar.Get(), y);
                }).OnComplete([this, isDown] { isDown ? DownGuide() : CatsGuide(); });
    });
}

// Looks the floor up by its own number, not by its place in the list; empty entries are skipped
// and an unknown number gives null, which callers must check.
CatHouseFloor* CatHouseBuildingUIPanel::GetCatHouseFloor(int floor) const {
    for (const auto& entry : allFloor) {
        if (entry && entry->floor == floor) return entry.Get();
    }
    return nullptr;
}

namespace {
// A sprite's name is its picture's name without the folder: "sofa_2" for "house/sofa_2".
bool NamedAs(const engine::ui::Sprite* sprite, const std::string& name) {
    if (!sprite || !sprite->texture) return false;
    const std::string& full = sprite->texture->name;
    // For "house/sofa_2" the slash is at 5 and the comparison starts at 6; a name without a slash
    // is compared from 0. The rest must match in full, so "sofa_2" does not find "sofa_21".
    const std::size_t slash = full.rfind('/');
    return full.compare(slash == std::string::npos ? 0 : slash + 1, std::string::npos, name) == 0;
}
std::shared_ptr<engine::ui::Sprite> Named(const std::vector<std::shared_ptr<engine::ui::Sprite>>& list,
                                          const std::string& name) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&name](const auto& s) { return NamedAs(s.get(), name); });
    // The first match is taken when names repeat, and an unknown name gives null, which leaves the
    // caller's image without a sprite.
    return found != list.end() ? *found : nullptr;
}
}  // namespace

std::shared_ptr<engine::ui::Sprite> CatHouseBuildingUIPanel::GetBuildSprite(const std::string& name) const {
    return Named(allBuildSprite, name);
}

std::shared_ptr<engine::ui::Sprite> CatHouseBuildingUIPanel::GetBuildIocnSprite(const std::string& name) const {
    return Named(allBuildIconSprite, name);
}

// Counts furnished slots and taken seats over all floors, so 3 slots and 2 seats give 5. It is
// worked out anew on every call, and an empty seat is told by the text "0", where an empty slot
// has the number 0.
int CatHouseBuildingUIPanel::GetFunishEndSunNumber() const {
    int count = 0;
    for (const auto& entry : allFloor) {
        if (!entry) continue;
        for (const auto& slot : entry->GetBuildItems()) {
            if (slot && slot->GetSelectedFurnitureTypeNumber() != 0) ++count;
        }
        for (const auto& seat : entry->GetCatsItem()) {
            if (seat && seat->GetCatsSelectedTypeNumber() != "0") ++count;
        }
    }
    return count;
}

void CatHouseBuildingUIPanel::InitGuide() {
    if (CatHouseFloor* first = GetCatHouseFloor(1)) first->Guide();
}

// Called at the end of a slot's build routine whatever floor was furnished, but the cue goes to
// floor 1, where the tutorial takes place.
void CatHouseBuildingUIPanel::GuideFour() {
    if (CatHouseFloor* first = GetCatHouseFloor(1)) first->CatGuide();
}

void CatHouseBuildingUIPanel::DownGuide() {
    if (allBuildingDownItem.empty() || !allBuildingDownItem.front()) return;
    BuildingDownItem& first = *allBuildingDownItem.front();
    // The hole is cut only for variant 1 during the furnishing step; at other times the bar simply
    // opens with no cue.
    if (first.numberId != 1 || !first.goGuide || HouseSteps::GuideStep() != kGuideFurnish) return;
    GuideMask* guide = Overlay();
    if (!guide) return;
    // The callback runs later, when the overlay may be gone, so it holds a Ref to check and not
    // the raw pointer.
    const engine::Ref<GuideMask> overlay(guide);
    guide->CreateCircleMaskoffset(first.goGuide.Get(), kHoleOffset, [overlay] {
        if (overlay) overlay->ShowGuideThree();
    });
}

void CatHouseBuildingUIPanel::CatsGuide() {
    engine::ui::ScrollRect* list = uIListView_Role ? uIListView_Role->scrollRect.Get() : nullptr;
    if (HouseSteps::GuideStep() == kGuideSeat) {
        // The role list is held still during the seating step so that its first entry stays under
        // the tutorial's hole. The other branch unlocks it again, since nothing else here undoes
        // this.
        if (list) list->vertical = false;
        if (!allCatRoleItem.empty() && allCatRoleItem.front()) allCatRoleItem.front()->Guide();
    } else if (list) {
        list->vertical = true;
    }
}
