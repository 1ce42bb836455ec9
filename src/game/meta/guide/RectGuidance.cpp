/*
 * Cuts a rectangular window in a covering material and closes it onto a target image. Init
 * measures the target and the canvas in the canvas's local units, sets the centre once and opens
 * the window wide; Update then eases both half extents towards the target's, writing them to the
 * material as they change. Init must have run with a target first, because until then the target
 * extents are zero.
 */
#include "game/meta/guide/RectGuidance.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Smoothing.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/meta/guide/GuidanceEventPenetrate.h"

namespace {

const char* const kCenter = "_Center";
const char* const kSliderX = "_SliderX";
const char* const kSliderY = "_SliderY";
const char* const kUIRoot = "UIRoot";

engine::ui::Canvas* RootCanvas() {
    engine::GameObject* root = engine::GameObject::Find(kUIRoot);
    return root ? root->GetComponentInChildren<engine::ui::Canvas>() : nullptr;
}

}  // namespace

void RectGuidance::Awake() {
    instance = this;
    if (auto* image = GetComponent<engine::ui::Image>()) material = image->material;
}

engine::Vec2 RectGuidance::WorldToCanvasPos(engine::ui::Canvas* canvas, engine::Vec3 world) {
    // Canvases draw over the screen, so world space is screen pixels.
    engine::Vec2 local{world.x, world.y};
    // With no canvas the point stays in screen pixels, the value local starts with.
    if (canvas) {
        engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas->rectTransform(),
                                                                             {world.x, world.y}, local);
    }
    return local;
}

void RectGuidance::Init(engine::ui::Image* target) {
    this->target = target;
    eventPenetrate = GetComponent<GuidanceEventPenetrate>();
    if (eventPenetrate) eventPenetrate->targetImage = target;
    // A null target has by now reached the penetrate component too, but the window keeps its last
    // shape.
    if (!target) return;
    if (!material) {
        if (auto* image = GetComponent<engine::ui::Image>()) material = image->material;
    }
    engine::ui::Canvas* canvas = RootCanvas();

    corners = target->rectTransform().GetWorldCorners();
    std::array<engine::Vec2, 4> local{};
    // Every corner is converted before measuring, so the half extents come out in canvas units and
    // not in pixels.
    for (size_t i = 0; i < corners.size(); ++i) local[i] = WorldToCanvasPos(canvas, corners[i]);
    targetOffsetX = glm::distance(local[0], local[3]) / 2;
    targetOffsetY = glm::distance(local[0], local[1]) / 2;

    const engine::Vec3 middle{corners[0].x + (corners[3].x - corners[0].x) / 2,
                              corners[0].y + (corners[1].y - corners[0].y) / 2, 0};
    const engine::Vec2 centre = WorldToCanvasPos(canvas, middle);
    if (material) material->SetVector(kCenter, {centre.x, centre.y, 0, 0});

    if (canvas) {
        const auto screen = canvas->rectTransform().GetWorldCorners();
        for (size_t i = 0; i < screen.size(); ++i) {
            const float d = glm::distance(WorldToCanvasPos(canvas, screen[i]), centre);
            // Corners 0 and 2 feed the X extent, 1 and 3 the Y extent, and each keeps its larger
            // distance. In an 800 by 600 canvas with the target in the middle, every corner is 500
            // away, so both extents start at 500 and the whole screen is clear.
            float& offset = i % 2 == 0 ? currentOffsetX : currentOffsetY;
            offset = std::max(offset, d);
        }
    }
    if (material) {
        material->SetFloat(kSliderX, currentOffsetX);
        material->SetFloat(kSliderY, currentOffsetY);
    }
}

void RectGuidance::Update() {
    const float dt = engine::Time::deltaTime();
    const float x = engine::SmoothDamp(currentOffsetX, targetOffsetX, shrinkVelocityX, shrinkTime, dt);
    // The material is written only when the extent has moved, so a settled window costs no more
    // writes.
    if (!engine::Approximately(currentOffsetX, x)) {
        currentOffsetX = x;
        if (material) material->SetFloat(kSliderX, x);
    }
    const float y = engine::SmoothDamp(currentOffsetY, targetOffsetY, shrinkVelocityY, shrinkTime, dt);
    if (!engine::Approximately(currentOffsetY, y)) {
        currentOffsetY = y;
        if (material) material->SetFloat(kSliderY, y);
    }
}
