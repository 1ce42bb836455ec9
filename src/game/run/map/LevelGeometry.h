#pragma once
// The sizes that the level maps, the element templates and the role agree on. Lengths are world
// units (the track is 4.5 wide), times seconds. A collider is given by its half extents about its
// object's origin; "reach" along z is a collider's half-depth plus the role's radius, the distance
// ahead of an element's origin at which the role first touches it.
//
// The bake places every landing so that the role's first contact, not the element's origin, falls
// on its note; the templates must therefore give each kind exactly the collider below.

namespace level {

// The role: a sphere, resting 0.25 above the origin of the tile under it.
inline constexpr float kRoleRadius = 0.3f;
inline constexpr float kRoleRestHeight = 0.25f;
// Steering keeps the role's centre within this of the track's middle.
inline constexpr float kSteerLimit = 2.25f;
// In the 2D view the role sits this far behind the railway's origin.
inline constexpr float kRole2DBack = 0.2f;

// The longest update step of the engine: a contact is seen at most one step late.
inline constexpr float kStepSeconds = 0.02f;
// Contacts are placed half a 60 fps frame early, so that a contact seen up to one frame late
// lands within half a frame either side of its note.
inline constexpr float kContactLeadSeconds = 1.0f / 120.0f;

// A half-width that covers the whole steering range: the role cannot pass beside it.
inline constexpr float kFullHalfWidth = kSteerLimit + kRoleRadius;

// Jump pads (`Jump`, `JumpAccent`): a slab centred on the pad's origin. Tall enough that a role
// coming down at the end of any jump (at most 0.54 above its rest height) meets its front face.
inline constexpr float kPadHalfWidth = 0.6f;
inline constexpr float kPadHalfDepth = 0.15f;
inline constexpr float kPadHalfHeight = 0.5f;
inline constexpr float kPadPerfectRange = 0.4f;
inline constexpr float kPadReach = kPadHalfDepth + kRoleRadius;
// The pads that cannot be missed: the start pad, the finish pad, "JumpMax" pads of the portal
// chain and `FollowEnd` pads have the pad's depth and height at full width.
inline constexpr float kWidePadHalfWidth = kFullHalfWidth;

// Hold tiles: the box runs from 0.5 behind the start mark to 0.5 past the end mark (its depth is
// 1 − se.y, se.y being minus the hold's length). The tile, its points and its end pad all catch a
// role whose centre is within kHoldCatch of the hold's x. The end pad, at the end mark, has the
// pad's depth and height and the hold's width.
inline constexpr float kHoldEdgeDepth = 0.5f;
inline constexpr float kHoldCatch = 1.4f;
inline constexpr float kHoldHalfWidth = kHoldCatch - kRoleRadius;
inline constexpr float kHoldReach = kHoldEdgeDepth + kRoleRadius;
inline constexpr float kHoldPointHalfDepth = 0.15f;
inline constexpr float kHoldPerfectRange = 0.5f;

// Follow stretches: the `Follow` tile is wide and long (it is the ground of the whole stretch,
// which stays under kFollowLength); its box runs from kFollowFrontDepth behind its origin to
// kFollowLength ahead. Middle notes (`FollowMid`) are pick-ups on it, not ground.
inline constexpr float kFollowFrontDepth = 0.5f;
inline constexpr float kFollowLength = 100.0f;
inline constexpr float kFollowReach = kFollowFrontDepth + kRoleRadius;
inline constexpr float kFollowPerfectRange = 0.6f;
// Holds and follow tiles are met further from their origin than pads, so their boxes stand taller.
inline constexpr float kTileHalfHeight = 1.0f;

// Pick-ups (`Pickable`, `PickableContinuous`, `FollowMid`) and partners: a box standing on the
// track, its box centred kPickCenterY up, tall enough to be taken by a role at the top of a jump
// (2.25 up) as well as by one rolling.
inline constexpr float kPickHalfWidth = 0.5f;
inline constexpr float kPickHalfDepth = 0.25f;
inline constexpr float kPickHalfHeight = 1.5f;
inline constexpr float kPickCenterY = 1.0f;
inline constexpr float kPickReach = kPickHalfDepth + kRoleRadius;

// The 2D view's ground (`Floor`): full-width segments of this length, from 0.5 behind the origin.
inline constexpr float kFloorFrontDepth = 0.5f;
inline constexpr float kFloorLength = 8.0f;
inline constexpr float kFloorPerfectRange = kFullHalfWidth;

// Portals: the portal's own collider is full width and tall, kPortalHalfDepth deep; its trigger
// points, at x 0, are full width and tall as well. Trigger 1 lies kPortalTriggerOneOffset before
// the portal's origin and trigger 2 (where its jump pad sits, and the point with index 3)
// kPortalTriggerTwoOffset after it; triggers 0 and 3 are placed between the chain neighbours.
inline constexpr float kPortalHalfDepth = 0.25f;
inline constexpr float kPortalHalfHeight = 3.0f;
inline constexpr float kPortalTriggerHalfDepth = 0.1f;
inline constexpr float kPortalTriggerOneOffset = 1.0f;
inline constexpr float kPortalTriggerTwoOffset = 3.0f;
inline constexpr float kPortalReach = kPortalHalfDepth + kRoleRadius;
// Seconds left empty after a portal, for the next elements to pop in.
inline constexpr float kPortalClearSeconds = 0.5f;

// The finish: a full-width, tall gate whose pad lies at its own origin.
inline constexpr float kFinishHalfDepth = kPadHalfDepth;
inline constexpr float kFinishHalfHeight = 4.0f;
inline constexpr float kFinishMinZ = 100.0f;

// `MoveCycle` sweeps between ±kCycleHalfWidth, kCycleRate units sideways per unit of approach.
inline constexpr float kCycleHalfWidth = 1.5f;
inline constexpr float kCycleRate = 0.25f;

// Railway speeds stay below this.
inline constexpr float kMaxSpeed = 50.0f;

// World z of an element whose front, `reach` ahead of its origin, the role should touch at
// `songTime` when the railway started `delay` seconds before the song at `speed` (one speed
// throughout; after a portal the bake works piecewise).
constexpr float ContactZ(float speed, float delay, float songTime, float reach) {
    return speed * (delay + songTime - kContactLeadSeconds) + reach;
}

}  // namespace level
