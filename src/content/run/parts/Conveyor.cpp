/*
 * Sets the local z from the parent's world z every late update, and leaves the object alone
 * without a parent or with a period of zero or less.
 */
#include "content/run/parts/Conveyor.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace content::run {

void Conveyor::LateUpdate() {
    const engine::Transform* parent = transform().parent();
    if (!parent || period <= 0) return;
    const float travelled = parent->position().z;
    engine::Vec3 at = transform().localPosition();
    // floor keeps the remainder between 0 and the period for negative travel too: with a period of
    // 30, travel 65 gives -5 and travel -5 gives -25.
    at.z = -(travelled - std::floor(travelled / period) * period);
    transform().SetLocalPosition(at);
}

}  // namespace content::run
