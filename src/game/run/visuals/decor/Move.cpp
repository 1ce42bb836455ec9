/*
 * Moves the object every frame along dir; ResetPos returns it to its start, and the drift
 * continues from there.
 */
#include "game/run/visuals/decor/Move.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Move::Start() { old = transform().position(); }

void Move::Update() {
    const float length = glm::length(dir);
    // Avoids dividing by zero; (0, 0, 2) becomes (0, 0, 1), so length never affects speed.
    const engine::Vec3 unit = length > 1e-5f ? dir / length : engine::Vec3(0.0f);
    transform().SetPosition(transform().position() + unit * speed * engine::Time::deltaTime());
}

void Move::ResetPos() { transform().SetPosition(old); }
