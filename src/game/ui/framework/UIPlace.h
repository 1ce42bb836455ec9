#pragma once
// Placing UI elements at points: the layout puts a rectangle where its anchors and anchored
// position say every frame, so motion and placement go through the anchored position.

#include "engine/core/Math.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class RectTransform;
}

namespace UIPlace {

// The anchored position that puts the element's pivot on a world point of the UI.
engine::Vec2 AnchoredAt(engine::ui::RectTransform& rect, const engine::Vec3& world);
// Where a point of the level shows on a rectangle: through the world camera to the screen, then
// into the rectangle's local units; false when either step fails.
bool WorldToLocal(const engine::Camera* worldCamera, engine::ui::RectTransform& rect, const engine::Vec3& world,
                  engine::Vec2& local);

}  // namespace UIPlace
