// The cat house's panel: the sky, the house of four floors on a scroll view that moves only up and
// down, the close button, the build bar and the role list under it, and the move confirmation;
// and the loading view in front of the house.

#include <fmt/format.h>

#include <set>

#include "content/screens/ScreenArt.h"
#include "content/screens/ScreenPieces.h"
#include "content/screens/cathouse/CatHouseLooks.h"
#include "content/startup/StartupArt.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/GameCacheData.h"
#include "game/meta/cathouse/BuildLoading.h"
#include "game/meta/cathouse/CatHouseBuildingUIPanel.h"
#include "game/meta/cathouse/CatHouseFloor.h"

namespace content::screens {

namespace ui = engine::ui;
namespace palette = kit::palette;
using engine::Vec2;

namespace {

constexpr int kMoveQuestion = 600;
constexpr int kMoveTitle = 601;
constexpr int kCatHouse = 602;

constexpr int kFloors = 4;
constexpr engine::Color kSky{0.46f, 0.78f, 0.98f, 1};
constexpr engine::Color kSkyHigh{0.30f, 0.56f, 0.95f, 1};
constexpr engine::Color kGrass{0.36f, 0.78f, 0.45f, 1};
constexpr engine::Color kWall{0.98f, 0.86f, 0.68f, 1};
constexpr engine::Color kRoof{0.84f, 0.33f, 0.40f, 1};
constexpr engine::Color kPath{0.93f, 0.80f, 0.62f, 1};
constexpr engine::Color kBush{0.22f, 0.62f, 0.36f, 1};
// The house's outer wall reaches this far beyond its rooms.
constexpr float kWallMargin = 20;

// A rectangle anchored at the bottom centre of the content, centred at `at` from there.
ui::RectTransform& OnContent(ui::RectTransform& content, std::string name, Vec2 size, Vec2 at) {
    auto& rect = ui::RectTransform::Create(std::move(name), &content);
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
}

// A rounded shape in a colour, centred at `at` on the content.
void Blob(ui::RectTransform& content, const char* name, Vec2 size, Vec2 at, engine::Color color) {
    Picture(OnContent(content, name, size, at), startup::art::Pill(size, color));
}

// The garden under the house: a lawn with a path to the door, a fence either side and bushes.
void Garden(ui::RectTransform& content, float groundTop) {
    Picture(OnContent(content, "Ground", {1080, groundTop}, {0, groundTop / 2}), nullptr, kGrass);
    Picture(OnContent(content, "Path", {200, groundTop}, {0, groundTop / 2}), nullptr, kPath);
    const float fenceY = groundTop - 150;
    for (int side : {-1, 1}) {
        Picture(OnContent(content, "Rail", {400, 16}, {side * 330.0f, fenceY + 30}), nullptr, palette::White);
        for (int post = 0; post < 6; ++post) {
            const float x = side * (150.0f + 70.0f * static_cast<float>(post));
            Blob(content, "Post", {30, 110}, {x, fenceY}, palette::White);
        }
        Blob(content, "Bush", {220, 140}, {side * 400.0f, groundTop - 70}, kBush);
        Blob(content, "Bush", {160, 110}, {side * 250.0f, groundTop - 50}, kGrass);
        Blob(content, "Flower", {34, 34}, {side * 190.0f, fenceY - 120}, palette::Pink);
        Blob(content, "Flower", {34, 34}, {side * 300.0f, fenceY - 170}, palette::Gold);
        Blob(content, "Flower", {34, 34}, {side * 430.0f, fenceY - 110}, palette::Pink);
    }
}

// The garden, the house's wall behind the rooms and its roof over the top floor.
void HouseShell(ui::RectTransform& content) {
    using cathouse::FloorCentreY;
    using cathouse::kRoomSize;
    const float groundTop = FloorCentreY(1) - kRoomSize.y / 2 - kWallMargin;
    Garden(content, groundTop);
    const float wallTop = FloorCentreY(kFloors) + kRoomSize.y / 2 + kWallMargin;
    auto& wall = OnContent(content, "Wall", {kRoomSize.x + 2 * kWallMargin, wallTop - groundTop},
                           {0, (wallTop + groundTop) / 2});
    Picture(wall, nullptr, kWall);
    Blob(content, "Roof", {kRoomSize.x + 80, 90}, {0, wallTop + 45}, kRoof);
    for (const Vec2 at : {Vec2(-330, wallTop + 330), Vec2(280, wallTop + 230), Vec2(60, wallTop + 470)}) {
        Blob(content, "Cloud", {240, 80}, at, palette::White);
        Blob(content, "Cloud", {140, 100}, at + Vec2(-30, 30), palette::White);
    }
}

void Floors(ui::RectTransform& root, CatHouseBuildingUIPanel& panel) {
    auto& view = Area(root, "scrollRect");
    // Takes the drags between the rooms.
    Shade(view, "DragArea", kSky).sprite = art::Gradient(kSkyHigh, kSky);
    auto& content = ui::RectTransform::Create("content", &view);
    content.SetAnchors({0.5f, 0}, {0.5f, 0});
    content.SetPivot({0.5f, 0});
    content.SetSizeDelta({1080, cathouse::kContentHeight});
    content.SetAnchoredPosition({0, CatHouseBuildingUIPanel::kContentHome});
    auto& scroll = view.gameObject().AddComponent<ui::ScrollRect>();
    scroll.content = content;
    scroll.horizontal = false;
    scroll.movementType = ui::ScrollRect::MovementType::Clamped;
    panel.scrollRect = scroll;
    panel.content = content;
    HouseShell(content);
    for (int floor = 1; floor <= kFloors; ++floor) {
        panel.allFloor.emplace_back(&cathouse::CatHouseFloorLook(content, floor, panel));
    }
}

// Every picture a row of the house names, large for the slots and small for the bar: the same
// drawings, found by name.
void Sprites(CatHouseBuildingUIPanel& panel) {
    const GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return;
    std::set<std::string> seen;
    for (const auto& row : store->allCatHouseBuildingData) {
        for (const auto& name : row.icon) {
            if (!seen.insert(name).second) continue;
            if (auto sprite = cathouse::HouseSprite(name)) {
                panel.allBuildSprite.push_back(sprite);
                panel.allBuildIconSprite.push_back(sprite);
            }
        }
    }
}

// The house's large pictures start reading on the asset workers while the loading view fills its
// bar, so that building the house a second later does not read them in one frame.
void PreloadPictures() {
    kit::Art& art = kit::Art::Get();
    for (int floor = 1; floor <= kFloors; ++floor) art.Preload("house/room_" + std::to_string(floor));
    for (const char* name : {"lock", "seat_empty"}) art.Preload(std::string("house/") + name);
    if (const GameCacheData* store = GameCacheData::Instance.Get()) {
        for (const auto& row : store->allCatHouseBuildingData) {
            for (const auto& name : row.icon) art.Preload("house/" + name);
        }
    }
}

// Asks before a cat leaves its seat on another floor.
void MoveConfirmation(ui::RectTransform& root, CatHouseBuildingUIPanel& panel) {
    auto& tips = Area(root, "goTips", false);
    panel.goTips = &tips.gameObject();
    Shade(tips, "Dim", palette::Night.WithAlpha(0.7f));
    auto& card = kit::Card(tips, {860, 600});
    card.gameObject().AddComponent<kit::PopIn>();
    TableTitle(card, kMoveTitle, "Move this cat?", {760, 120}, 80).At(0, 170);
    TableLabel(card, kMoveQuestion, "This cat sits on another floor. Move it here?", {740, 160}, 50, palette::Plum)
        .At(0, 30);
    auto no = kit::Button(card, "noButton", "No", kit::Violet, {340, 140});
    no.At(-190, -170);
    LocaliseButton(no.get(), text::No);
    panel.noButton = no.get();
    auto yes = kit::Button(card, "yesButton", "Yes", kit::Mint, {340, 140});
    yes.At(190, -170);
    LocaliseButton(yes.get(), text::Yes);
    panel.yesButton = yes.get();
}

}  // namespace

engine::GameObject& BuildLoadingPanel(engine::Transform* parent) {
    // The view is built on the way in, the house at the end of its bar.
    PreloadPictures();
    auto& root = PanelRoot(parent, "BuildLoading");
    auto& view = root.gameObject().AddComponent<BuildLoading>();
    // Takes every touch while the house comes and goes.
    Shade(root, "Backdrop", palette::Night);
    auto& house = Spot(root, "House", {360, 360}, {0, 240});
    ui::Image& picture = Picture(house, kit::Art::Get().Sprite("kit/house"), palette::Gold);
    picture.preserveAspect = true;
    TableTitle(root, kCatHouse, "Cat house", {900, 130}, 100).At(0, -20);

    const Vec2 track{720, 48};
    auto& bar = Spot(root, "Bar", track, {0, -180});
    ui::Image& back = Picture(bar, kit::Art::Get().Sprite("kit/bar_track"));
    back.type = ui::Image::Type::Sliced;
    back.pixelsPerUnitMultiplier = 28 / track.y;
    auto& fill = Spot(bar, "fillImage", track - Vec2(14));
    ui::Image& fillImage = Picture(fill, kit::Art::Get().Sprite("kit/bar_fill", kit::Gold));
    fillImage.type = ui::Image::Type::Filled;
    fillImage.fillMethod = ui::Image::FillMethod::Horizontal;
    fillImage.fillOrigin = ui::Image::Left;
    fillImage.fillAmount = 0;
    view.fillImage = fillImage;
    view.buildLoadText = kit::Label(root, "", {900, 150}, 46, palette::Lavender).At(0, -320).get();
    view.buildLoadText->gameObject().SetName("buildLoadText");
    root.gameObject().SetActive(false);
    return root.gameObject();
}

engine::GameObject& CatHousePanel(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "CatHouseBuildingUIPanel");
    auto& panel = root.gameObject().AddComponent<CatHouseBuildingUIPanel>();
    Sprites(panel);
    Floors(root, panel);
    auto close = kit::RoundButton(root, "closeButton", "kit/close", 110);
    close.Anchor(1, 1).At(-30, -30);
    panel.closeButton = close.get();
    cathouse::BuildBarLook(root, panel);
    cathouse::RoleListLook(root, panel);
    MoveConfirmation(root, panel);
    root.gameObject().SetActive(false);
    return root.gameObject();
}

namespace cathouse {

std::shared_ptr<ui::Sprite> HouseSprite(const std::string& name) {
    const std::string key = "house/" + name;
    return kit::Art::Get().Has(key) ? kit::Art::Get().Sprite(key) : nullptr;
}

}  // namespace cathouse

}  // namespace content::screens
