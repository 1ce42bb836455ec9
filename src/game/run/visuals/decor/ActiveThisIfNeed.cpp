/*
 * Polls the target each frame, hiding the renderer at once but showing it through a routine that
 * waits for the frame's end.
 */
#include "game/run/visuals/decor/ActiveThisIfNeed.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

void ActiveThisIfNeed::Update() {
    if (!target || !render) return;
    const engine::Vec3 p = target->transform().localPosition();
    // Compares the squared length, so the tolerance is 0.00001 units.
    if (glm::dot(p, p) < 1e-10f) {
        if (!render->enabled()) StartRoutine(ShowAtEndOfFrame());
    } else if (render->enabled()) {
        render->SetEnabled(false);
    }
}

engine::Routine ActiveThisIfNeed::ShowAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    // Checked again because the renderer may have gone or been enabled during the wait.
    if (render && !render->enabled()) render->SetEnabled(true);
}
