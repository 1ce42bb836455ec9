#include "game/run/visuals/decor/LookAtCamera.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void LookAtCamera::OnWillRenderObject(engine::Camera& /*camera*/) {
    // Every camera sees the object turned to the main one, so that a mirror shows the same face.
    if (engine::Camera* main = engine::Camera::main()) {
        transform().LookAt(main->transform().position(), engine::Vec3(0.0f, 1.0f, 0.0f));
    }
}
