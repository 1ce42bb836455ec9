#pragma once
// The little creatures that follow the cat: a round chick with a beak, wings, a tuft and a tiny
// propeller cap. Built upright, facing -z, its feet at the origin.

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::run {

inline constexpr float kChickRadius = 0.2f;

struct ChickStyle {
    engine::Color body;
    engine::Color belly;
    engine::Color beak;
    engine::Color cap;
};

struct ChickParts {
    // Alternative faces, one shown at a time.
    std::vector<engine::GameObject*> faces;
    // The blades that spin on the cap.
    engine::GameObject* propeller = nullptr;
    // The part that bobs and squashes in the chick's poses.
    engine::GameObject* body = nullptr;
};

ChickParts BuildChick(engine::Transform& root, const ChickStyle& style);

}  // namespace content::run
