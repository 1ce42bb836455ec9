/*
 * Builds tappable controls as small trees of rectangles under a parent, and returns each root
 * rectangle paired with its ui::Button. The root carries the image that takes touches, while the
 * pictures and labels beneath it let them through. Each layout ends with MakeControl, which adds
 * the Button and says what sinks, followed by a PressLook that points back at that Button.
 * VideoButton and PriceButton only choose an icon and hand over to Button.
 */
#include "content/kit/Buttons.h"

#include <algorithm>

#include "content/kit/Art.h"
#include "content/kit/Pieces.h"
#include "content/kit/PressLook.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content::kit {

namespace ui = engine::ui;
using engine::Vec2;
using engine::Vec4;

namespace {

// The button art, in its pixels: the border rows that slicing keeps, the lip under the face, and how
// far the face sinks when held.
constexpr float kButtonBorderRows = 48 + 46;
constexpr float kButtonBorderColumns = 40 + 40;
constexpr float kButtonLip = 16;
constexpr float kButtonSink = 10;
// The icon base: 160 by 172 pixels, with a 16-row lip and a 12-row sink.
constexpr Vec2 kIconBase{160, 172};
constexpr float kIconLip = 16;
constexpr float kIconSink = 12;

// `sink` is a positive distance. It is negated below because y grows upwards, so the held face
// moves down.
ui::Button& MakeControl(ui::RectTransform& rect, ui::Image& face, ui::RectTransform* sinking, float sink) {
    auto& button = rect.gameObject().AddComponent<ui::Button>();
    button.targetGraphic = &face;
    // The sinking face is the answer to a press; the tint only deepens it a little.
    button.colors.pressed = {0.94f, 0.94f, 0.94f, 1};
    button.pressTarget = sinking;
    button.pressOffset = {0, -sink};
    return button;
}

// Takes the face's current sprite as the resting look, so the face must already have its picture.
// The suffix goes before the scheme: "kit/button" in Mint asks for "kit/button_pressed_mint".
void LookPressed(ui::RectTransform& rect, ui::Button& button, ui::Image& face, std::string_view art, Tone tone) {
    auto& look = rect.gameObject().AddComponent<PressLook>();
    look.control = &button;
    look.image = &face;
    look.up = face.sprite;
    look.down = Art::Get().Sprite(std::string(art) + "_pressed", tone);
}

}  // namespace

Placed<ui::Button> Button(ui::RectTransform& parent, std::string name, std::string_view text, Tone tone, Vec2 size,
                          std::string_view icon) {
    auto& rect = pieces::Node(parent, std::move(name), size);
    ui::Image& face = pieces::Picture(rect, Art::Get().Sprite("kit/button", tone), true);
    // A button smaller than the art's borders draws them thinner, lip and sink alike.
    const float thin = std::max({1.0f, kButtonBorderRows / size.y, kButtonBorderColumns / size.x});
    // At 480 by 150 both ratios are below 1, so thin stays 1. At 200 by 47 it is 94 / 47 = 2, and
    // the lip drops from 16 to 8 and the sink from 10 to 5, in step with the drawn borders. Both
    // sides of `size` must be above zero, since they divide.
    face.pixelsPerUnitMultiplier = thin;
    const float lip = kButtonLip / thin;

    // Icon and label live inside this child so that one press target moves them together.
    // ButtonLabel looks up "Face" and "Label" by name, so renaming either breaks it.
    auto& content = pieces::Cover(rect, "Face", Vec4(0, lip, 0, 0));
    const float faceHeight = size.y - lip;
    const float pad = std::min(faceHeight * 0.3f, 36.0f);
    float iconRoom = 0;
    if (!icon.empty()) {
        const float iconHeight = faceHeight * 0.5f;
        auto& picture = pieces::Node(content, "Icon", {iconHeight * 1.3f, iconHeight});
        picture.SetAnchors({0, 0.5f}, {0, 0.5f});
        picture.SetPivot({0, 0.5f});
        picture.SetAnchoredPosition({pad, 0});
        pieces::Picture(picture, Art::Get().Sprite(icon));
        // The label starts after the icon plus half a pad. At the default size the face is 134
        // high, so pad is 36, the icon 87.1 by 67 and the room 105.1.
        iconRoom = iconHeight * 1.3f + pad * 0.5f;
    }
    auto& label = pieces::Cover(content, "Label", Vec4(pad + iconRoom, faceHeight * 0.12f, pad, faceHeight * 0.12f));
    pieces::Outlined(label, text, std::min(60.0f, faceHeight * 0.44f), palette::White, LipColor(tone),
                     pieces::kThinRim);

    ui::Button& button = MakeControl(rect, face, &content, kButtonSink / thin);
    LookPressed(rect, button, face, "kit/button", tone);
    return {rect, button};
}

