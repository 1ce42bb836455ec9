// The pictures of the daily gifts: coin piles, the back of a face-down card, and the portraits and
// marks that prize rows name; their song cover with its preview controls, and their "no video" tip,
// which goes by itself.

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "content/kit/PassingTip.h"
#include "content/screens/ScreenArt.h"
#include "content/screens/ScreenPieces.h"
#include "content/screens/rewards/RewardLooks.h"
#include "content/screens/shop/ShopLooks.h"
#include "content/screens/songs/SongLooks.h"
#include "content/startup/Drawing.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace content::screens::rewards {

using engine::Color;
using engine::Vec2;
using startup::Drawing;
namespace palette = kit::palette;

namespace {

const Color kCoinRim = Color::Hex(0xdc9216);
const Color kCoinShade = Color::Hex(0xe8a21a);
// Pixels per drawing unit: the piles are drawn on a 100-unit square at about twice the canvas size.
constexpr float kSharp = 2.4f;
constexpr int kNoVideo = 219;

// Paints from back to front: a rim shifted down by 0.12 of the radius for thickness, the gold
// face, a darker disc that the next gold one covers except for a band from 0.6 to 0.72 of the
// radius, and a highlight at the upper left. Reordering the calls would hide parts.
void Coin(Drawing& d, Vec2 centre, float radius) {
    d.Ellipse(centre + Vec2(0, radius * 0.12f), {radius, radius}, kCoinRim);
    d.Ellipse(centre, {radius, radius}, palette::Gold);
    d.Ellipse(centre, {radius * 0.72f, radius * 0.72f}, kCoinShade);
    d.Ellipse(centre, {radius * 0.6f, radius * 0.6f}, palette::Gold);
    d.Ellipse(centre - Vec2(radius * 0.32f, radius * 0.36f), {radius * 0.16f, radius * 0.1f},
              palette::White.WithAlpha(0.8f));
}

// substr stops at the end of the text, so a text shorter than the prefix compares unequal instead
// of failing.
bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

}  // namespace

// Draws each pile once and keeps it for the rest of the run, so later calls with the same count
// share one sprite. The key is the count as given: 3 and 7 look alike but are stored separately.
std::shared_ptr<engine::ui::Sprite> CoinPile(int coins) {
    static std::map<int, std::shared_ptr<engine::ui::Sprite>> made;
    if (const auto found = made.find(coins); found != made.end()) return found->second;
    Drawing d({100, 100}, kSharp);
    // Zero and negative counts also give the single coin.
    if (coins <= 1) {
        Coin(d, {50, 48}, 36);
    } else if (coins == 2) {
        Coin(d, {36, 58}, 28);
        Coin(d, {62, 44}, 30);
    } else {
        // The two lower coins come first so that the larger upper one overlaps them. They span 4
        // to 96 across, inside the 100-unit canvas.
        Coin(d, {28, 62}, 24);
        Coin(d, {72, 62}, 24);
        Coin(d, {50, 40}, 28);
    }
    auto sprite = d.ToSprite();
    made.emplace(coins, sprite);
    return sprite;
}

std::shared_ptr<engine::ui::Sprite> CardBack() {
    static std::shared_ptr<engine::ui::Sprite> made;
    if (made) return made;
    Drawing d({100, 122}, kSharp * 1.2f);
    // The darker slab reaches down to 122 and the violet face to 116, so 6 units stay visible as
    // the card's thickness.
    d.RoundedRect({0, 4}, {100, 122}, 14, Color::Hex(0x5e3bd4));
    d.RoundedRect({0, 0}, {100, 116}, 14, palette::Violet);
    d.RoundedRect({7, 7}, {93, 109}, 9, palette::Plum);
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 4; ++column) {
            const Vec2 at{20 + 20 * static_cast<float>(column), 18 + 20 * static_cast<float>(row)};
            d.Ellipse(at, {2.4f, 2.4f}, palette::Violet.WithAlpha(0.7f));
        }
    }
    // The glow and the disc go over the dot grid and hide the dots around the middle.
    d.Glow({50, 58}, 34, palette::Pink.WithAlpha(0.5f));
    d.Ellipse({50, 58}, {24, 24}, palette::Pink);
    made = d.ToSprite();
    return made;
}

