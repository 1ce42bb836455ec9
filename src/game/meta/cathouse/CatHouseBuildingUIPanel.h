#pragma once
// The cat house: a stack of four floors that open as the player's star total grows, each with
// furniture slots and cat seats. Tapping a slot slides in the build bar of its variants, tapping a
// seat the role list; a guided tutorial walks through the first furnishing and the first seating.
//
// The panel is entered and left through the loading view (BuildLoading). Its operations live in
// three files: opening, closing, scrolling and the tutorial here (CatHouseBuildingUIPanel.cpp),
// the build bar in CatHouseBuildingUIPanelBuild.cpp and the seats' role list in
// CatHouseBuildingUIPanelRoles.cpp.

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/data/RoleAssets.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class Button;
class RectTransform;
class ScrollRect;
class Text;
struct Sprite;
}  // namespace engine::ui
class BuildItem;
class BuildingDownItem;
class CatHouseFloor;
class CatRoleItem;
class CatsItem;
class UIListView;

class CatHouseBuildingUIPanel : public engine::Component {
public:
    // The floors are numbered 1 to 4 and stacked this far apart; floor f is in view with the
    // content at 490 - 650 f.
    static constexpr float kFloorSpacing = 650;
    static constexpr float kFloorInView = 490;
    // Where the content starts when no floor is waiting to open: floor 1 in view.
    static constexpr float kContentHome = -160;
    // A bar waits below the screen here and slides up to its place.
    static constexpr float kBarHidden = -350;
    static constexpr float kBarShown = 245;
    static constexpr float kScrollSeconds = 0.25f;
    static constexpr float kSlideSeconds = 0.2f;

    // ---- Set on the template ----
    // The large furniture pictures and the small variant icons, found by sprite name.
    std::vector<std::shared_ptr<engine::ui::Sprite>> allBuildSprite;
    std::vector<std::shared_ptr<engine::ui::Sprite>> allBuildIconSprite;
    // First floor first; each entry's successor is the next floor of the unlock chain.
    std::vector<engine::Ref<CatHouseFloor>> allFloor;
    // The build bar's variant buttons in bar order.
    std::vector<engine::Ref<BuildingDownItem>> allBuildingDownItem;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<engine::ui::RectTransform> content;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Button> closeDownButton;
    engine::Ref<engine::GameObject> goDown;
    engine::Ref<engine::GameObject> goRoleList;
    engine::Ref<engine::ui::Button> closeRoleListButton;
    // The seat-lock cover over the role list and its price buttons.
    engine::Ref<engine::GameObject> goRoleListLock;
    engine::Ref<engine::ui::Button> roleGoldButton;
    engine::Ref<engine::ui::Text> goRoleGoldText;
    engine::Ref<engine::GameObject> goGoldTips;
    engine::Ref<engine::ui::Button> adButton;
    engine::Ref<engine::GameObject> goAdTips;
    engine::Ref<engine::ui::Text> adButtonText;
    engine::Ref<UIListView> uIListView_Role;
    engine::Template goCatItem;
    engine::Ref<engine::ui::RectTransform> catItemParent;
    // The confirmation to move a role from a seat on another floor.
    engine::Ref<engine::GameObject> goTips;
    engine::Ref<engine::ui::Button> noButton;
    engine::Ref<engine::ui::Button> yesButton;
    engine::Ref<engine::ui::RectTransform> downRectTransform;
    engine::Ref<engine::ui::RectTransform> roleListRectTransform;
    engine::Ref<engine::ui::RectTransform> roleContent;
    // The roles' heads by sprite name, for the seats and the role entries.
    std::function<std::shared_ptr<engine::ui::Sprite>(const std::string&)> spriteOf;

    // ---- Set while running ----
    // Price, floor and id of the seat whose lock cover is shown.
    int goldNumber = 0;
    int floor = 0;
    int catId = 0;
    // The slot whose build bar is open; the seat whose role list is open; the other seat of a
    // pending move; the entry picked last.
    engine::Ref<BuildItem> buildItem;
    engine::Ref<CatsItem> catsItem;
    engine::Ref<CatsItem> newCatsItem;
    engine::Ref<CatRoleItem> newCatRoleItem;
    // The role entries this panel instantiated, and the listed roles in display order.
    std::vector<engine::Ref<CatRoleItem>> allCatRoleItem;
    std::vector<RoleAssets> allRoleList;
    // A video price is visible in the build bar, in the role list.
    bool isAd = false;
    bool isRoleAd = false;
    engine::Tween aniatorStart;
    engine::Tween aniatorStartDown;
    engine::Tween aniatorStartRoleList;

    // ---- Opening, closing, scrolling (CatHouseBuildingUIPanel.cpp) ----
    // Opens the panel; the loading view calls it.
    void Show();
    void CloseButtonClick();
    void HideDownUI();
    void CloseDownButtonClick();
    void CloseRoleListButtonClick();
    void GuideOver();
    void UIListViewAnimatorEnd();
    // Lets the floors scroll again once the tutorial is over; while it runs they stay put.
    void FreeScroll();
    // Scrolls floor `floor` into view, then slides in the build bar (`isDown`) or the role list.
    void UIListViewAnimatorStart(int floor, bool isDown);
    CatHouseFloor* GetCatHouseFloor(int floor) const;
    std::shared_ptr<engine::ui::Sprite> GetBuildSprite(const std::string& name) const;
    std::shared_ptr<engine::ui::Sprite> GetBuildIocnSprite(const std::string& name) const;
    // Slots with a variant placed plus seats holding a role, over the whole house.
    int GetFunishEndSunNumber() const;
    // Tutorial: furnishing starts (key 2), seating starts (key 3), the build bar and the role list
    // have slid in.
    void InitGuide();
    void GuideFour();
    void DownGuide();
    void CatsGuide();
    BuildItem* GetBuildItem() const { return buildItem.Get(); }
    bool IsAd() const { return isAd; }
    void IsAd(bool value) { isAd = value; }
    bool IsRoleAd() const { return isRoleAd; }
    void IsRoleAd(bool value) { isRoleAd = value; }

    // ---- The build bar (CatHouseBuildingUIPanelBuild.cpp) ----
    void ShowDownUI(const std::string& type, int floor, BuildItem* newBuildItem);
    // After a variant is chosen: refreshes every variant button and advances the tutorial.
    void Select();

    // ---- Seats and the role list (CatHouseBuildingUIPanelRoles.cpp) ----
    // `isLock` is true when the seat is already open.
    void ShowRoleListData(int catId, int floor, CatsItem* newCatsItem, bool isLock, int goldNumber);
    void ShowRoleListUI(int floor);
    void InitRoleData();
    void AllRoleSort();
    void UpdateRoleData();
    engine::Routine UpdateRoleDataTimer();
    void RoleGoldButtonClick();
    void AdButtonClick();
    void PlayVideoRewards();
    void FilailAdTap();
    void GoldUnlockRewards();
    // Seats the role `roleName` in the open seat, or moves it there.
    void UpdateCatRoleItemData(CatRoleItem* newCatRoleItem, const std::string& roleName);
    // The first seat of the house holding role `id`, with its floor: (found, seat, floor).
    std::tuple<bool, CatsItem*, int> ContrastData(const std::string& id) const;
    void TipsYesButtonClick();
    void TipsNoButtonClick();

    CatHouseBuildingUIPanel() = default;
    ~CatHouseBuildingUIPanel() override;

protected:
    void Start() override;
};
