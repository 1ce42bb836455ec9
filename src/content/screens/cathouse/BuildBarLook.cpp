// The cat house's build bar: a plum tray along the bottom with one tile per variant of the open
// slot. A tile shows the variant's icon and what it costs (coins, videos, or a use button once it
// is owned), a red dot while it is new, a lock while it is not owned, and a mint frame with a tick
// on the variant in place.

#include <string>

#include "content/kit/PassingTip.h"
#include "content/screens/ScreenPieces.h"
#include "content/screens/cathouse/CatHouseLooks.h"
#include "content/screens/rewards/RewardLooks.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/cathouse/BuildingDownItem.h"
#include "game/meta/cathouse/CatHouseBuildingUIPanel.h"

namespace content::screens::cathouse {

namespace ui = engine::ui;
namespace palette = kit::palette;
using engine::Vec2;

namespace {

constexpr int kUse = 325;
constexpr int kInUse = 215;
constexpr int kNotEnoughCoins = 288;
constexpr int kNoVideo = 219;
constexpr int kOneVideo = 134;

constexpr Vec2 kBarSize{1060, 440};
constexpr Vec2 kTileSize{310, 370};
constexpr float kTileStep = 335;
constexpr float kTileY = -14;
constexpr Vec2 kPriceSize{260, 100};
constexpr float kPriceY = -120;
constexpr int kVariants = 3;

// `x` keeps the bubble on the screen over the last tile.
engine::GameObject& Tip(ui::RectTransform& tile, const char* name, int id, const char* fallback, float x) {
    auto tip = kit::Tip(tile, fallback, {340, 130});
    Localise(tip.get(), id);
    tip.At(x, -10);
    tip.gameObject().SetName(name);
    tip.gameObject().AddComponent<kit::PassingTip>().seconds = 1.6f;
    tip.gameObject().SetActive(false);
    return tip.gameObject();
}

BuildingDownItem& Tile(ui::RectTransform& bar, int number) {
    auto& tile = Spot(bar, "BuildingDownItem" + std::to_string(number), kTileSize,
                      {kTileStep * static_cast<float>(number - 2), kTileY});
    auto& item = tile.gameObject().AddComponent<BuildingDownItem>();
    item.numberId = number;

    auto& face = Area(tile, "Face");
    Picture(face, kit::Art::Get().Sprite("kit/card")).type = ui::Image::Type::Sliced;

    // The icon is a control of its own: tapping it looks at the variant, or places an owned one.
    auto& iconArea = Spot(tile, "headButton", {230, 210}, {0, 62});
    auto& iconFace = Area(iconArea, "Face");
    item.headButton = PressArea(iconArea, iconFace, 8);
    auto& head = Picture(Area(iconFace, "head"), nullptr);
    head.preserveAspect = true;
    item.head = head;

    auto price = kit::PriceButton(tile, "goldButton", "1200", kPriceSize);
    price.At(0, kPriceY);
    item.goldButton = price.get();
    item.goldButtonText = kit::ButtonLabel(price.get());
    auto video = kit::VideoButton(tile, "adButton", "Free", kit::Mint, kPriceSize);
    video.At(0, kPriceY);
    item.adButton = video.get();
    item.adButtonText = kit::ButtonLabel(video.get());
    if (item.adButtonText) Localise(*item.adButtonText, kOneVideo);
    auto use = kit::Button(tile, "freeButton", "Use", kit::Cyan, kPriceSize);
    use.At(0, kPriceY);
    LocaliseButton(use.get(), kUse);
    item.freeButton = use.get();

    // The placed variant: a mint rim round the tile, a tick on its corner and "In use" over its
    // button.
    auto& placed = Area(tile, "goSelect", false);
    placed.SetOffsetMin({-12, -12});
    placed.SetOffsetMax({12, 12});
    auto& rim = Picture(placed, kit::Art::Get().Sprite("kit/card"), palette::Mint);
    rim.type = ui::Image::Type::Sliced;
    rim.fillCenter = false;
    rim.pixelsPerUnitMultiplier = 3;
    auto& tick = Spot(placed, "Tick", {78, 78});
    tick.SetAnchors({0, 1}, {0, 1});
    tick.SetAnchoredPosition({30, -30});
    Picture(tick, rewards::CheckMark());
    // A plate over the whole button, so that no edge of it shows round the words.
    auto& plate = Spot(placed, "InUse", kPriceSize + Vec2(16, 12), {0, kPriceY});
    Picture(plate, kit::Art::Get().Sprite("kit/badge", kit::Mint)).type = ui::Image::Type::Sliced;
    TableLabel(plate, kInUse, "In use", kPriceSize - Vec2(30, 20), 50);
    item.goSelect = &placed.gameObject();

    auto lockArt = HouseSprite("lock");
    auto& lock = Spot(tile, "goLock", {64, 64});
    lock.SetAnchors({0, 1}, {0, 1});
    lock.SetAnchoredPosition({30, -30});
    auto& lockImage = Picture(lock, lockArt ? lockArt : kit::Art::Get().Sprite("kit/star_dark"));
    lockImage.preserveAspect = true;
    item.goLock = &lock.gameObject();
    auto& red = Spot(tile, "goRed", {48, 48});
    red.SetAnchors({1, 1}, {1, 1});
    red.SetAnchoredPosition({-12, -12});
    Picture(red, kit::Art::Get().Sprite("kit/dot"));
    item.goRed = &red.gameObject();

    // The tutorial's hole opens over the price button.
    auto& anchor = Spot(tile, "goGuide", kPriceSize, {0, kPriceY});
    item.goGuide = &anchor.gameObject();

    const float tipX = number == kVariants ? -40.0f : 40.0f;
    item.goGoldTips = &Tip(tile, "goGoldTips", kNotEnoughCoins, "Not enough coins", tipX);
    item.goAdTips = &Tip(tile, "goAdTips", kNoVideo, "No video right now. Try again later.", tipX);
    return item;
}

}  // namespace

void BuildBarLook(ui::RectTransform& root, CatHouseBuildingUIPanel& panel) {
    auto& bar = ui::RectTransform::Create("goDown", &root);
    bar.SetAnchors({0.5f, 0}, {0.5f, 0});
    bar.SetPivot({0.5f, 0.5f});
    bar.SetSizeDelta(kBarSize);
    bar.SetAnchoredPosition({0, CatHouseBuildingUIPanel::kBarHidden});
    // Takes the touches that land on the tray, so that none reaches the rooms under it.
    auto& tray = Picture(bar, kit::Art::Get().Sprite("kit/card"), palette::Plum);
    tray.type = ui::Image::Type::Sliced;
    tray.raycastTarget = true;
    panel.goDown = &bar.gameObject();
    panel.downRectTransform = bar;

    auto close = kit::RoundButton(bar, "closeDownButton", "kit/close", 96);
    close.Anchor(1, 1).At(10, 40);
    panel.closeDownButton = close.get();
    for (int number = 1; number <= kVariants; ++number) panel.allBuildingDownItem.emplace_back(&Tile(bar, number));
    bar.gameObject().SetActive(false);
}

}  // namespace content::screens::cathouse
