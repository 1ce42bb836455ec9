/*
 * Creates the child rectangles, images and text that the widgets are assembled from. Node and
 * Cover make a rectangle, then Picture, Words or Outlined adds a component to it and returns that
 * for further styling.
 */
#include "content/kit/Pieces.h"

#include <algorithm>

#include "content/kit/Art.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace content::kit::pieces {

namespace {
// The smallest a fitted label goes, as a share of its size, and in canvas units.
constexpr float kShrinkShare = 0.4f;
constexpr float kShrinkFloor = 12.0f;
}  // namespace

engine::ui::RectTransform& Node(engine::ui::RectTransform& parent, std::string name, engine::Vec2 size) {
    auto& rect = engine::ui::RectTransform::Create(std::move(name), &parent);
    rect.SetSizeDelta(size);
    return rect;
}

engine::ui::RectTransform& Cover(engine::ui::RectTransform& parent, std::string name, engine::Vec4 insets) {
    auto& rect = engine::ui::RectTransform::Create(std::move(name), &parent);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({insets.x, insets.y});
    // The max offset is measured from the parent's top right corner, so right and top insets are
    // negated to move inwards.
    rect.SetOffsetMax({-insets.z, -insets.w});
    return rect;
}

engine::ui::Image& Picture(engine::ui::RectTransform& at, std::shared_ptr<engine::ui::Sprite> sprite,
                           bool takesTouches) {
    auto& image = at.gameObject().AddComponent<engine::ui::Image>();
    // Art with borders stretches to the rectangle, while other art keeps its proportions inside
    // it. A null sprite counts as unsliced. The border is read here because the sprite is moved
    // away below.
    const bool sliced = sprite && sprite->border != engine::Vec4(0.0f);
    image.type = sliced ? engine::ui::Image::Type::Sliced : engine::ui::Image::Type::Simple;
    image.preserveAspect = !sliced;
    image.sprite = std::move(sprite);
    image.raycastTarget = takesTouches;
    return image;
}

engine::ui::Text& Words(engine::ui::RectTransform& at, std::string_view text, float size, engine::Color color) {
    auto& label = at.gameObject().AddComponent<engine::ui::Text>();
    label.SetText(std::string(text));
    label.color = color;
    label.style.size = size;
    label.style.wrap = false;
    label.style.bestFit = true;
    label.style.maxSize = size;
    // Size 60 may shrink to 24 and size 20 to 12. Size 10 stays at 10, since the outer min keeps
    // the floor from passing the maximum.
    label.style.minSize = std::min(size, std::max(kShrinkFloor, size * kShrinkShare));
    return label;
}

engine::ui::Text& Outlined(engine::ui::RectTransform& at, std::string_view text, float size, engine::Color color,
                           engine::Color rim, float rimShare) {
    auto& label = Words(at, text, size, color);
    // Small text keeps a rim of at least 2: size 20 with the thin share would get only 1.2.
    label.style.outlineWidth = std::max(2.0f, size * rimShare);
    label.style.outlineColor = rim;
    return label;
}

std::string VideoMark(Tone tone) {
    std::string mark = std::string("kit/video_") + SchemeName(tone);
    return Art::Get().Has(mark) ? mark : "kit/video_mint";
}

}  // namespace content::kit::pieces
