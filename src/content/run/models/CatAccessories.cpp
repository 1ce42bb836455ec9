// The one accessory each cat wears, in the cat's own space (facing -z, kCatRadius round): worn on
// the head, the face or the neck where the chase camera sees it.

#include <cmath>
#include <vector>

#include "content/run/models/CatShapes.h"
#include "engine/render/Shapes.h"

namespace content::run::cat {

namespace shapes = engine::shapes;
using engine::Mat4;
using engine::Mesh;

namespace {

// Where the neck would be: the ring round the ball just under the chin.
constexpr float kNeckY = -0.22f;
// The radius of the ball's level slice at kNeckY, by Pythagoras, so rings of this size placed
// there follow the surface. kCatRadius must be larger than 0.22, or the root has no positive
// value.
const float kNeckRadius = std::sqrt(kCatRadius * kCatRadius - kNeckY * kNeckY);

void Bell(Assembly& a, const CatStyle& s) {
    // A ribbon bow under the chin with a bell hanging from its knot.
    for (float side : {-1.0f, 1.0f}) {
        a.Add(Ball(), s.accessoryTrim,
              Place(OnBody(side * 0.075f, -0.215f, 0.01f), Vec3(0, 0, side * 18), Vec3(0.07f, 0.045f, 0.035f)));
    }
    a.Add(Ball(), s.accessoryTrim, Place(OnBody(0, -0.215f, 0.0f), kNoTurn, Vec3(0.03f)));
    // The negative sink pushes the bell's centre 0.035 out from the surface, while the bow's loops
    // are pulled 0.01 in, so the bell hangs in front of the bow.
    const Mat4 bell = Place(OnBody(0, -0.285f, -0.035f), kNoTurn, Vec3(0.058f));
    a.Add(Ball(), s.accessoryColor, bell);
    // Built once and kept, which works because the shape takes nothing from the style; colour and
    // placement are given on each call.
    static const Mesh slot = shapes::Box(Vec3(1.1f, 0.18f, 0.4f));
    // Placed in the bell's own space, where the ball has radius 1 and everything shrinks by 0.058:
    // the slot comes out 1.1 * 0.058, about 0.064, wide on a bell 0.116 across. Moving or resizing
    // the bell carries the slot along.
    a.Add(slot, Color::Hex(0x8a5a10), bell * Place(Vec3(0, -0.35f, -0.78f)));
}

void Bow(Assembly& a, const CatStyle& s) {
    // The side mirrors both offset and tilt about x = 0.2, so the two loops fan out from one knot.
    for (float side : {-1.0f, 1.0f}) {
        a.Add(Ball(), s.accessoryColor,
              Place(Vec3(0.2f + side * 0.08f, 0.36f, -0.12f), Vec3(0, 0, side * 20), Vec3(0.085f, 0.06f, 0.04f)));
    }
    a.Add(Ball(), s.accessoryTrim, Place(Vec3(0.2f, 0.36f, -0.13f), kNoTurn, Vec3(0.035f)));
}

void Crown(Assembly& a, const CatStyle& s) {
    // A band with five points between the ears, each point tipped with a pearl, a gem in front.
    const Mat4 at = Place(Vec3(0, 0.41f, 0.0f), Vec3(-10, 0, 0), Vec3(1.25f));
    // All parts hang off `at`, which dips the front and enlarges by 1.25, so the band's 0.14
    // becomes a radius of 0.175. The measures below are before that scaling.
    a.Add(shapes::Cylinder(0.14f, 0.07f, 20), s.accessoryColor, at);
    a.Add(shapes::Torus(0.14f, 0.014f, 20, 6), s.accessoryColor, at * Place(Vec3(0, -0.035f, 0)));
    static const Mesh point = shapes::Cone(0.045f, 0.1f, 8);
    for (int i = 0; i < 5; ++i) {
        // Starting at -90 degrees puts point 0 at x = 0, z = -0.125, straight at the front; the
        // others follow in steps of 72 degrees.
        const float angle = static_cast<float>(i) * 2 * kPi / 5 - kPi / 2;
        const Vec3 p(std::cos(angle) * 0.125f, 0.08f, std::sin(angle) * 0.125f);
        a.Add(point, s.accessoryColor, at * Place(p));
        a.Add(Ball(), Color::Hex(0xfff6ea), at * Place(p + Vec3(0, 0.055f, 0), kNoTurn, Vec3(0.02f)));
    }
    a.Add(Ball(), s.accessoryTrim, at * Place(Vec3(0, 0.0f, -0.14f), kNoTurn, Vec3(0.035f, 0.035f, 0.02f)));
    for (float side : {-1.0f, 1.0f}) {
        // 0.9 radians, about 52 degrees, to either side of the front gem: these two land at x =
        // -0.11 and 0.11, z = -0.087, on the band's own radius.
        const float angle = -kPi / 2 + side * 0.9f;
        a.Add(Ball(), Color::Hex(0x27d9ec),
              at * Place(Vec3(std::cos(angle) * 0.14f, 0, std::sin(angle) * 0.14f), kNoTurn, Vec3(0.022f)));
    }
}

void Glasses(Assembly& a, const CatStyle& s) {
    static const Mesh rim = shapes::Torus(0.075f, 0.014f, 24, 6);
    // The lens radius lies between the rim's inner edge, 0.061, and its outer edge, 0.089, so the
    // border of the glass ends inside the rim's tube.
    static const Mesh lens = shapes::Cylinder(0.07f, 0.006f, 20);
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 at = OnBody(side * 0.15f, 0.05f, -0.035f);
        // Rings and discs are made lying flat round the y axis; a quarter turn about x stands them
        // up to face forwards.
        a.Add(rim, s.accessoryColor, Place(at, Vec3(90, 0, 0)));
        // +z leads into the head, so the glass sits 0.012 behind the middle of the rim.
        a.Add(lens, Color::Hex(0xcfefff), Place(at + Vec3(0, 0, 0.012f), Vec3(90, 0, 0)));
    }
    a.Add(shapes::Box(Vec3(0.08f, 0.016f, 0.016f)), s.accessoryColor, Place(OnBody(0, 0.07f, -0.03f), kNoTurn));
}

void Scarf(Assembly& a, const CatStyle& s) {
    // A thick knitted ring round the neck, striped, with one end hanging over the chest.
    a.Add(shapes::Torus(kNeckRadius - 0.01f, 0.065f, 32, 10), s.accessoryColor, Place(Vec3(0, kNeckY, 0)));
    for (int i = 0; i < 10; ++i) {
        // Each stripe turns by minus its angle, because a positive turn about y swings x towards
        // -z. This keeps the stripe's x radius along the spoke: stripe 1 sits at 36 degrees and
        // turns by -36, with 57.3 as degrees per radian.
        const float angle = static_cast<float>(i) * 2 * kPi / 10;
        a.Add(Ball(), s.accessoryTrim,
              Place(Vec3(std::cos(angle) * kNeckRadius, kNeckY, std::sin(angle) * kNeckRadius),
                    Vec3(0, -angle * 57.3f, 0), Vec3(0.025f, 0.068f, 0.03f)));
    }
    const Mat4 end = Place(Vec3(0.17f, kNeckY - 0.14f, -0.31f), Vec3(-18, 0, 10));
    a.Add(shapes::RoundedBox(Vec3(0.11f, 0.2f, 0.05f), 0.025f), s.accessoryColor, end);
    // 0.002 larger than the hanging end in width and depth, so its faces stand 0.001 proud and do
    // not flicker against the cloth. Going through `end` gives it the same tilt.
    a.Add(shapes::Box(Vec3(0.112f, 0.03f, 0.052f)), s.accessoryTrim, end * Place(Vec3(0, -0.05f, 0)));
}

void TopHat(Assembly& a, const CatStyle& s) {
    const Mat4 at = Place(Vec3(0.04f, 0.4f, 0.02f), Vec3(-8, 0, -10));
    a.Add(shapes::Cylinder(0.2f, 0.025f, 24), s.accessoryColor, at);
    // Raised by half its height, so the tube stands on the brim's middle instead of passing
    // through it.
    a.Add(shapes::Cylinder(0.13f, 0.22f, 24), s.accessoryColor, at * Place(Vec3(0, 0.11f, 0)));
    a.Add(shapes::Cylinder(0.133f, 0.045f, 24), s.accessoryTrim, at * Place(Vec3(0, 0.045f, 0)));
    // The pearl's centre is 0.134 from the hat's axis, just past the ribbon's 0.133, so about half
    // of it shows.
    a.Add(Ball(), Color::Hex(0xfff6ea), at * Place(Vec3(0.06f, 0.05f, -0.12f), kNoTurn, Vec3(0.025f)));
}

void Headphones(Assembly& a, const CatStyle& s) {
    // The band arches over the head behind the ears; a cup sits on each side.
    const Mesh band = shapes::Extrude(ArcStroke(0.455f, 0.05f, 0.12f, kPi - 0.12f, 20), 0.07f);
    a.Add(band, s.accessoryColor, Place(Vec3(0, 0, 0.12f)));
    static const Mesh cup = shapes::Cylinder(0.11f, 0.09f, 20);
    static const Mesh cushion = shapes::Torus(0.085f, 0.025f, 20, 6);
    for (float side : {-1.0f, 1.0f}) {
        const Mat4 at = Place(Vec3(side * 0.42f, 0.05f, 0.05f), Vec3(0, 0, 90));
        a.Add(cup, s.accessoryColor, at);
        // The quarter turn about z points local +y to -x, so side * 0.05 leads inwards on both
        // sides: for side 1 the cushion moves from x = 0.42 to 0.37, and the disc below, with the
        // opposite sign, to 0.47.
        a.Add(cushion, s.accessoryTrim, at * Place(Vec3(0, side * 0.05f, 0)));
        a.Add(Ball(), s.accessoryTrim, at * Place(Vec3(0, -side * 0.05f, 0), kNoTurn, Vec3(0.05f, 0.01f, 0.05f)));
    }
}

void Flower(Assembly& a, const CatStyle& s) {
    // Five petals round a golden heart, tucked behind the left ear, with a leaf.
    const Vec3 at = OnBody(-0.22f, 0.3f, -0.03f);
    // The ball is centred on the origin, so a point on its surface also serves as the outward
    // direction there.
    const engine::Quat turn = Facing(at);
    for (int i = 0; i < 5; ++i) {
        const float angle = static_cast<float>(i) * 2 * kPi / 5;
        // Petals lie in the flower's own x-y plane, each turned so that its long radius, 0.055,
        // runs along the spoke. The inner tip ends 0.005 from the middle, covered by the heart.
        const Vec3 petal(std::cos(angle) * 0.06f, std::sin(angle) * 0.06f, 0);
        a.Add(Ball(), s.accessoryColor,
              Place(at, turn) * Place(petal, Vec3(0, 0, angle * 57.3f), Vec3(0.055f, 0.04f, 0.02f)));
    }
    // Outwards is -z in this space: the heart rises 0.012 above the petals' plane, and the leaf's
    // +0.01 tucks it behind them.
    a.Add(Ball(), s.accessoryTrim, Place(at, turn) * Place(Vec3(0, 0, -0.012f), kNoTurn, Vec3(0.035f, 0.035f, 0.02f)));
    a.Add(Ball(), Color::Hex(0x4be39a),
          Place(at, turn) * Place(Vec3(0.08f, -0.07f, 0.01f), Vec3(0, 0, 40), Vec3(0.06f, 0.025f, 0.012f)));
}

void Bandana(Assembly& a, const CatStyle& s) {
    // A kerchief knotted round the neck, its point over the chest, dotted.
    a.Add(shapes::Torus(kNeckRadius - 0.015f, 0.03f, 32, 6), s.accessoryColor, Place(Vec3(0, kNeckY + 0.02f, 0)));
    const std::vector<Vec2> outline = {{-0.2f, 0.06f}, {0.2f, 0.06f}, {0.0f, -0.17f}};
    // The tilt swings the lower tip towards +z by 0.17 * sin(25), about 0.07, so the cloth follows
    // the ball as it curves away below.
    const Mat4 at = Place(OnBody(0, kNeckY - 0.02f, -0.01f), Vec3(-25, 0, 0));
    a.Add(shapes::Extrude(outline, 0.03f), s.accessoryColor, at);
    for (Vec2 dot : {Vec2(-0.09f, 0.02f), Vec2(0.09f, 0.02f), Vec2(0.0f, -0.01f), Vec2(0.0f, -0.1f)}) {
        // A dot spans z from -0.023 to -0.011, across the cloth's front face at -0.015, so it is
        // partly sunk and leaves no gap.
        a.Add(Ball(), s.accessoryTrim, at * Place(Vec3(dot, -0.017f), kNoTurn, Vec3(0.018f, 0.018f, 0.006f)));
    }
}

void Halo(Assembly& a, const CatStyle& s) {
    // The tilt lowers the front of the ring by 0.17 * sin(15), about 0.044, and raises the back by
    // as much.
    a.Add(shapes::Torus(0.17f, 0.028f, 28, 8), s.accessoryColor, Place(Vec3(0, 0.6f, 0.02f), Vec3(-15, 0, 0)));
    // Two small sparkles hanging beside it.
    static const Mesh star = shapes::Extrude(shapes::StarOutline(4, 0.045f, 0.015f), 0.015f);
    for (float side : {-1.0f, 1.0f})
        a.Add(star, s.accessoryTrim, Place(Vec3(side * 0.26f, 0.56f, -0.05f), Vec3(0, 0, side * 12)));
}

void StarClip(Assembly& a, const CatStyle& s) {
    static const Mesh star = shapes::Extrude(shapes::StarOutline(5, 0.09f, 0.042f), 0.035f);
    const Vec3 at = OnBody(0.21f, 0.3f, -0.03f);
    // The right-hand turn applies first: the star spins 0.25 radians, about 14 degrees, in its own
    // plane and then turns to face outwards. Swapped, the spin would go round the cat's z axis and
    // the star would no longer lie along the surface.
    a.Add(star, s.accessoryColor, Place(at, Facing(at) * glm::angleAxis(0.25f, Vec3(0, 0, 1))));
    // The offset is turned as well, so the ball moves out along the star's own facing, not along
    // the cat's -z.
    a.Add(Ball(), s.accessoryTrim, Place(at + Facing(at) * Vec3(0, 0, -0.02f), kNoTurn, Vec3(0.025f)));
}

void Beanie(Assembly& a, const CatStyle& s) {
    // A knitted cap pulled over the crown, its ears poking out, and a pompom.
    a.Add(Ball(), s.accessoryColor, Place(Vec3(0, 0.33f, 0.03f), Vec3(-8, 0, 0), Vec3(0.27f, 0.16f, 0.27f)));
    // The rim reaches 0.25 + 0.04 = 0.29 from its middle, past the cap's 0.27, so it stands out as
    // a fold.
    a.Add(shapes::Torus(0.25f, 0.04f, 28, 8), s.accessoryTrim, Place(Vec3(0, 0.3f, 0.02f), Vec3(-8, 0, 0)));
    a.Add(Ball(), s.accessoryTrim, Place(Vec3(0, 0.5f, 0.0f), kNoTurn, Vec3(0.07f)));
}

}  // namespace

// Runs the one builder that matches the style and hands over what it gathered as a single mesh.
// The switch has no default, so a new kind without a case adds no parts, and compilers that check
// enum switches can point out the gap.
Mesh AccessoryMesh(const CatStyle& style) {
    Assembly a;
    switch (style.accessory) {
        case CatAccessory::Bell: Bell(a, style); break;
        case CatAccessory::Bow: Bow(a, style); break;
        case CatAccessory::Crown: Crown(a, style); break;
        case CatAccessory::Glasses: Glasses(a, style); break;
        case CatAccessory::Scarf: Scarf(a, style); break;
        case CatAccessory::TopHat: TopHat(a, style); break;
        case CatAccessory::Headphones: Headphones(a, style); break;
        case CatAccessory::Flower: Flower(a, style); break;
        case CatAccessory::Bandana: Bandana(a, style); break;
        case CatAccessory::Halo: Halo(a, style); break;
        case CatAccessory::StarClip: StarClip(a, style); break;
        case CatAccessory::Beanie: Beanie(a, style); break;
    }
    return a.Take();
}

}  // namespace content::run::cat
