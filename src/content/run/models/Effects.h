#pragma once
// The run's particle effects: each answers a moment (a Perfect, a Great, a pick-up, a crash, the
// finish) and plays only when the run asks for it. Sparks add light, so they glow without bloom.

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::run {

// Gold stars and a burst of sparks over a landing judged Perfect.
engine::GameObject& BuildPerfectEffect(engine::Transform& parent, engine::Color color);
// A smaller, quieter puff for a Great.
engine::GameObject& BuildGreatEffect(engine::Transform& parent, engine::Color color);
// Sparkles that fly off a collected gem.
engine::GameObject& BuildPickupEffect(engine::Transform& parent, engine::Color color);
// Confetti over the finish.
engine::GameObject& BuildConfetti(engine::Transform& parent);
// A puff of fur when the cat crashes.
engine::GameObject& BuildCrashPuff(engine::Transform& parent, engine::Color color);
// A steady trickle of sparks under the rolling cat on a hold.
engine::GameObject& BuildHoldSparks(engine::Transform& parent, engine::Color color);
// A shower over the whole track when the look changes.
engine::GameObject& BuildLookShower(engine::Transform& parent, engine::Color color);

}  // namespace content::run
