#pragma once
// The animator controllers of the run's models, built once and shared. Each state named here is
// one the run plays by name; every one of them moves something. States that settle hand over to a
// still state without a clip, so that a level full of resting elements costs nothing to animate.

#include <initializer_list>
#include <memory>
#include <utility>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/tween/AnimationCurve.h"

namespace content::run::motions {

using Controller = std::shared_ptr<const engine::AnimatorController>;

// A curve through (time, value) keys with smooth tangents.
engine::AnimationCurve Smooth(std::initializer_list<std::pair<float, float>> keys);
// Sets "Alpha" on the renderer's own material, and switches the object off while it is clear.
engine::AnimationClip::Setter Alpha();
// Sets "_Intensity" on the renderer's own material (additive glows).
engine::AnimationClip::Setter Intensity();

// Element models ("Idel", "Tile"): a pad's slab, ring and halo (paths "Slab", "Ring", "Halo").
Controller Pad();
// A pick-up's model: it bobs and turns ("Gem"), and pops when taken.
Controller Gem();
// A follow orb, a partner or a portal: a gentle sway ("Idel") and a flash ("Tile") of the node at `path`.
Controller Sway(const char* path);
// The follow-end pad's own marker ("FollowEnd_Normal", "FollowEnd_Out"; path "Beacon").
Controller FollowEnd();
// A hold's own states ("Normal", "Loop", "End"; paths "Glow" and the end mark's "Flash").
Controller Hold();
// The hold points ("Idel", "Tile"; path "Bead").
Controller Bead();

// The role ("Idle", "Jump", "End", "Hold" blended by "Blend"; path "Node").
Controller Role();
// The role's wings ("Normal", "Chibang", "Out"; paths "Wings", "Wings/WingLeft", "Wings/WingRight").
Controller Wings();
// The role's hit ("Hit_1"; path "Stars").
Controller Hit();

// The vehicle's poses ("Shop_3D", "Stand01", "Move01_3D", "Idle01_3D", "Eat_3D", "CoiledEat_3D",
// "CoiledEatEnd_3D", "Transition_Start", "Transition_End"; path "Upright/Pose").
Controller Vehicle();

// The far gate's beat ("Quan"; path "Arch").
Controller Gate();
// A group of skyline towers jumping with the beat ("Quan"; path "Bars"), by how far out it stands.
Controller Skyline(int group);
// A 3D combo text ("Normal", "Perfect", "Great", "Miss"; paths "Perfect", "Great", "Miss", "Count").
Controller Combo();

}  // namespace content::run::motions