std::shared_ptr<engine::ui::Sprite> CheckMark() {
    static std::shared_ptr<engine::ui::Sprite> made;
    if (made) return made;
    Drawing d({100, 100}, kSharp);
    d.Ellipse({50, 52}, {46, 46}, Color::Hex(0x24a96b));
    d.Ellipse({50, 48}, {46, 46}, palette::Mint);
    // The tick: two strokes of a round pen.
    const auto stroke = [](Vec2 a, Vec2 b, float radius) {
        return [=](Vec2 p) {
            const Vec2 ab = b - a;
            const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
            return glm::length(p - (a + ab * t)) - radius;
        };
    };
    const auto shortArm = stroke({28, 50}, {44, 66}, 7);
    const auto longArm = stroke({44, 66}, {74, 32}, 7);
    // The smaller distance joins the arms into one shape, so their meeting point at (44, 66) has
    // no seam. The strokes cover 21 to 81 across and 25 to 73 down, within the bounds given here;
    // a longer arm needs wider bounds.
    d.Fill([=](Vec2 p) { return std::min(shortArm(p), longArm(p)); }, {16, 20}, {84, 80}, palette::White);
    made = d.ToSprite();
    return made;
}

// Builds the cover from back to front and returns pointers to the parts the caller drives. They
// point into the tree under parent and are valid only while the cover exists.
SongCoverParts SongCover(engine::ui::RectTransform& parent, float size, float iconSize, Vec2 at) {
    namespace ui = engine::ui;
    SongCoverParts parts;
    auto& cover = Spot(parent, "Cover", {size, size}, at);
    // The playing ring stands out around the disc.
    const float ring = size * 1.47f;
    // For a cover of 150 the ring is 220.5 across, about 35 beyond the disc on each side.
    auto& playing = Spot(cover, "PlayMusicRawImage", {ring, ring});
    auto& raw = playing.gameObject().AddComponent<ui::RawImage>();
    raw.raycastTarget = false;
    parts.playing = &raw;
    playing.gameObject().SetActive(false);
    Picture(Spot(cover, "Disc", {size, size}), kit::Art::Get().Sprite("kit/round"), palette::Plum);
    parts.icon = &Picture(Spot(cover, "musicHead", {iconSize, iconSize}), kit::Art::Get().Sprite("kit/note"));
    auto play = kit::RoundButton(cover, "playButton", "kit/note", size / 2);
    // The button's size follows the cover, but this offset is fixed, so it weighs more on a small
    // cover.
    play.Anchor(1, 0).At(25, -13);
    parts.play = &play.get();
    const float spinner = size * 1.1f;
    auto& loading = Spot(cover, "goDowload", {spinner, spinner});
    Picture(loading, art::Spinner(spinner), palette::Pink);
    loading.gameObject().AddComponent<songs::Spin>();
    loading.gameObject().SetActive(false);
    parts.loading = &loading.gameObject();
    return parts;
}

// The tip is returned hidden under the name the caller gives; activating it shows it.
engine::GameObject& PassingNoVideoTip(engine::ui::RectTransform& parent, const char* name, Vec2 at) {
    auto tip = kit::Tip(parent, "No video right now. Try again later.", {520, 150});
    Localise(tip.get(), kNoVideo);
    tip.At(at.x, at.y);
    tip.gameObject().SetName(name);
    tip.gameObject().AddComponent<kit::PassingTip>();
    tip.gameObject().SetActive(false);
    return tip.gameObject();
}

std::shared_ptr<engine::ui::Sprite> PrizeSprite(const std::string& name) {
    if (StartsWith(name, "reward_coins_")) {
        // The last character picks the pile: "reward_coins_2" gives two coins, and an ending
        // outside 1 to 3 gives one. The matched prefix guarantees that the name is not empty here.
        const char level = name.back();
        return CoinPile(level >= '1' && level <= '3' ? level - '0' : 1);
    }
    if (StartsWith(name, "login_coins")) return CoinPile(2);
    if (name == "reward_role" || name == "login_role") return kit::Art::Get().Sprite("kit/cat");
    if (name == "reward_song") return kit::Art::Get().Sprite("kit/note");
    // The catalogue comes after the fixed names, so it cannot override them. A name it does not
    // know ends as a single coin instead of a null sprite.
    if (auto sprite = shop::CatalogueSprite(name)) return sprite;
    return CoinPile(1);
}

}  // namespace content::screens::rewards
