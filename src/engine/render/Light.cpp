/*
 * Registers each light on construction, so active() can find the first active one.
 */
#include "engine/render/Light.h"

#include "engine/render/Registry.h"

namespace engine {

Light::Light() { Registry<Light>::Add(this); }

Light* Light::active() { return Registry<Light>::FirstActive(); }

}  // namespace engine
