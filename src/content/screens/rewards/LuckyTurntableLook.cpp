// The prize wheel: six sectors, each with its coins and, on every other one, a coin face or the
// song's note; a pointer over its top, the "won" badge and the video button beside it.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "content/screens/ScreenPieces.h"
#include "content/screens/rewards/RewardLooks.h"
#include "content/startup/Drawing.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/rewards/LuckyTurntable.h"

namespace content::screens {

namespace ui = engine::ui;
using engine::Color;
using engine::Vec2;
namespace palette = kit::palette;

namespace {

constexpr int kPrizeWheel = 259;
constexpr int kSpin = 254;
constexpr int kYouWon = 377;

constexpr float kWheel = 300;
constexpr Vec2 kWheelAt{-190, 10};
constexpr float kDegrees = std::numbers::pi_v<float> / 180;

// The sector under the pointer at rest is 0; sector k lies 60 k degrees anticlockwise from it, so
// turning the wheel 60 k degrees clockwise brings it up.
float SectorAngle(int k) { return 90.0f + static_cast<float>(LuckyTurntable::kSectorAngle * k); }

// A pie slice of the wheel: within `radius` of the centre and within half a sector of `mid`
// (radians, anticlockwise on the screen), with a thin gap to its neighbours.
startup::Drawing::Distance Slice(Vec2 centre, float radius, float mid) {
    const float half = static_cast<float>(LuckyTurntable::kSectorAngle) / 2 * kDegrees;
    const Vec2 axis(std::cos(mid), -std::sin(mid));  // y down
    return [=](Vec2 p) {
        const Vec2 d = p - centre;
        const float along = glm::dot(d, axis);
        const float across = std::fabs(d.x * axis.y - d.y * axis.x);
        // Distance to the slice's side lines, a little inside for the gap.
        const float side = across * std::cos(half) - along * std::sin(half) + 0.6f;
        return std::max(glm::length(d) - radius, side);
    };
}

std::shared_ptr<ui::Sprite> Wheel(float size) {
    constexpr float kUnits = 100;
    startup::Drawing d({kUnits, kUnits}, size / kUnits);
    const Color colors[] = {palette::Pink, palette::Cyan, palette::Gold, palette::Violet, palette::Mint, palette::Cyan};
    d.Ellipse({50, 50}, {49.5f, 49.5f}, palette::Plum);
    for (int k = 0; k < 6; ++k) {
        d.Fill(Slice({50, 50}, 44, SectorAngle(k) * kDegrees), {4, 4}, {96, 96}, colors[k]);
    }
    d.Ellipse({50, 50}, {9, 9}, palette::Cream);
    d.Ellipse({50, 50}, {5.5f, 5.5f}, palette::Gold);
    return d.ToSprite();
}

// A downward triangle over the wheel's top.
std::shared_ptr<ui::Sprite> Marker(float width) {
    startup::Drawing d({100, 80}, width / 100);
    d.Triangle({8, 8}, {92, 8}, {50, 74}, 8, palette::Plum);
    d.Triangle({24, 16}, {76, 16}, {50, 56}, 4, palette::Cream);
    return d.ToSprite();
}

void Sectors(LuckyTurntable& wheel, ui::RectTransform& disc) {
    for (int k = 0; k < 6; ++k) {
        const float angle = SectorAngle(k) * kDegrees;
        const Vec2 at = Vec2(std::cos(angle), std::sin(angle)) * (kWheel * 0.31f);
        auto& sector = Spot(disc, "Sector" + std::to_string(k), {80, 80}, at);
        // Upright at the top, reading outward elsewhere.
        sector.transform().SetLocalEulerAngles({0, 0, SectorAngle(k) - 90});
        auto amount = kit::Label(sector, "0", {80, 30}, 24, palette::White);
        amount.At(0, -14);
        wheel.allText.push_back(amount.get());
        if (!LuckyTurntable::SongSector(k)) continue;
        auto coin = kit::Icon(sector, "kit/coin", 30);
        coin.At(0, 16);
        wheel.goldMusic.push_back(&coin.gameObject());
        auto note = kit::Icon(sector, "kit/note", 34);
        note.At(0, 16);
        note.gameObject().SetActive(false);
        wheel.allMusicImage.push_back(&note.gameObject());
    }
}

}  // namespace

LuckyTurntable& LuckyTurntableLook(ui::RectTransform& parent) {
    auto& widget = Spot(parent, "luckyTurntable", {760, 220});
    widget.gameObject().SetActive(false);
    auto& wheel = widget.gameObject().AddComponent<LuckyTurntable>();

    auto& holder = Spot(widget, "Wheel", Vec2(kWheel), kWheelAt);
    auto& animator = holder.gameObject().AddComponent<engine::Animator>();
    animator.controller = rewards::PulseMotion("Normal", "Loop");
    wheel.bonusAnimator = animator;
    auto& disc = Spot(holder, "node", Vec2(kWheel));
    Picture(disc, Wheel(kWheel));
    wheel.node = &disc;
    Sectors(wheel, disc);
    auto& marker = Spot(holder, "Pointer", {54, 44}, {0, kWheel / 2 - 6});
    Picture(marker, Marker(54));

    TableLabel(widget, kPrizeWheel, "Prize wheel", {400, 80}, 54, palette::Ink).At(160, 70);
    auto won = kit::Badge(widget, "You won!", kit::Pink, 60);
    won.At(160, 0);
    Localise(won.get(), kYouWon);
    won.gameObject().SetName("goGetImage");
    won.gameObject().SetActive(false);
    wheel.goGetImage = &won.gameObject();

    auto spin = kit::VideoButton(widget, "playAdButton", "Spin", kit::Mint, {340, 110});
    spin.At(160, -90);
    LocaliseButton(spin.get(), kSpin);
    wheel.playAdButton = spin.get();
    wheel.goGoldStartPosition = &holder;
    wheel.goTips = &rewards::NoVideoTip(widget);
    return wheel;
}

}  // namespace content::screens
