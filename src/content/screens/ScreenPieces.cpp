/*
 * Supplies the building blocks that the screens' templates are put together from. PanelRoot makes
 * the object a template starts with, Area and Spot lay out children in it, and Picture and Shade
 * give them something to draw. The Table and Localise functions all end in Localise, which ties a
 * label to a text id, so a change there reaches every one of them.
 */
#include "content/screens/ScreenPieces.h"

#include "content/startup/Pieces.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::screens {

namespace ui = engine::ui;

ui::RectTransform& PanelRoot(engine::Transform* parent, std::string name) {
    // Three cases: no parent leaves the root on its own, a parent with a RectTransform is passed
    // straight to Create, and a plain Transform is attached afterwards.
    ui::RectTransform* parentRect = parent ? parent->gameObject().GetComponent<ui::RectTransform>() : nullptr;
    auto& rect = ui::RectTransform::Create(std::move(name), parentRect);
    if (parent && !parentRect) rect.transform().SetParent(parent, false);
    // Stretched last, once the parent is settled.
    rect.Stretch();
    return rect;
}

ui::RectTransform& Area(ui::RectTransform& parent, std::string name, bool active) {
    auto& rect = startup::Area(parent, std::move(name));
    if (!active) rect.gameObject().SetActive(false);
    return rect;
}

ui::RectTransform& Spot(ui::RectTransform& parent, std::string name, engine::Vec2 size, engine::Vec2 at) {
    auto& rect = ui::RectTransform::Create(std::move(name), &parent);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
}

ui::Image& Picture(ui::RectTransform& rect, std::shared_ptr<ui::Sprite> sprite, engine::Color tint) {
    auto& image = rect.gameObject().AddComponent<ui::Image>();
    image.sprite = std::move(sprite);
    image.color = tint;
    // Pictures let touches through by default; a caller that needs a touchable one sets this back
    // to true on the returned image.
    image.raycastTarget = false;
    return image;
}

ui::Image& Shade(ui::RectTransform& parent, std::string name, engine::Color color) {
    return startup::Shade(parent, std::move(name), color);
}

void Localise(ui::Text& label, int id) { startup::Localised(label, id); }

kit::Placed<ui::Text> TableLabel(ui::RectTransform& parent, int id, std::string_view fallback, engine::Vec2 box,
                                 float size, engine::Color color) {
    auto label = kit::Label(parent, fallback, box, size, color);
    // The label is created with the fallback and then tied to the id, so it has words to show from
    // the start.
    Localise(label.get(), id);
    return label;
}

kit::Placed<ui::Text> TableTitle(ui::RectTransform& parent, int id, std::string_view fallback, engine::Vec2 box,
                                 float size) {
    auto title = kit::Title(parent, fallback, box, size);
    Localise(title.get(), id);
    return title;
}

void LocaliseButton(const ui::Button& button, int id) {
    // Tries the kit button's own label first, then a child named "Caption". A button with neither
    // is left as it is.
    ui::Text* label = kit::ButtonLabel(button);
    if (!label) {
        if (engine::Transform* caption = button.transform().Find("Caption")) {
            label = caption->gameObject().GetComponent<ui::Text>();
        }
    }
    if (label) Localise(*label, id);
}

ui::Image* Glyph(const ui::Button& button) {
    // The nested path is tried first. The first object found decides the result, so one without an
    // Image gives null and the second path is not tried.
    for (const char* path : {"Face/Glyph", "Glyph"}) {
        if (engine::Transform* glyph = button.transform().Find(path))
            return glyph->gameObject().GetComponent<ui::Image>();
    }
    return nullptr;
}

}  // namespace content::screens
