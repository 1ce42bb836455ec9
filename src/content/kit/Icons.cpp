/*
 * Builds small pictures and amount displays from atlas sprites and the kit's pieces. Icon is the
 * base: it works out a width from the height, and Star, Heart and Video only choose the art for
 * it. The larger widgets combine icons with text, a button or a fill, and the coin widgets read
 * the coin's resulting width to know where their text may start. Bar also attaches a Meter, which
 * sets the fill and the star sprites from then on.
 */
#include "content/kit/Icons.h"

#include <algorithm>

#include "content/kit/Art.h"
#include "content/kit/Meter.h"
#include "content/kit/Pieces.h"
#include "content/kit/PressLook.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace content::kit {

namespace ui = engine::ui;
using engine::Vec2;
using engine::Vec4;

Placed<ui::Image> Icon(ui::RectTransform& parent, std::string_view art, float height) {
    auto sprite = Art::Get().Sprite(art);
    const Vec2 native = sprite->size();
    // A 100 by 50 sprite at height 60 becomes 120 wide. A sprite with no height gives a square
    // instead of a division by zero.
    const float width = native.y > 0 ? height * native.x / native.y : height;
    auto& rect = pieces::Node(parent, "Icon", {width, height});
    return {rect, pieces::Picture(rect, std::move(sprite))};
}

Placed<ui::Image> Star(ui::RectTransform& parent, bool lit, float height) {
    return Icon(parent, lit ? "kit/star_lit" : "kit/star_dark", height);
}

Placed<ui::Image> Heart(ui::RectTransform& parent, bool full, float height) {
    return Icon(parent, full ? "kit/heart_full" : "kit/heart_empty", height);
}

Placed<ui::Image> Video(ui::RectTransform& parent, Tone tone, float height) {
    return Icon(parent, pieces::VideoMark(tone), height);
}

Placed<ui::RectTransform> Stars(ui::RectTransform& parent, int lit, int count, float height, bool raised) {
    // A negative count becomes an empty row, which still takes the size of one star.
    count = std::max(0, count);
    // The star art is 112 by 108 with its points at the edges: neighbours a star apart just touch.
    const float width = height * 112 / 108;
    const float grown = raised ? 1.3f : 1.0f;
    const float lift = raised ? height * 0.25f : 0;
    const float step = width * (raised ? 1.12f : 0.98f);
    // Wide enough for the steps between star centres plus one star, taken at the enlarged size
    // when raised. Three flat stars at height 80 need about 2 * 81.3 + 83 = 245.6.
    auto& row = pieces::Node(
        parent, "Stars", {step * static_cast<float>(std::max(0, count - 1)) + width * grown, height * grown + lift});
    for (int i = 0; i < count; ++i) {
        // Only an odd count has a middle star. With an even count, `raised` still widens the
        // spacing but enlarges none.
        const bool middle = raised && count % 2 == 1 && i == count / 2;
        auto star = Star(row, i < lit, middle ? height * grown : height);
        // Centres the row on zero: three stars sit at -step, 0 and +step. Half the lift goes up
        // and half down, so at height 80 the raised star is 10 above the centre and the others 10
        // below.
        star.At((static_cast<float>(i) - static_cast<float>(count - 1) / 2) * step, middle ? lift / 2 : -lift / 2);
        star.gameObject().SetName("Star" + std::to_string(i + 1));
    }
    return {row, row};
}

Placed<ui::Text> Coin(ui::RectTransform& parent, std::string_view amount, float height, float width) {
    auto& rect = pieces::Node(parent, "Coin", {width, height});
    auto coin = Icon(rect, "kit/coin", height);
    coin.Anchor(0, 0.5f);
    // The text starts after the coin's real width plus a gap of 15% of the height, so coin art of
    // other proportions does not run into it.
    auto& box = pieces::Cover(rect, "Amount", Vec4(coin.rect().sizeDelta().x + height * 0.15f, 0, 0, 0));
    ui::Text& words = pieces::Outlined(box, amount, height * 0.62f, palette::White, palette::Plum);
    words.style.horizontalAlign = engine::text::HorizontalAlign::Left;
    return {rect, words};
}

