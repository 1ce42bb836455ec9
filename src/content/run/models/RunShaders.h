#pragma once
// The run's own shaders, for the two surfaces the built-in ones cannot draw: the sky, which must
// not fade into the fog it stands behind, and the ground, whose grid is laid in world space (so it
// runs by under the moving track) and swells with the beat.

#include <memory>

namespace engine {
class Shader;
}

namespace content::run::shaders {

// Vertex colours times _Color, never fogged.
std::shared_ptr<engine::Shader> Sky();

// _Color (the ground), _RoadColor (under the track), _GridColor, _PulseColor, _Spacing (world units
// between lines), and the beat:
// "Power" brightens the grid (about 0.3 at rest, up to 2 on an accent) and "Quvex" (0 to 1) leans
// its colour towards _PulseColor. Lines fade out towards the track's middle, under the pads.
std::shared_ptr<engine::Shader> Ground();

}  // namespace content::run::shaders