Placed<ui::Button> VideoButton(ui::RectTransform& parent, std::string name, std::string_view text, Tone tone,
                               Vec2 size) {
    // VideoMark returns a temporary string. It lives until this call ends, which is long enough
    // because Button uses the view only while building.
    return Button(parent, std::move(name), text, tone, size, pieces::VideoMark(tone));
}

Placed<ui::Button> PriceButton(ui::RectTransform& parent, std::string name, std::string_view price, Vec2 size) {
    return Button(parent, std::move(name), price, Gold, size, "kit/coin");
}

Placed<ui::Button> IconButton(ui::RectTransform& parent, std::string name, std::string_view glyph,
                              std::string_view caption, Tone tone, float width, bool dot) {
    // One scale fits the whole base to the width: 170 gives 1.0625, so the control is 170 by
    // 182.75 with a lip of 17 and a sink of 12.75.
    const float s = width / kIconBase.x;
    auto& rect = pieces::Node(parent, std::move(name), kIconBase * s);
    ui::Image& base = pieces::Picture(rect, Art::Get().Sprite("kit/icon_base", tone), true);
    auto& face = pieces::Cover(rect, "Face", Vec4(0, kIconLip * s, 0, 0));
    auto& picture = pieces::Node(face, "Glyph", Vec2(width * 0.62f));
    pieces::Picture(picture, Art::Get().Sprite(glyph));

    // The caption hangs from the bottom edge, outside the control's own size. At width 170 it
    // reaches 64.6 units below and is 255 wide, so a layout has to leave that room. As a child of
    // the root, not of the face, it stays still during a press.
    auto& under = pieces::Node(rect, "Caption", {width * 1.5f, width * 0.34f});
    under.SetAnchors({0.5f, 0}, {0.5f, 0});
    under.SetPivot({0.5f, 1});
    under.SetAnchoredPosition({0, -width * 0.04f});
    pieces::Outlined(under, caption, width * 0.24f, palette::White, palette::Plum);

    if (dot) {
        auto& mark = pieces::Node(rect, "Dot", Vec2(width * 0.3f));
        mark.SetAnchors({1, 1}, {1, 1});
        // Pulled in from the top right corner by 6% of the width.
        mark.SetAnchoredPosition({-width * 0.06f, -width * 0.06f});
        pieces::Picture(mark, Art::Get().Sprite("kit/dot"));
    }
    ui::Button& button = MakeControl(rect, base, &face, kIconSink * s);
    LookPressed(rect, button, base, "kit/icon_base", tone);
    return {rect, button};
}

Placed<ui::Button> RoundButton(ui::RectTransform& parent, std::string name, std::string_view glyph, float size) {
    auto& rect = pieces::Node(parent, std::move(name), Vec2(size));
    ui::Image& base = pieces::Picture(rect, Art::Get().Sprite("kit/round"), true);
    auto& picture = pieces::Node(rect, "Glyph", Vec2(size * 0.56f));
    pieces::Picture(picture, Art::Get().Sprite(glyph));
    // No lip to sink onto: the glyph dips instead, and the whole disc springs back.
    ui::Button& button = MakeControl(rect, base, &picture, size * 0.05f);
    // Only the control is set: this disc has no pressed sprite to swap to.
    auto& look = rect.gameObject().AddComponent<PressLook>();
    look.control = &button;
    return {rect, button};
}

// Works for buttons made by Button and its two wrappers. IconButton keeps its caption outside the
// face and RoundButton has no face, so both give null.
ui::Text* ButtonLabel(const ui::Button& button) {
    engine::Transform* label = button.transform().Find("Face/Label");
    return label ? label->gameObject().GetComponent<ui::Text>() : nullptr;
}

}  // namespace content::kit
