// The lucky bonus: a half dial of five zones (x1 at both ends, x3 and the x5 middle behind a
// video), the needle over it, the amount under the needle and the stop button; over the card, the
// claim box with the amount won and the collect button.

#include <cmath>
#include <string>

#include "content/screens/ScreenPieces.h"
#include "content/screens/rewards/BonusSamples.h"
#include "content/screens/rewards/RewardLooks.h"
#include "content/startup/Drawing.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/rewards/LuckyBonusUIPanel.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"

namespace content::screens {

namespace ui = engine::ui;
namespace palette = kit::palette;
using engine::Color;
using engine::Vec2;

namespace {

constexpr int kLuckyBonus = 660;
constexpr int kStopTheNeedle = 661;
constexpr int kStop = 662;
constexpr int kCollect = 253;
constexpr int kYouWon = 377;
constexpr int kNoVideo = 219;

// The dial: its radius, the width of the zone ring, and where its centre stands on the card.
constexpr float kRadius = 380;
constexpr float kRing = 150;
constexpr float kDialY = -30;
constexpr float kNeedle = kRadius - 30;

constexpr float kPi = 3.14159265f;

// The zones from the left end of the dial (90 degrees) to the right (-90), as the panel reads them.
constexpr struct {
    float from, to;
    const char* text;
    kit::Tone tone;
    bool video;
} kZones[] = {{63, 90, "x1", kit::Mint, false},
              {24, 63, "x3", kit::Violet, true},
              {-24, 24, "x5", kit::Pink, true},
              {-63, -24, "x3", kit::Violet, true},
              {-90, -63, "x1", kit::Mint, false}};

// A needle angle (degrees, 0 up, turning left) as the drawing's angle (radians, clockwise, y down).
float DrawingAngle(float degrees) { return -(90 + degrees) * kPi / 180; }

// Where an angle at a distance from the dial's centre stands, in the dial's units from its centre.
Vec2 OnDial(float degrees, float distance) {
    const float a = degrees * kPi / 180;
    return {-std::sin(a) * distance, std::cos(a) * distance};
}

std::shared_ptr<ui::Sprite> DialArt() {
    startup::Drawing d({2 * kRadius + 20, kRadius + 30}, 1);
    const Vec2 centre{kRadius + 10, kRadius + 10};
    d.Arc(centre, kRadius - kRing / 2, DrawingAngle(90), DrawingAngle(-90), kRing + 16, palette::Plum);
    for (const auto& zone : kZones) {
        d.Arc(centre, kRadius - kRing / 2, DrawingAngle(zone.to) + 0.012f, DrawingAngle(zone.from) - 0.012f, kRing - 8,
              kit::ToneColor(zone.tone));
    }
    d.Ellipse(centre, Vec2(kRadius - kRing - 6), palette::Lavender.WithAlpha(0.35f));
    return d.ToSprite();
}

// A tapered needle with its hub at the bottom.
std::shared_ptr<ui::Sprite> NeedleArt() {
    startup::Drawing d({60, kNeedle + 30}, 1);
    d.Triangle({30, 0}, {8, kNeedle}, {52, kNeedle}, 6, palette::Plum);
    d.Ellipse({30, kNeedle}, {28, 28}, palette::Plum);
    d.Ellipse({30, kNeedle}, {12, 12}, palette::Gold);
    return d.ToSprite();
}

void Dial(LuckyBonusUIPanel& panel, ui::RectTransform& card) {
    auto& dial = Spot(card, "Dial", {2 * kRadius + 20, kRadius + 30}, {0, kDialY + kRadius / 2 - 10});
    Picture(dial, DialArt());
    // The dial's centre, at the middle of its flat edge.
    auto& centre = Spot(dial, "Centre", {0, 0});
    centre.SetAnchors({0.5f, 0}, {0.5f, 0});
    centre.SetAnchoredPosition({0, 20});
    for (const auto& zone : kZones) {
        const float mid = (zone.from + zone.to) / 2;
        auto label = kit::Label(centre, zone.text, {130, 70}, 56, palette::White);
        label.At(OnDial(mid, kRadius - kRing / 2 + (zone.video ? 16 : 0)).x,
                 OnDial(mid, kRadius - kRing / 2 + (zone.video ? 16 : 0)).y);
        if (zone.video) {
            auto mark = kit::Video(centre, zone.tone, 36);
            const Vec2 at = OnDial(mid, kRadius - kRing / 2 - 40);
            mark.At(at.x, at.y);
        }
    }
    auto& needle = Spot(centre, "goPointer", {60, kNeedle + 30});
    needle.SetPivot({0.5f, 30.0f / (kNeedle + 30)});
    needle.SetAnchoredPosition({0, 0});
    Picture(needle, NeedleArt());
    panel.goPointer = &needle;
}

void Amount(LuckyBonusUIPanel& panel, ui::RectTransform& card) {
    auto& row = Spot(card, "Amount", {520, 130}, {0, -200});
    auto& coin = Spot(row, "goldRect", {110, 110}, {-190, 0});
    kit::Icon(coin, "kit/coin", 110);
    panel.goldRect = &coin;
    auto amount = kit::Title(row, "500", {360, 130}, 110, palette::Gold);
    amount.Anchor(1, 0.5f).At(-10, 0);
    amount.gameObject().SetName("textNumber");
    panel.textNumber = amount.get();
}

void Claim(LuckyBonusUIPanel& panel, ui::RectTransform& root) {
    auto& view = Area(root, "GoBg_2", false);
    Shade(view, "Dim", palette::Night.WithAlpha(0.6f));
    auto& card = kit::Card(view, {800, 760});
    card.gameObject().AddComponent<kit::PopIn>();
    TableTitle(card, kYouWon, "You won", {700, 130}, 90).At(0, 250);
    kit::Icon(card, "kit/coin", 200).At(0, 60);
    auto amount = kit::Title(card, "500", {600, 130}, 110, palette::Gold);
    amount.At(0, -110);
    amount.gameObject().SetName("textNumber_2");
    panel.textNumber_2 = amount.get();
    auto collect = kit::Button(card, "goGet_2", "Collect", kit::Gold, {480, 150});
    collect.At(0, -270);
    LocaliseButton(collect.get(), kCollect);
    panel.goGet_2 = collect.get();
    panel.GoBg_2 = &view.gameObject();
}

}  // namespace

engine::GameObject& LuckyBonusPanel(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "LuckyBonusUIPanel");
    auto& panel = root.gameObject().AddComponent<LuckyBonusUIPanel>();
    Shade(root, "Dim", palette::Night.WithAlpha(0.8f));
    auto& card = kit::Card(root, {980, 1240});
    card.gameObject().SetName("Card");
    card.gameObject().AddComponent<kit::PopIn>();
    TableTitle(card, kLuckyBonus, "Lucky bonus", {720, 130}, 90).At(0, 520);
    TableLabel(card, kStopTheNeedle, "Stop the needle on a zone", {820, 80}, 50, palette::Ink).At(0, 410);
    auto close = kit::RoundButton(card, "closeButton", "kit/close", 96);
    close.Anchor(1, 1).At(-24, -24);
    panel.closeButton = close.get();
    Dial(panel, card);
    Amount(panel, card);
    auto stop = kit::Button(card, "goGet", "Stop", kit::Mint, {480, 150});
    stop.At(0, -400);
    LocaliseButton(stop.get(), kStop);
    panel.goGet = stop.get();
    // Under the stop button, clear of the amount.
    auto tip = kit::Tip(card, "No video right now. Try again later.", {600, 110});
    Localise(tip.get(), kNoVideo);
    tip.At(60, -548);
    tip.gameObject().SetName("goTap");
    tip.gameObject().SetActive(false);
    panel.goTap = &tip.gameObject();
    Claim(panel, root);
    root.gameObject().SetActive(false);
    return root.gameObject();
}

void OpenLuckyBonusSample() {
    InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
    if (LuckyBonusUIPanel* panel = root ? root->GetLuckyBonusUIPanel() : nullptr) panel->Show(false);
}

}  // namespace content::screens
