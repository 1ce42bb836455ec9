/*
 * Builds each piece the same way: a named node under the parent, a picture from the shared art
 * where it has a background, then the words. The Placed handle that comes back moves the outer
 * node, while its main component is the text; Card has no words and returns its rectangle alone.
 * Badge and Chip work out corner scale and text size from the size asked for, so a later Size call
 * does not redo them.
 */
#include "content/kit/Surfaces.h"

#include <algorithm>

#include "content/kit/Art.h"
#include "content/kit/Pieces.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content::kit {

namespace ui = engine::ui;
using engine::Vec2;
using engine::Vec4;

ui::RectTransform& Card(ui::RectTransform& parent, Vec2 size) {
    auto& card = pieces::Node(parent, "Card", size);
    pieces::Picture(card, Art::Get().Sprite("kit/card"), true);
    return card;
}

Placed<ui::Text> Tip(ui::RectTransform& parent, std::string_view text, Vec2 size) {
    auto& bubble = pieces::Node(parent, "Tip", size);
    pieces::Picture(bubble, Art::Get().Sprite("kit/tip"));
    // The bubble fills the art above its pointer: 30 of its 160 rows, and a 10-row lip under the face.
    auto& box = pieces::Cover(bubble, "Text", Vec4(36, 30 + 10 + 14, 36, 16));
    ui::Text& words = pieces::Words(box, text, 40, palette::Ink);
    words.style.wrap = true;
    return {bubble, words};
}

// The pill starts twice as wide as it is tall; the fitter then replaces that width with the
// label's preferred width plus half a height of padding at each end. At the default height of 56
// that is 28 units a side, with text of size 28.
Placed<ui::Text> Badge(ui::RectTransform& parent, std::string_view text, Tone tone, float height) {
    auto& pill = pieces::Node(parent, "Badge", {height * 2, height});
    ui::Image& back = pieces::Picture(pill, Art::Get().Sprite("kit/badge", tone));
    // The art's rounded ends are 48 rows tall; a slimmer pill keeps them round.
    back.pixelsPerUnitMultiplier = std::max(1.0f, 48.0f / height);
    auto& row = pill.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    row.padding = {height * 0.5f, height * 0.5f, 0, 0};
    row.childForceExpandWidth = false;
    pill.gameObject().AddComponent<ui::ContentSizeFitter>().horizontalFit =
        ui::ContentSizeFitter::FitMode::PreferredSize;
    auto& label = pieces::Node(pill, "Label", {height, height});
    ui::Text& words = pieces::Words(label, text, height * 0.5f, palette::White);
    return {pill, words};
}

Placed<ui::Text> Chip(ui::RectTransform& parent, std::string_view text, Tone tone, Vec2 size) {
    auto& chip = pieces::Node(parent, "Chip", size);
    ui::Image& back = pieces::Picture(chip, Art::Get().Sprite("kit/chip", tone));
    // The shorter side decides how far the corners shrink: the default 96 gives 0.625, raised to
    // 1, while a 40-unit chip gets 1.5.
    back.pixelsPerUnitMultiplier = std::max(1.0f, 60.0f / std::min(size.x, size.y));
    auto& box = pieces::Cover(chip, "Label", Vec4(size.x * 0.1f, 0, size.x * 0.1f, 0));
    return {chip, pieces::Outlined(box, text, size.y * 0.46f, palette::White, LipColor(tone), pieces::kThinRim)};
}

Placed<ui::Text> Label(ui::RectTransform& parent, std::string_view text, Vec2 box, float size, engine::Color color) {
    auto& rect = pieces::Node(parent, "Label", box);
    return {rect, pieces::Words(rect, text, size, color)};
}

Placed<ui::Text> Title(ui::RectTransform& parent, std::string_view text, Vec2 box, float size, engine::Color color) {
    auto& rect = pieces::Node(parent, "Title", box);
    return {rect, pieces::Outlined(rect, text, size, color, palette::Plum)};
}

}  // namespace content::kit
