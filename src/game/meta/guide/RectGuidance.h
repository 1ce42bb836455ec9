#pragma once
// The rectangle highlight: a full-screen cover whose material leaves a rectangular window clear
// over one target image. The window starts beyond the screen's corners and shrinks smoothly onto
// the target; with a GuidanceEventPenetrate beside it, touches inside the target pass the cover.
//
// Material: "_Center" (centre x, centre y, 0, 0), "_SliderX" and "_SliderY" the window's half
// extents, all in local units of the UI root's canvas.

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
}
namespace engine::ui {
class Canvas;
class Image;
}  // namespace engine::ui
class GuidanceEventPenetrate;

class RectGuidance : public engine::Component {
public:
    // The highlight made last.
    static inline engine::Ref<RectGuidance> instance;

    engine::Ref<engine::ui::Image> target;
    // World corners: lower left, upper left, upper right, lower right.
    std::array<engine::Vec3, 4> corners{};
    engine::Vec4 center{0.0f};
    // Half width and half height of the target in canvas units.
    float targetOffsetX = 0;
    float targetOffsetY = 0;
    std::shared_ptr<engine::Material> material;
    // The window's current half extents.
    float currentOffsetX = 0;
    float currentOffsetY = 0;
    // Seconds.
    float shrinkTime = 0.5f;
    engine::Ref<GuidanceEventPenetrate> eventPenetrate;
    float shrinkVelocityX = 0;
    float shrinkVelocityY = 0;

    void Init(engine::ui::Image* target);
    // A screen point as a local point of the canvas's rectangle.
    static engine::Vec2 WorldToCanvasPos(engine::ui::Canvas* canvas, engine::Vec3 world);

protected:
    void Awake() override;
    void Update() override;
};
