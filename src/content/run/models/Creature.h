#pragma once
// The little creatures that follow the cat. Each is built upright, facing -z, its feet at the
// origin, about kCreatureHeight tall, and hands back the parts its vehicle animates.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::run {

inline constexpr float kCreatureHeight = 0.45f;

struct CreatureParts {
    // Alternative faces, one shown at a time.
    std::vector<engine::GameObject*> faces;
    // Parts that spin about their local y: propellers, wings, fins, ears, hems.
    std::vector<engine::GameObject*> spinners;
    float spinSpeed = 900;  // degrees per second
    // A second set, turning at its own speed (bubbles, a slower orbit).
    std::vector<engine::GameObject*> slowSpinners;
    float slowSpinSpeed = 0;
    // The creature's main colour, which the vehicle's effects take.
    engine::Color color{1, 1, 1, 1};
};

// Builds a creature under `root`.
using Creature = CreatureParts (*)(engine::Transform& root);

CreatureParts BuildChick(engine::Transform& root);
CreatureParts BuildBee(engine::Transform& root);
CreatureParts BuildGoldfish(engine::Transform& root);
CreatureParts BuildBunny(engine::Transform& root);
CreatureParts BuildLadybird(engine::Transform& root);
CreatureParts BuildGhost(engine::Transform& root);

// What the creatures share: a unit ball to scale into parts, the ink of eyes and mouths, and the
// three faces every creature wears (round eyes, happy arcs, a wink).
const engine::Mesh& UnitBall();
inline const engine::Color kCreatureInk = engine::Color::Hex(0x2a1840);
// Adds the faces under `parent`: eyes `spacing` apart about `centre`, each `size` tall, with a
// smile below them unless a beak takes its place; `name` keeps each creature's meshes apart.
void AddFaces(CreatureParts& parts, engine::Transform& parent, const std::string& name, engine::Vec3 centre,
              float spacing, float size, bool smile = true);

}  // namespace content::run
