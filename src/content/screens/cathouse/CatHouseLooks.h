#pragma once
// The pieces of the cat-house panel's template. The panel (CatHousePanelLook.cpp) builds its root,
// the scroll view of the four floors, the close button, the tips and the move confirmation, and
// asks these for the rest:
//   - CatHouseFloorLook, BuildBarLook: FloorLook.cpp, BuildBarLook.cpp;
//   - RoleListLook, CatRoleItemLook, SeatLook: RoleListLook.cpp.
// Sizes are canvas units (a 1080 x 1920 portrait screen).

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
class RectTransform;
struct Sprite;
}  // namespace engine::ui
class CatHouseBuildingUIPanel;
class CatHouseFloor;
class CatsItem;

namespace content::screens {

// The panel's template (CatHousePanelLook.cpp), built switched off under `parent`.
engine::GameObject& CatHousePanel(engine::Transform* parent);
// The loading view in front of the house (CatHousePanelLook.cpp), built switched off.
engine::GameObject& BuildLoadingPanel(engine::Transform* parent);

namespace cathouse {

// A floor's room as it stands on the scroll content. The content grows up from its bottom edge
// (anchors and pivot at its bottom centre); a room anchored there sits with its centre at
// y = FloorCentreY(floor), kRoomSize large, floors kFloorStep apart, floor 1 lowest. The content
// at y = 490 - 650 f puts floor f just above a bar slid in at the bottom, with the floor over it
// whole below the coin bar.
inline constexpr float kFloorStep = 650;
inline constexpr engine::Vec2 kRoomSize{1000, 620};
inline constexpr float FloorCentreY(int floor) { return 350 + kFloorStep * static_cast<float>(floor); }
// Four rooms, the ground under the first and the sky over the roof garden.
inline constexpr float kContentHeight = 4030;

// A picture of the house's art by name ("sofa_2", "room_3", "seat_empty"), or none when it is not
// baked. Loaded once and kept.
std::shared_ptr<engine::ui::Sprite> HouseSprite(const std::string& name);

// A button over the whole of `rect`, taking taps through a clear picture laid first under it,
// whose `face` sinks by `sink` while it is held.
engine::ui::Button& PressArea(engine::ui::RectTransform& rect, engine::ui::RectTransform& face, float sink = 10);

// One floor under `content` (the scroll content), at FloorCentreY(number): the room with its
// furniture slots (BuildItem) where the furniture stands, its seats (CatsItem, from SeatLook),
// the lock cover with the star bar and its caption, and on floor 1 the guide anchor over the first
// slot. Fills every template field of CatHouseFloor, its slots and seats; `panel` is for the
// pictures only (its sprite lists are filled before the floors are built).
CatHouseFloor& CatHouseFloorLook(engine::ui::RectTransform& content, int number, CatHouseBuildingUIPanel& panel);

// The build bar under `root` (the panel root), switched off, placed at the bottom: fills `goDown`,
// `downRectTransform`, `closeDownButton` and `allBuildingDownItem` (three variant buttons numbered
// 1 to 3, each with its guide anchor).
void BuildBarLook(engine::ui::RectTransform& root, CatHouseBuildingUIPanel& panel);

// The role list bar under `root`, switched off, at the same place as the build bar: fills
// `goRoleList`, `roleListRectTransform`, `closeRoleListButton`, the seat-lock cover
// (`goRoleListLock`, `roleGoldButton`, `goRoleGoldText`, `goGoldTips`, `adButton`, `goAdTips`,
// `adButtonText`), `uIListView_Role`, `roleContent`, `catItemParent` and `goCatItem` (from
// CatRoleItemLook).
void RoleListLook(engine::ui::RectTransform& root, CatHouseBuildingUIPanel& panel);

// The role entry the list instantiates, built switched off under `parent`; a CatRoleItem on its
// root with every template field filled.
engine::GameObject& CatRoleItemLook(engine::ui::RectTransform& parent);

// One seat of a floor under `room`, centred at `at`: a CatsItem with its template fields and
// `catID` = `id`.
CatsItem& SeatLook(engine::ui::RectTransform& room, int id, engine::Vec2 at);

}  // namespace cathouse

}  // namespace content::screens
