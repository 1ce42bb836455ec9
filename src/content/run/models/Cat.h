#pragma once
// The round cats that the player steers: one ball of fur that is body and head at once, with a
// face, ears, a tail stub and one accessory; told apart by colour, pattern and accessory.
//
// Built facing -z (towards the chase camera), centred on the origin, kCatRadius round.

#include "engine/core/Math.h"
#include "game/run/map/LevelGeometry.h"

namespace engine {
class Transform;
}

namespace content::run {

inline constexpr float kCatRadius = 0.42f;
// The role stands its rest height above the ground; the cat is rounder than that, so it is lifted
// to sit on the ground rather than in it.
inline constexpr float kCatLift = kCatRadius - level::kRoleRestHeight;

enum class CatAccessory { Bell, Bow, Crown };

struct CatStyle {
    engine::Color fur;
    engine::Color patch;  // the spots on the flanks, which turn as the cat rolls
    engine::Color inner;  // inside the ears, the nose
    engine::Color blush;
    CatAccessory accessory = CatAccessory::Bell;
    engine::Color accessoryColor;
    engine::Color accessoryTrim;
};

// The cat's face, ears, tail and accessory under `body`; its flank spots under `roll`, which the
// run turns about x to show the ball rolling while the face stays upright.
void BuildCat(engine::Transform& body, engine::Transform& roll, const CatStyle& style);

// The wings and halo that show while the cat cannot be hurt, under `parent`.
void BuildWings(engine::Transform& parent);

}  // namespace content::run
