#pragma once
// What the run screens' templates share: a panel's root, labels that follow the text table, and
// small layout pieces.

#include <memory>
#include <string>
#include <string_view>

#include "content/kit/Kit.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
struct Sprite;
}  // namespace engine::ui

namespace content::screens {

// A panel's root: named after its class, covering its parent, holding the panel component.
engine::ui::RectTransform& PanelRoot(engine::Transform* parent, std::string name);
// A child covering its parent; with `active` false it starts switched off.
engine::ui::RectTransform& Area(engine::ui::RectTransform& parent, std::string name, bool active = true);
// An empty child of the size at a point.
engine::ui::RectTransform& Spot(engine::ui::RectTransform& parent, std::string name, engine::Vec2 size,
                                engine::Vec2 at = {0, 0});
// A picture over its rectangle, tinted; touches pass through it.
engine::ui::Image& Picture(engine::ui::RectTransform& rect, std::shared_ptr<engine::ui::Sprite> sprite,
                           engine::Color tint = {1, 1, 1, 1});
// A plain colour over its parent that takes the touches landing on it.
engine::ui::Image& Shade(engine::ui::RectTransform& parent, std::string name, engine::Color color);

// Shows text `id` of the table on the label in the current language each time it is switched on.
void Localise(engine::ui::Text& label, int id);
// A kit label or title showing text `id`; `fallback` is what it reads before the table is in.
kit::Placed<engine::ui::Text> TableLabel(engine::ui::RectTransform& parent, int id, std::string_view fallback,
                                         engine::Vec2 box, float size, engine::Color color = kit::palette::White);
kit::Placed<engine::ui::Text> TableTitle(engine::ui::RectTransform& parent, int id, std::string_view fallback,
                                         engine::Vec2 box, float size);
// The kit button's label (or an icon button's caption) shows text `id`.
void LocaliseButton(const engine::ui::Button& button, int id);
// The picture on an icon button or round button, for a caller that draws its own.
engine::ui::Image* Glyph(const engine::ui::Button& button);
// A kit button, its object switched off.
template <class T>
const kit::Placed<T>& Hidden(const kit::Placed<T>& placed) {
    placed.gameObject().SetActive(false);
    return placed;
}

// Text ids shared by several screens.
namespace text {
inline constexpr int Play = 200;
inline constexpr int Close = 201;
inline constexpr int Ok = 202;
inline constexpr int Yes = 203;
inline constexpr int No = 204;
inline constexpr int Claim = 205;
inline constexpr int Free = 206;
inline constexpr int Continue = 207;
inline constexpr int Next = 208;
}  // namespace text

}  // namespace content::screens
