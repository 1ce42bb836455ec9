/*
 * Builds the common objects of the launch scene under a parent the caller passes. Shade is an Area
 * with an image on it, so it stretches with its parent, while Picture has a fixed size and
 * position.
 */
#include "content/startup/Pieces.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/data/LanguageController.h"

namespace content::startup {

namespace ui = engine::ui;

ui::RectTransform& Area(ui::RectTransform& parent, std::string name) {
    auto& rect = ui::RectTransform::Create(std::move(name), &parent);
    rect.Stretch();
    return rect;
}

ui::Image& Shade(ui::RectTransform& parent, std::string name, engine::Color color) {
    auto& image = Area(parent, std::move(name)).gameObject().AddComponent<ui::Image>();
    image.color = color;
    image.raycastTarget = true;
    return image;
}

ui::Image& Picture(ui::RectTransform& parent, std::string name, std::shared_ptr<ui::Sprite> sprite, float size,
                   engine::Vec2 at, engine::Color tint) {
    // Read before the sprite is moved into the image below; the pointer is dereferenced unchecked,
    // so it must not be null.
    const engine::Vec2 native = sprite->size();
    auto& rect = ui::RectTransform::Create(std::move(name), &parent);
    // The height follows the sprite's proportions: size 150 with a 300 by 30 sprite gives 15. A
    // sprite without width becomes a square instead of dividing by zero.
    rect.SetSizeDelta({size, native.x > 0 ? size * native.y / native.x : size});
    rect.SetAnchoredPosition(at);
    auto& image = rect.gameObject().AddComponent<ui::Image>();
    image.sprite = std::move(sprite);
    image.color = tint;
    image.raycastTarget = false;
    return image;
}

void Localised(ui::Text& label, int id) {
    auto& controller = label.gameObject().AddComponent<LanguageController>();
    controller.textID = id;
    controller.text = &label;
}

}  // namespace content::startup
