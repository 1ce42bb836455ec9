#include "engine/render/RenderSettings.h"

namespace engine {

Color RenderSettings::ambientSky;
Color RenderSettings::ambientGround;
Color RenderSettings::fogColor;
float RenderSettings::fogStart;
float RenderSettings::fogEnd;
Vec3 RenderSettings::defaultLightDirection;
Color RenderSettings::defaultLightColor;

namespace {
struct Defaults {
    Defaults() { RenderSettings::Reset(); }
} defaults;
}  // namespace

void RenderSettings::Reset() {
    ambientSky = {0.50f, 0.46f, 0.66f, 1};
    ambientGround = {0.24f, 0.18f, 0.34f, 1};
    fogColor = {0, 0, 0, 0};
    fogStart = 0;
    fogEnd = 0;
    // From above, behind and left of a camera that looks along +z.
    defaultLightDirection = glm::normalize(Vec3(0.35f, -0.85f, 0.45f));
    defaultLightColor = {0.78f, 0.76f, 0.72f, 1};
}

}  // namespace engine
