#include "content/kit/Surfaces.h"

#include <algorithm>

#include "content/kit/Art.h"
#include "content/kit/Parts.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content::kit {

namespace ui = engine::ui;
using engine::Vec2;
using engine::Vec4;

ui::RectTransform& Card(ui::RectTransform& parent, Vec2 size) {
    auto& card = parts::Node(parent, "Card", size);
    parts::Picture(card, Art::Get().Sprite("kit/card"), true);
    return card;
}

Placed<ui::Text> Tip(ui::RectTransform& parent, std::string_view text, Vec2 size) {
    auto& bubble = parts::Node(parent, "Tip", size);
    parts::Picture(bubble, Art::Get().Sprite("kit/tip"));
    // The bubble fills the art above its pointer: 30 of its 160 rows, and a 10-row lip under the face.
    auto& box = parts::Cover(bubble, "Text", Vec4(36, 30 + 10 + 14, 36, 16));
    ui::Text& words = parts::Words(box, text, 40, palette::Ink);
    words.style.wrap = true;
    return {bubble, words};
}

Placed<ui::Text> Badge(ui::RectTransform& parent, std::string_view text, Tone tone, float height) {
    auto& pill = parts::Node(parent, "Badge", {height * 2, height});
    ui::Image& back = parts::Picture(pill, Art::Get().Sprite("kit/badge", tone));
    // The art's rounded ends are 48 rows tall; a slimmer pill keeps them round.
    back.pixelsPerUnitMultiplier = std::max(1.0f, 48.0f / height);
    auto& row = pill.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    row.padding = {height * 0.5f, height * 0.5f, 0, 0};
    row.childForceExpandWidth = false;
    pill.gameObject().AddComponent<ui::ContentSizeFitter>().horizontalFit =
        ui::ContentSizeFitter::FitMode::PreferredSize;
    auto& label = parts::Node(pill, "Label", {height, height});
    ui::Text& words = parts::Words(label, text, height * 0.5f, palette::White);
    return {pill, words};
}

Placed<ui::Text> Chip(ui::RectTransform& parent, std::string_view text, Tone tone, Vec2 size) {
    auto& chip = parts::Node(parent, "Chip", size);
    ui::Image& back = parts::Picture(chip, Art::Get().Sprite("kit/chip", tone));
    back.pixelsPerUnitMultiplier = std::max(1.0f, 60.0f / std::min(size.x, size.y));
    auto& box = parts::Cover(chip, "Label", Vec4(size.x * 0.1f, 0, size.x * 0.1f, 0));
    return {chip, parts::Outlined(box, text, size.y * 0.46f, palette::White, LipColor(tone), parts::kThinRim)};
}

Placed<ui::Text> Label(ui::RectTransform& parent, std::string_view text, Vec2 box, float size, engine::Color color) {
    auto& rect = parts::Node(parent, "Label", box);
    return {rect, parts::Words(rect, text, size, color)};
}

Placed<ui::Text> Title(ui::RectTransform& parent, std::string_view text, Vec2 box, float size, engine::Color color) {
    auto& rect = parts::Node(parent, "Title", box);
    return {rect, parts::Outlined(rect, text, size, color, palette::Plum)};
}

}  // namespace content::kit
