#pragma once
// Shaders for the scene decorations: a shine band that sweeps across a UI image or a mesh, a glow
// that follows the music, a floor that shows a mirror texture, and a bench of numbered slots.

#include <memory>

namespace engine {
class Shader;
}

namespace content::run::shaders {

// A bright band across the picture: "_Percent" (0 .. 1 sweeps it from the left edge past the right),
// "_Angle" (degrees from vertical), "_Width" (screen pixels), "_ShineColor" (its alpha is the
// strength). Draws the graphic or mesh as it is (_MainTex times the vertex colour and _Color; set
// _AlphaMask 1 for text, whose texture is coverage only) and adds the band where it is opaque.
std::shared_ptr<engine::Shader> Shine();

// Vertex colours times _Color, unfogged like the sky, brightened by "_Emission" and leaning by
// "_Blend" (0 .. 1) towards _GlowColor: the music drives both.
std::shared_ptr<engine::Shader> MusicGlow();

// A floor that shows "_ReflectTex" (a half-size picture of the scene mirrored in it, sampled at the
// screen position) over _Color, tinted by _ReflectColor and fading with distance from the camera
// between _FadeRange.x and .y world units.
std::shared_ptr<engine::Shader> MirrorFloor();

// Ten slots "C1" .. "C10" (0 .. 1 while each runs) as rings that grow out of the middle, and "Eat"
// (1 while any runs) warming the base colour.
std::shared_ptr<engine::Shader> SlotBench();

}  // namespace content::run::shaders
