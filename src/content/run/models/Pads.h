#pragma once
// The ground the cat lands on: chunky rounded pads with a pale spot where the landing falls and a
// glow around them, the long strip of a hold, the lane of a follow stretch, and the 2D view's
// floor. Every top face lies at y 0 (the ground's height); the track runs along +z.

#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
class MeshRenderer;
class Renderer;
class Transform;
}  // namespace engine

namespace content::run {

inline constexpr float kPadThickness = 0.24f;
// The pads' size on the screen: wider and deeper than the thin box that times their contact.
inline constexpr float kPadModelWidth = 1.6f;
inline constexpr float kPadModelDepth = 1.0f;

enum class PadMark { Spot, Star, Chevrons };

struct PadParts {
    engine::GameObject* root = nullptr;
    engine::GameObject* slab = nullptr;    // dips on a landing
    engine::MeshRenderer* body = nullptr;  // the slab's mesh, which carries its colour
    engine::GameObject* ring = nullptr;    // spreads on a landing
    engine::Renderer* halo = nullptr;      // the glow under the pad
};

// A pad `width` wide and `depth` deep, its top at the parent's origin.
PadParts BuildPad(engine::Transform& parent, const char* name, float width, float depth, engine::Color color,
                  PadMark mark);
// A pad's mesh in `color`, its halo's material, and the one material every pad's mesh draws with.
std::shared_ptr<engine::Mesh> PadMesh(float width, float depth, engine::Color color, PadMark mark);
std::shared_ptr<engine::Material> PadHalo(engine::Color color);
std::shared_ptr<engine::Material> PadMaterial();

// A hold's strip one unit long, from z 0 to z 1, `width` wide; stretched along z to the hold's
// length. `lit` is the part already rolled over.
engine::GameObject& BuildHoldStrip(engine::Transform& parent, const char* name, float width, engine::Color color,
                                   bool lit);

// The glowing lane of a follow stretch, one unit long from z 0 to z 1, stretched to the stretch.
engine::GameObject& BuildFollowLane(engine::Transform& parent, float width, engine::Color color);

// A segment of the 2D view's ground, seen from above: `length` long from z 0.
engine::GameObject& BuildFloor(engine::Transform& parent, float width, float length, engine::Color color);

}  // namespace content::run
