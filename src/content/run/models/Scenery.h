#pragma once
// The world around the track, for one look: a night sky with a glow low down, a skyline of bars
// that jump with the beat, a grid ground that runs by, the track's neon edges and the lines beside
// it, the far gate, the glow that rises beside the track on a Perfect streak, and the 2D view's
// backdrop and gates. Everything is placed relative to the railway, which carries it along.

#include <vector>

#include "content/run/models/RunLooks.h"

namespace engine {
class Animator;
class GameObject;
class Renderer;
class Transform;
}  // namespace engine

namespace content::run {

// Where the ground lies below the pads' tops.
inline constexpr float kGroundHeight = -0.36f;

engine::GameObject& BuildSky(engine::Transform& parent, const RunLook& look);
// The bars on the horizon, in groups that each jump with the beat; their animators go in `beat`.
engine::GameObject& BuildSkyline(engine::Transform& parent, const RunLook& look, std::vector<engine::Animator*>& beat);
// The ground, whose material takes the beat; its renderer goes in `planes`.
engine::GameObject& BuildGround(engine::Transform& parent, const RunLook& look, std::vector<engine::Renderer*>& planes);
// The track's edges and the lanes beside it, whose "Alpha" fades before a portal; into `lines`.
engine::GameObject& BuildTrackLines(engine::Transform& parent, const RunLook& look,
                                    std::vector<engine::Renderer*>& lines);
// The far gate, whose origin is its arch's top; with a "Quan" animator, which goes in `beat`.
engine::GameObject& BuildGate(engine::Transform& parent, const RunLook& look, std::vector<engine::Animator*>& beat);
// The glow beside the track while the Perfect streak lasts.
engine::GameObject& BuildAura(engine::Transform& parent, const RunLook& look);

// The 2D view's backdrop under its floor, seen from above.
engine::GameObject& BuildBackdrop2D(engine::Transform& parent, const RunLook& look);
// A gate of the 2D view: a ring lying on the ground around the track.
engine::GameObject& BuildGate2D(engine::Transform& parent, const RunLook& look);

}  // namespace content::run
