#pragma once
// The world around the track, for one look: a night sky with a glow low down, a skyline of bars
// that jump with the beat, a grid ground that runs by, the track's neon edges and the lines beside
// it, the far gate, the glow that rises beside the track on a Perfect streak, and the 2D view's
// backdrop and gates. Everything is placed relative to the railway, which carries it along.
//
// The lines and the aura serve every theme set; the sky takes a set's own style, the ground its own
// shader; the skyline, the grid and the gates are the city's, and the other sets build theirs from
// the pieces below.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/run/models/RunLooks.h"
#include "engine/render/Mesh.h"

namespace engine {
class Animator;
class GameObject;
class Material;
class ParticleSystem;
class Renderer;
class Shader;
class Transform;
}  // namespace engine

namespace content::run {

// Where the ground lies below the pads' tops.
inline constexpr float kGroundHeight = -0.36f;
// How far ahead the far things stand: beyond the track's end, never reached.
inline constexpr float kHorizon = 160;
// Where the far gate's arch top rests, ahead of the railway; the presenter moves it from there.
inline constexpr float kGateZ = 48;

// How a set's sky is dressed: how many stars, and the glow low in the sky (its size and height).
struct SkyStyle {
    int stars = 70;
    engine::Vec2 sunSize{95, 60};
    float sunHeight = 8;
    float sunIntensity = 0.75f;
};

engine::GameObject& BuildSky(engine::Transform& parent, const RunLook& look, const SkyStyle& style = {});
// The ground, whose material takes the beat; its renderer goes in `planes`. `spacing` is the world
// distance between its grid lines.
engine::GameObject& BuildGround(engine::Transform& parent, const RunLook& look, std::vector<engine::Renderer*>& planes,
                                float spacing = 3.0f);
// A set's own ground drawn by `shader`, which takes the grid ground's colours and beat.
engine::GameObject& BuildGround(engine::Transform& parent, const RunLook& look, std::vector<engine::Renderer*>& planes,
                                std::shared_ptr<engine::Shader> shader);

// Pieces for a set's own scenery.
// Unlit vertex colours, never fogged: for what stands at or beyond the fog's end.
std::shared_ptr<engine::Material> SkyMaterial();
// Colours each vertex by its local position.
void Tint(engine::Mesh& mesh, const std::function<engine::Color(const engine::Vec3&)>& colour);
// A tube along an arc of radius `radius` in the xy plane, centred on the origin, from angle `from`
// to `to` (radians, counter-clockwise from +x), `thickness` round.
engine::Mesh ArcTube(float radius, float thickness, float from, float to, int segments, int sides);
// The key of a shared mesh baked in a look's colours: looks are told apart by the colours they take.
std::string LookKey(const char* what, const RunLook& look);
// A small repeatable random sequence in [0, 1), for laying scenery out the same way every time.
class Scatter {
public:
    explicit Scatter(unsigned seed) : seed_(seed) {}
    float Next();
    float Between(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    unsigned seed_;
};

}  // namespace content::run

namespace content::run {

// Far scenery that jumps with the beat: `mesh` drawn unfogged under a part "Bars", with the
// animator of skyline group `group` (0 to 2, the further out the stronger), which goes in `beat`.
engine::GameObject& BuildBeatGroup(engine::Transform& parent, std::shared_ptr<engine::Mesh> mesh, int group,
                                   std::vector<engine::Animator*>& beat);
// Motes drifting in a box of `size` about `at` (bubbles, snow, lanterns), riding with the railway:
// soft discs of `colour` or `alt`, `speed` units a second upwards (turn the object over for a
// fall), fading in and out over a life of `life` seconds; `rate` a second.
engine::ParticleSystem& BuildDrift(engine::Transform& parent, const char* name, engine::Vec3 at, engine::Vec3 size,
                                   engine::Color colour, engine::Color alt, float rate, float speed, float life,
                                   engine::Vec2 moteSize);
// Scenery beside the track that passes by: the tile that `tile` builds (laid out from z 0 to
// `period`, clear of the track) repeated over the stretch the camera sees, on a node that the
// railway's travel slides back; drawn with `material` and keyed `key`.
engine::GameObject& BuildWayside(engine::Transform& parent, const std::string& key,
                                 const std::function<engine::Mesh()>& tile, std::shared_ptr<engine::Material> material,
                                 float period);
// A sign on a far gate's arch, which a band of light sweeps across every few seconds.
engine::GameObject& BuildGateSign(engine::Transform& arch, std::shared_ptr<engine::Mesh> mesh, engine::Color colour,
                                  engine::Vec3 at);
// Gives each renderer of a beat group its own music glow towards `glow`; with `swell`, the group
// also swells with loud moments, over the beat's own jump.
void MusicBeat(engine::GameObject& group, engine::Color glow, bool swell = false);
// The frame of a far gate: "Gate3D" at the presenter's rest place, holding the "Arch" that the beat
// scales, which holds a lit "Band" of `band` and its "Glow" of `glow` (both round the arch's top),
// with the "Quan" animator into `beat`. Returns the arch, for a set to hang its own parts on.
engine::Transform& BuildGateFrame(engine::Transform& parent, std::shared_ptr<engine::Mesh> band,
                                  std::shared_ptr<engine::Mesh> glow, const RunLook& look,
                                  std::vector<engine::Animator*>& beat);
// A 2D gate's frame at the presenter's rest place: a lit band and a glow lying around the track.
engine::GameObject& BuildGate2DFrame(engine::Transform& parent, std::shared_ptr<engine::Mesh> band,
                                     std::shared_ptr<engine::Mesh> glow, const RunLook& look);

// The bars on the horizon, in groups that each jump with the beat; their animators go in `beat`.
engine::GameObject& BuildSkyline(engine::Transform& parent, const RunLook& look, std::vector<engine::Animator*>& beat);
// The track's edges and the lanes beside it, whose "Alpha" fades before a portal; into `lines`.
engine::GameObject& BuildTrackLines(engine::Transform& parent, const RunLook& look,
                                    std::vector<engine::Renderer*>& lines);
// The far gate, whose origin is its arch's top; with a "Quan" animator, which goes in `beat`.
engine::GameObject& BuildGate(engine::Transform& parent, const RunLook& look, std::vector<engine::Animator*>& beat);
// The glow beside the track while the Perfect streak lasts.
engine::GameObject& BuildAura(engine::Transform& parent, const RunLook& look);

// The 2D view's backdrop under its floor, seen from above.
engine::GameObject& BuildBackdrop2D(engine::Transform& parent, const RunLook& look);
// A 2D backdrop's node with the track's two edge rails on it, for a set to lay its floor beside.
engine::GameObject& BuildRails2D(engine::Transform& parent, const RunLook& look);
// A gate of the 2D view: a ring lying on the ground around the track.
engine::GameObject& BuildGate2D(engine::Transform& parent, const RunLook& look);

}  // namespace content::run
