#pragma once
// The round cats that the player steers: one ball of fur that is body and head at once, with a
// face, ears, a tail stub, a coat pattern and one accessory; told apart by colour, pattern and
// accessory.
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

// Spots, stripes and patches lie on the part that turns as the cat rolls; a bib, socks, a mask or
// a star mark stay with the face.
enum class CatPattern { Plain, Spots, Tabby, Tuxedo, Calico, Socks, Mask, Star };

enum class CatAccessory {
    Bell,
    Bow,
    Crown,
    Glasses,
    Scarf,
    TopHat,
    Headphones,
    Flower,
    Bandana,
    Halo,
    StarClip,
    Beanie,
};

struct CatStyle {
    engine::Color fur;
    engine::Color patch;   // the pattern's colour
    engine::Color patch2;  // a second patch colour (calico), and the tip of the tail
    engine::Color inner;   // inside the ears, the nose
    engine::Color blush;
    CatPattern pattern = CatPattern::Spots;
    CatAccessory accessory = CatAccessory::Bell;
    engine::Color accessoryColor;
    engine::Color accessoryTrim;
    // How much the accessory glows of itself, 0 to 1: the prized cats' finery catches the eye.
    float shine = 0;
};

// The cat's face, ears, tail and accessory under `body`; the rolling part of its pattern under
// `roll`, which the run turns about x to show the ball rolling while the face stays upright.
void BuildCat(engine::Transform& body, engine::Transform& roll, const CatStyle& style);

// The wings and halo that show while the cat cannot be hurt, under `parent`.
void BuildWings(engine::Transform& parent);

}  // namespace content::run
