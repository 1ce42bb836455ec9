/*
 * Keeps the body registered with the trigger world only while it is enabled.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/TriggerWorld.h"

namespace engine {

void Rigidbody::OnEnable() { TriggerWorld::Get().Add(*this); }

void Rigidbody::OnDisable() { TriggerWorld::Get().Remove(*this); }

}  // namespace engine
