#pragma once
// Small look switches that the role and the elements share: each skips what the template left out.

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace looks {

// Plays a state on layer 0 from normalised time `time`, when the animator is there and switched on.
void PlayState(engine::Animator* animator, std::string_view state, float time = 0);
// The first animator on the object, or null.
engine::Animator* AnimatorOf(engine::GameObject* object);
// Shows the object and plays every particle effect in its tree from its start.
void PlayEffect(engine::GameObject* effect);
// Plays each effect of the list from its start. Apart from PlayEffect because the render and
// physics headers cannot meet in one file.
void PlayAll(const std::vector<engine::Ref<engine::ParticleSystem>>& effects);
void SetActive(engine::GameObject* object, bool active);
void SetActiveAll(const std::vector<engine::Ref<engine::GameObject>>& list, bool active);
// Shows the entry of a per-look list for a look index and hides the others.
void ShowOnly(const std::vector<engine::Ref<engine::GameObject>>& list, int theme);
// The entry of a per-look list for a look index, or null past its end.
engine::GameObject* ForTheme(const std::vector<engine::Ref<engine::GameObject>>& list, int theme);

}  // namespace looks
