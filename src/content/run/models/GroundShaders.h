#pragma once
// The grounds of the theme sets beyond the city's grid. Each takes the same properties as the grid
// ground, so the run's beat drives them all alike: _Color (the ground), _RoadColor (the band under
// the track), _GridColor (the pattern's light), _PulseColor (what the pattern leans to on a beat),
// "Power" (about 0.3 at rest, up to 2 on an accent) and "Quvex" (0 to 1). Their patterns are laid in
// world space, so they run by under the moving track, and stay faint on the road under the pads.

#include <memory>

namespace engine {
class Shader;
}

namespace content::run::shaders {

// Sea-bed sand in ripples across the track, crossed by moving bands of light from the surface.
std::shared_ptr<engine::Shader> SandGround();

// Smooth ice that mirrors "_ReflectTex" (a half-size picture of the scene reflected in it, sampled
// at the screen position) tinted by _ReflectColor, strongest at a glancing look and fading out
// over _FadeRange (world units from the camera), with a few cracks.
std::shared_ptr<engine::Shader> IceGround();

// Warm dunes, banded like the canyon's rock, their crests lit and their lee sides in shadow.
std::shared_ptr<engine::Shader> DuneGround();

}  // namespace content::run::shaders