CoinCounterParts CoinCounter(ui::RectTransform& parent, std::string name, std::string_view amount, std::string plusName,
                             Vec2 size) {
    auto& pill = pieces::Node(parent, std::move(name), size);
    ui::Image& back = pieces::Picture(pill, Art::Get().Sprite("kit/tab_track"));
    // Pills lower than 96 draw their borders thinner: the default height of 84 gives about 1.14.
    back.pixelsPerUnitMultiplier = std::max(1.0f, 96.0f / size.y);
    const float h = size.y;

    auto coin = Icon(pill, "kit/coin", h * 0.78f);
    coin.Anchor(0, 0.5f).At(h * 0.1f, 0);

    // The button keeps a 56 to 60 shape, about 55.4 by 59.4 on a pill 84 high.
    auto& plusRect = pieces::Node(pill, std::move(plusName), Vec2(h * 0.66f, h * 0.66f * 60 / 56));
    plusRect.SetAnchors({1, 0.5f}, {1, 0.5f});
    plusRect.SetPivot({1, 0.5f});
    plusRect.SetAnchoredPosition({-h * 0.14f, 0});
    ui::Image& plusImage = pieces::Picture(plusRect, Art::Get().Sprite("kit/plus"), true);
    auto& plus = plusRect.gameObject().AddComponent<ui::Button>();
    plus.targetGraphic = &plusImage;
    plusRect.gameObject().AddComponent<PressLook>().control = &plus;

    // These sums repeat the edge offsets used for the coin and the button above, plus a gap, so
    // they have to change together. At height 84 the right side is 11.76 + 55.44 + 10.08 = 77.28.
    const float left = h * 0.1f + coin.rect().sizeDelta().x + h * 0.14f;
    const float right = h * 0.14f + plusRect.sizeDelta().x + h * 0.12f;
    auto& box = pieces::Cover(pill, "Amount", Vec4(left, 0, right, 0));
    ui::Text& words = pieces::Words(box, amount, h * 0.5f, palette::White);
    words.style.horizontalAlign = engine::text::HorizontalAlign::Left;
    return {{pill, words}, {plusRect, plus}};
}

Placed<Meter> Bar(ui::RectTransform& parent, std::string name, float value, Tone tone, Vec2 size,
                  std::vector<float> marks) {
    auto& track = pieces::Node(parent, std::move(name), size);
    ui::Image& back = pieces::Picture(track, Art::Get().Sprite("kit/bar_track"));
    back.pixelsPerUnitMultiplier = std::max(1.0f, 28.0f / size.y);
    const float inset = size.y * 0.12f;
    // The inset sits on a parent of the fill because Meter resets the fill's own offsets to zero.
    // Marks hang from the same area, so a star at 0.5 lines up with a fill of 0.5.
    auto& area = pieces::Cover(track, "FillArea", Vec4(inset));
    auto& fill = pieces::Cover(area, "Fill");
    ui::Image& fillImage = pieces::Picture(fill, Art::Get().Sprite("kit/bar_fill", tone));
    // The fill is lower than the track by both insets, so its borders are thinned separately: 36
    // high leaves 27.36.
    fillImage.pixelsPerUnitMultiplier = std::max(1.0f, 28.0f / (size.y - 2 * inset));

    auto& meter = track.gameObject().AddComponent<Meter>();
    meter.fill = &fill;
    meter.lit = Art::Get().Sprite("kit/star_lit");
    meter.dark = Art::Get().Sprite("kit/star_dark");
    for (float at : marks) {
        auto star = Star(area, false, size.y * 1.9f);
        star.rect().SetAnchors({at, 0.5f}, {at, 0.5f});
        // The last star sits inside the end of the track instead of hanging past it.
        star.At(at >= 1 ? -size.y * 0.6f : 0, 0);
        meter.marks.push_back({at, &star.get()});
    }
    // Comes last because it needs the fill, both sprites and the marks. Any star added later would
    // stay dark until the next call.
    meter.SetValue(value);
    return {track, meter};
}

}  // namespace content::kit
