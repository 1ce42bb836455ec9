/*
 * Builds the flat marks that lie on a floor, picked by the number of the theme set.
 * BuildFloorPattern chooses one of three mesh builders, hands it to SharedMesh under a key and
 * attaches the result to the floor as a single part. Each builder walks along the floor in z,
 * takes its varied sizes and places from a Scatter with a constant of its own, and merges its
 * pieces into one mesh just above the surface.
 */
#include "content/run/models/FloorPatterns.h"

#include <cmath>
#include <string>

#include "content/run/models/Scenery.h"
#include "content/run/models/Shared.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"

namespace content::run {

namespace shapes = engine::shapes;
using engine::Mesh;

namespace {

// Just over the floor's top, under its dashes.
constexpr float kMarkHeight = 0.012f;

// A flat strip from `from` to `to` on the floor, `thickness` wide.
void Stroke(Mesh& out, Vec2 from, Vec2 to, float thickness, Color colour) {
    // The points are floor coordinates, so their y becomes z. The quad is tipped 90 degrees to lie
    // flat, then turned by the negated angle, because a positive turn about y carries +x towards
    // -z. A stroke along (1, 1) has an angle of 45 degrees and is turned by -45.
    const Vec2 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length < 1e-4f) return;
    Mesh seg = shapes::Quad(Vec2(length, thickness));
    seg.SetColor(colour);
    const Vec2 mid = (from + to) * 0.5f;
    out.Append(seg, Place(Vec3(mid.x, kMarkHeight, mid.y), Vec3(90, -std::atan2(d.y, d.x) * 57.29578f, 0)));
}

// Sand ripples bowing across the floor, and a few shells.
Mesh Ripples(const RunLook& look, float width, float length) {
    Mesh out;
    Scatter next(101);
    const Color line = Lerp(look.wide, kit::palette::Cream, 0.5f).WithAlpha(0.22f);
    const float half = width * 0.5f - 0.2f;
    for (float z = 0.5f; z < length; z += next.Between(1.1f, 1.6f)) {
        constexpr int kSteps = 14;
        for (int s = 0; s < kSteps; ++s) {
            const float x0 = -half + 2 * half * static_cast<float>(s) / kSteps;
            const float x1 = -half + 2 * half * static_cast<float>(s + 1) / kSteps;
            // Neighbouring strips use the same formula at their shared x, so the line has no
            // breaks. Rows are at least 1.1 apart and swing by 0.25 each way, which keeps 0.6
            // between them.
            Stroke(out, Vec2(x0, z + std::sin(x0 * 1.3f + z) * 0.25f), Vec2(x1, z + std::sin(x1 * 1.3f + z) * 0.25f),
                   0.07f, line);
        }
    }
    for (int i = 0; i < 3; ++i) {
        Mesh shell = shapes::Ring(0.05f, 0.14f, 10);
        shell.SetColor(kit::palette::Cream.WithAlpha(0.25f));
        out.Append(shell, Place(Vec3(next.Between(-half, half), kMarkHeight, next.Between(0, length)), Vec3(0.0f)));
    }
    return out;
}

// Cracks wandering through the ice, and pale streaks of frost across it.
Mesh Cracks(const RunLook& look, float width, float length) {
    Mesh out;
    Scatter next(103);
    const float half = width * 0.5f - 0.2f;
    for (float z = 0; z < length; z += 9) {
        Mesh streak = shapes::Quad(Vec2(width * 1.2f, next.Between(0.8f, 1.6f)));
        streak.SetColor(look.towerTop.WithAlpha(0.07f));
        out.Append(streak, Place(Vec3(0, kMarkHeight, z + next.Between(0, 6)), Vec3(90, next.Between(-35, -20), 0)));
    }
    for (int c = 0; c < static_cast<int>(length / 6); ++c) {
        Vec2 at(next.Between(-half, half), next.Between(0, length));
        float heading = next.Between(0, 6.2832f);
        for (int s = 0; s < 4; ++s) {
            const Vec2 to = at + Vec2(std::cos(heading), std::sin(heading)) * next.Between(0.5f, 1.4f);
            if (std::abs(to.x) > half) break;
            Stroke(out, at, to, 0.05f, kit::palette::White.WithAlpha(0.4f - 0.07f * static_cast<float>(s)));
            at = to;
            heading += next.Between(-0.9f, 0.9f);
        }
    }
    return out;
}

// Bands of sandstone across the floor, and the wind's ripples between them.
Mesh Strata(const RunLook& look, float width, float length) {
    Mesh out;
    Scatter next(107);
    for (float z = 0; z < length; z += next.Between(2.5f, 4)) {
        Mesh band = shapes::Quad(Vec2(width, next.Between(0.5f, 1.3f)));
        band.SetColor(look.sun.WithAlpha(0.1f));
        out.Append(band, Place(Vec3(0, kMarkHeight, z), Vec3(90, next.Between(-4, 4), 0)));
        for (int r = 0; r < 2; ++r) {
            // The range stops short on the right because the stroke grows that way: at width 6, x
            // is at most 1.5 and the far end 2.7, inside the edge at 3.
            const float x = next.Between(-width * 0.4f, width * 0.25f), rz = z + next.Between(1, 2);
            Stroke(out, Vec2(x, rz), Vec2(x + next.Between(0.6f, 1.2f), rz + 0.15f), 0.05f,
                   look.horizon.WithAlpha(0.3f));
        }
    }
    return out;
}

}  // namespace

void BuildFloorPattern(engine::Transform& floor, int set, const RunLook& look, float width, float length) {
    Mesh (*pattern)(const RunLook&, float, float) = nullptr;
    if (set == 1) pattern = Ripples;
    if (set == 2) pattern = Cracks;
    if (set == 3) pattern = Strata;
    if (!pattern) return;
    // Set and size are in the key because the mesh depends on them; without them a floor of
    // another length could receive this one's marks.
    const std::string key = LookKey("floor pattern", look) + " " + std::to_string(set) + " " + std::to_string(width) +
                            " " + std::to_string(length);
    Part(floor, "Pattern", SharedMesh(key, [&] { return pattern(look, width, length); }), Glow({1, 1, 1, 1}, 1.0f));
}

}  // namespace content::run
