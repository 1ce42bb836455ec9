#pragma once
// The theme sets, carried on the railway: each has its presenter and, for each of its two looks, the
// 3D view's world (sky, scenery, gate, lines, combo texts, Perfect aura), the 2D view's backdrop and
// gate, the ground both views share, and the level's 3D title.
//
// A look's objects sit under "Look0" / "Look1" and, inside them, under "View3D" / "View2D", so that
// switching the look and switching the view never fight over one object. One builder lays out every
// set; a set brings its own world: what stands around the track, its gates and its 2D backdrop.

#include <vector>

#include "content/run/models/RunLooks.h"

namespace engine {
class Animator;
class GameObject;
class Renderer;
class Transform;
}  // namespace engine
class ThemeController;
class ThemeData;

namespace content::run {

// The pieces of a theme set that make it its own world, each built once per look.
struct ThemeWorld {
    // The 3D view's sky and everything beside and beyond the track; whatever jumps with a landing
    // puts its animator (state "Quan") into `beat`.
    void (*scenery)(engine::Transform& view3D, const RunLook& look, std::vector<engine::Animator*>& beat);
    // The far gate announcing a portal: origin at its arch's top, a child "Arch" that the beat
    // scales, holding a "Glow" whose "_Intensity" flares; its "Quan" animator goes into `beat`.
    engine::GameObject& (*gate)(engine::Transform& view3D, const RunLook& look, std::vector<engine::Animator*>& beat);
    // What lies beside the 2D view's floor, seen from above.
    void (*backdrop2D)(engine::Transform& view2D, const RunLook& look);
    // A gate of the 2D view, lying on the ground around the track.
    engine::GameObject& (*gate2D)(engine::Transform& view2D, const RunLook& look);
    // World units between the ground's grid lines.
    float gridSpacing = 3;
    // The set's own ground under both views, its renderer into `planes`; the grid when there is none.
    engine::GameObject& (*ground)(engine::Transform& look, const RunLook& style,
                                  std::vector<engine::Renderer*>& planes) = nullptr;
};

// Theme set `set` (0-based: SceneIndex - 1) under the railway, registered with `data` in order.
// Only the first set starts active; the level's set-up activates the one it plays in.
ThemeController& BuildThemeSet(engine::Transform& railway, ThemeData& data, int set, const ThemeWorld& world);

// The four sets: a neon city at night, a coral reef under water, a frozen lake under the stars,
// and a canyon of lanterns at sunset.
ThemeController& BuildThemeSetOne(engine::Transform& railway, ThemeData& data);
ThemeController& BuildThemeSetTwo(engine::Transform& railway, ThemeData& data);
ThemeController& BuildThemeSetThree(engine::Transform& railway, ThemeData& data);
ThemeController& BuildThemeSetFour(engine::Transform& railway, ThemeData& data);

}  // namespace content::run
