// The cat house's seats and role list: a seat on a floor (a cushion, the seated cat's head, the lock
// of a closed seat, the plus of an empty one), the role list bar that slides up from the bottom with
// its grid of entries, and the cover over the list that sells a closed seat for coins or videos.

#include <memory>
#include <string>

#include "content/kit/PassingTip.h"
#include "content/screens/ScreenPieces.h"
#include "content/screens/cathouse/CatHouseLooks.h"
#include "content/screens/shop/ShopLooks.h"
#include "content/startup/Drawing.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/meta/cathouse/CatHouseBuildingUIPanel.h"
#include "game/meta/cathouse/CatRoleItem.h"
#include "game/meta/cathouse/CatsItem.h"
#include "game/ui/framework/UIListView.h"

namespace content::screens::cathouse {

namespace ui = engine::ui;
namespace palette = kit::palette;
using engine::Color;
using engine::Vec2;

namespace {

constexpr int kSitHere = 620;
constexpr int kMoveHere = 621;
constexpr int kOpenSeat = 622;
constexpr int kChooseCat = 623;
constexpr int kNotEnoughCoins = 288;
constexpr int kNoVideo = 219;
constexpr int kOneSeatVideo = 30;
constexpr int kOneRoleVideo = 134;

// The bar, anchored at the bottom edge: at y = kBarShown its lower edge meets the screen's.
constexpr Vec2 kBarSize{1080, 2 * CatHouseBuildingUIPanel::kBarShown};
constexpr Vec2 kListSize{1020, 360};
constexpr float kListY = -50;
constexpr Vec2 kEntrySize{236, 330};
constexpr int kColumns = 4;
constexpr Vec2 kSeatSize{170, 170};
// Pixels per drawing unit: the pictures below are drawn on a 100-unit square at about twice the
// size they show.
constexpr float kSharp = 3.4f;

// A cushion on the floor where a cat can sit.
std::shared_ptr<ui::Sprite> Cushion() {
    static std::shared_ptr<ui::Sprite> made;
    if (made) return made;
    startup::Drawing d({100, 100}, kSharp);
    d.Ellipse({50, 82}, {44, 11}, palette::Plum.WithAlpha(0.22f));
    d.Ellipse({50, 72}, {44, 18}, Color::Hex(0xc94d7a));
    d.Ellipse({50, 68}, {40, 15}, palette::Pink);
    d.Ellipse({50, 66}, {26, 8}, Color::Hex(0xff9cc4));
    made = d.ToSprite();
    return made;
}

// A mint disc with a white plus: an open seat waiting for a cat.
std::shared_ptr<ui::Sprite> AddMark() {
    static std::shared_ptr<ui::Sprite> made;
    if (made) return made;
    startup::Drawing d({100, 100}, kSharp);
    d.Ellipse({50, 54}, {46, 46}, Color::Hex(0x1fa873));
    d.Ellipse({50, 50}, {46, 46}, palette::Mint);
    d.RoundedRect({42, 24}, {58, 76}, 8, palette::White);
    d.RoundedRect({24, 42}, {76, 58}, 8, palette::White);
    made = d.ToSprite();
    return made;
}

// A padlock, for a seat that is still closed.
std::shared_ptr<ui::Sprite> Padlock() {
    static std::shared_ptr<ui::Sprite> made;
    if (made) return made;
    if (auto art = HouseSprite("lock")) return made = art;
    startup::Drawing d({100, 100}, kSharp);
    d.Arc({50, 42}, 20, 3.1416f, 6.2832f, 10, palette::Plum);
    d.RoundedRect({22, 42}, {78, 90}, 10, palette::Plum);
    d.RoundedRect({27, 46}, {73, 85}, 7, palette::Gold);
    d.Ellipse({50, 62}, {6, 6}, palette::Plum);
    d.RoundedRect({47, 62}, {53, 76}, 3, palette::Plum);
    made = d.ToSprite();
    return made;
}

engine::GameObject& Tip(ui::RectTransform& parent, const char* name, int id, const char* fallback, Vec2 size, Vec2 at) {
    auto tip = kit::Tip(parent, fallback, size);
    Localise(tip.get(), id);
    tip.At(at.x, at.y);
    tip.gameObject().SetName(name);
    tip.gameObject().AddComponent<kit::PassingTip>();
    tip.gameObject().SetActive(false);
    return tip.gameObject();
}

// ---- One entry of the list ----

void EntryButtons(ui::RectTransform& cell, CatRoleItem& item) {
    const Vec2 size{214, 86};
    const float y = -112;
    auto select = kit::Button(cell, "selectButton", "Sit here", kit::Cyan, size);
    select.At(0, y);
    item.selectButton = select.get();
    if (ui::Text* label = kit::ButtonLabel(select.get())) {
        Localise(*label, kSitHere);
        item.selectText = &label->gameObject();
    }
    // The look of a cat seated elsewhere: the house and "Move here" over the same face.
    engine::Transform* selectFace = select->transform().Find("Face");
    auto& move =
        Area(selectFace ? ui::RectTransform::Of(selectFace->gameObject()) : select.rect(), "selectImage", false);
    auto& house = Spot(move, "House", {44, 44}, {-72, 0});
    Picture(house, kit::Art::Get().Sprite("kit/house")).preserveAspect = true;
    TableLabel(move, kMoveHere, "Move here", {136, 60}, 34).At(22, 0);
    item.selectImage = &move.gameObject();

    auto gold = Hidden(kit::PriceButton(cell, "goldButton", "1500", size));
    gold.At(0, y);
    item.goldButton = gold.get();
    item.goldText = kit::ButtonLabel(gold.get());
    auto video = Hidden(kit::VideoButton(cell, "adButton", "Free", kit::Mint, size));
    video.At(0, y);
    item.adButton = video.get();
    item.adText = kit::ButtonLabel(video.get());
    if (item.adText) Localise(*item.adText, kOneRoleVideo);
}

engine::GameObject& EntryLook(ui::RectTransform& cell) {
    cell.SetSizeDelta(kEntrySize);
    auto& item = cell.gameObject().AddComponent<CatRoleItem>();

    // The highlight of the open seat's cat glows round the whole entry, behind it.
    auto& glow = Area(cell, "goSelect", false);
    glow.SetOffsetMin({-8, -8});
    glow.SetOffsetMax({8, 8});
    auto& frame = Picture(glow, kit::Art::Get().Sprite("kit/tab_on", kit::Pink));
    frame.type = ui::Image::Type::Sliced;
    item.goSelect = &glow.gameObject();

    auto& face = Area(cell, "Face");
    auto& card = Picture(face, kit::Art::Get().Sprite("kit/card"));
    card.type = ui::Image::Type::Sliced;
    item.catButton = PressArea(cell, face);
    glow.transform().SetAsFirstSibling();

    auto& headRect = Spot(face, "head", {180, 180}, {0, 52});
    auto& head = Picture(headRect, nullptr);
    head.preserveAspect = true;
    item.head = head;
    // Locked: the head under a dusky veil, a padlock on its corner.
    auto& lock = Spot(face, "goLock", {200, 200}, {0, 50});
    Picture(lock, shop::Disc(0.2f), palette::Plum.WithAlpha(0.5f)).preserveAspect = true;
    auto& padlock = Spot(lock, "Padlock", {70, 70}, {64, -60});
    Picture(padlock, Padlock()).preserveAspect = true;
    item.goLock = &lock.gameObject();
    // The tutorial's hole closes over the head, which seats the cat when tapped.
    item.goGuide = &Spot(face, "goGuide", {180, 180}, {0, 52}).gameObject();

    auto use = kit::Badge(face, "01", kit::Violet, 50);
    use.Anchor(0, 1).At(10, -10);
    use.gameObject().SetName("goUse");
    item.goUse = use.gameObject();
    item.goUseText = use.get();

    EntryButtons(cell, item);
    item.goGoldTips = Tip(cell, "goGoldTips", kNotEnoughCoins, "Not enough coins", {236, 140}, {0, 40});
    item.goAdTips = Tip(cell, "goAdTips", kNoVideo, "No video right now. Try again later.", {236, 160}, {0, 40});
    return cell.gameObject();
}

// ---- The bar ----

void List(ui::RectTransform& bar, CatHouseBuildingUIPanel& panel) {
    auto& view = Spot(bar, "uIListView_Role", kListSize, {0, kListY});
    view.gameObject().AddComponent<ui::RectMask2D>();
    // Takes the drags between the entries.
    Shade(view, "DragArea", {0, 0, 0, 0});
    auto& content = ui::RectTransform::Create("roleContent", &view);
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    auto& grid = content.gameObject().AddComponent<ui::GridLayoutGroup>();
    grid.cellSize = kEntrySize;
    grid.spacing = {20, 24};
    grid.constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = kColumns;
    grid.childAlignment = ui::Alignment::UpperCenter;
    grid.padding.top = 14;
    grid.padding.bottom = 20;
    content.gameObject().AddComponent<ui::ContentSizeFitter>().verticalFit =
        ui::ContentSizeFitter::FitMode::PreferredSize;
    auto& scroll = view.gameObject().AddComponent<ui::ScrollRect>();
    scroll.content = content;
    scroll.horizontal = false;
    auto& list = view.gameObject().AddComponent<UIListView>();
    list.scrollRect = scroll;
    list.contentRect = content;
    panel.uIListView_Role = list;
    panel.roleContent = content;
    panel.catItemParent = content;
    panel.goCatItem = engine::Template("CatRoleItem", [](engine::Transform* parent) -> engine::GameObject& {
        auto& cell = ui::RectTransform::Create("CatRoleItem");
        if (parent) cell.transform().SetParent(parent, false);
        return EntryLook(cell);
    });
}

// The cover of a closed seat over the list, with its price.
void SeatLock(ui::RectTransform& bar, CatHouseBuildingUIPanel& panel) {
    auto& cover = Spot(bar, "goRoleListLock", kListSize + Vec2(20, 10), {0, kListY});
    // Takes the touches meant for the entries under it.
    Shade(cover, "Veil", palette::Night.WithAlpha(0.9f));
    auto& padlock = Spot(cover, "Padlock", {150, 150}, {-330, 20});
    Picture(padlock, Padlock()).preserveAspect = true;
    TableLabel(cover, kOpenSeat, "Open this seat", {560, 90}, 64).At(90, 90);

    const Vec2 size{400, 130};
    auto gold = kit::PriceButton(cover, "roleGoldButton", "1200", size);
    gold.At(90, -60);
    panel.roleGoldButton = gold.get();
    panel.goRoleGoldText = kit::ButtonLabel(gold.get());
    auto video = Hidden(kit::VideoButton(cover, "adButton", "Watch ad", kit::Mint, size));
    video.At(90, -60);
    panel.adButton = video.get();
    panel.adButtonText = kit::ButtonLabel(video.get());
    if (panel.adButtonText) Localise(*panel.adButtonText, kOneSeatVideo);

    panel.goGoldTips = Tip(cover, "goGoldTips", kNotEnoughCoins, "Not enough coins", {420, 120}, {90, 80});
    panel.goAdTips = Tip(cover, "goAdTips", kNoVideo, "No video right now. Try again later.", {460, 150}, {90, 80});
    panel.goRoleListLock = &cover.gameObject();
}

}  // namespace

void RoleListLook(ui::RectTransform& root, CatHouseBuildingUIPanel& panel) {
    auto& bar = ui::RectTransform::Create("goRoleList", &root);
    bar.SetAnchors({0.5f, 0}, {0.5f, 0});
    bar.SetPivot({0.5f, 0.5f});
    bar.SetSizeDelta(kBarSize);
    bar.SetAnchoredPosition({0, CatHouseBuildingUIPanel::kBarHidden});
    panel.goRoleList = &bar.gameObject();
    panel.roleListRectTransform = bar;

    auto& card = kit::Card(bar, kBarSize - Vec2(24, 0));
    card.SetAnchoredPosition({0, -12});
    auto title = TableLabel(bar, kChooseCat, "Choose a cat", {600, 80}, 56, palette::Plum);
    title.Anchor(0, 1).At(40, -22);
    auto close = kit::RoundButton(bar, "closeRoleListButton", "kit/close", 88);
    close.Anchor(1, 1).At(-30, -18);
    panel.closeRoleListButton = close.get();

    List(bar, panel);
    SeatLock(bar, panel);
    panel.spriteOf = [](const std::string& name) { return shop::CatalogueSprite(name); };
    bar.gameObject().SetActive(false);
}

engine::GameObject& CatRoleItemLook(ui::RectTransform& parent) {
    auto& cell = ui::RectTransform::Create("CatRoleItem", &parent);
    EntryLook(cell);
    cell.gameObject().SetActive(false);
    return cell.gameObject();
}

CatsItem& SeatLook(ui::RectTransform& room, int id, Vec2 at) {
    auto& rect = Spot(room, "Seat" + std::to_string(id), kSeatSize, at);
    auto& seat = rect.gameObject().AddComponent<CatsItem>();
    seat.catID = id;
    // An empty seat shows its cushion alone.
    seat.defaultHead = nullptr;

    auto& face = Area(rect, "Face");
    seat.catButton = PressArea(rect, face);
    auto art = HouseSprite("seat_empty");
    auto& cushion = Spot(face, "Cushion", kSeatSize, {0, -20});
    Picture(cushion, art ? art : Cushion()).preserveAspect = true;
    auto& headRect = Spot(face, "headImage", {150, 150}, {0, 28});
    auto& head = Picture(headRect, nullptr);
    head.preserveAspect = true;
    headRect.gameObject().SetActive(false);
    seat.headImage = head;

    auto& lock = Spot(face, "goLock", {86, 86}, {0, 18});
    Picture(lock, Padlock()).preserveAspect = true;
    seat.goLock = &lock.gameObject();
    auto& add = Spot(face, "goIncrease", {78, 78}, {0, 22});
    Picture(add, AddMark()).preserveAspect = true;
    add.gameObject().SetActive(false);
    seat.goIncrease = &add.gameObject();
    seat.goGuide = &Spot(rect, "goGuide", kSeatSize).gameObject();
    return seat;
}

ui::Button& PressArea(ui::RectTransform& rect, ui::RectTransform& face, float sink) {
    auto& hit = Shade(rect, "Hit", {0, 0, 0, 0});
    hit.transform().SetAsFirstSibling();
    auto& button = rect.gameObject().AddComponent<ui::Button>();
    button.targetGraphic = &hit;
    button.pressTarget = face;
    button.pressOffset = {0, -sink};
    return button;
}

}  // namespace content::screens::cathouse
