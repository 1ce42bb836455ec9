/*
 * Gives the elements and the role null-tolerant switches for models, animators and particle
 * effects. Per-look lists are indexed by theme: ForTheme picks one entry and ShowOnly switches the
 * whole list. The functions keep no state of their own.
 */
#include "game/run/elements/Looks.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace looks {

void PlayState(engine::Animator* animator, std::string_view state, float time) {
    // A state that layer 0 lacks is skipped without a report, so a misspelt name simply shows no
    // motion.
    if (!animator || !animator->isActiveAndEnabled() || !animator->HasState(state, 0)) return;
    animator->Play(state, 0, time);
}

engine::Animator* AnimatorOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::Animator>() : nullptr;
}

void PlayEffect(engine::GameObject* effect) {
    if (!effect) return;
    effect->SetActive(true);
    for (auto* particles : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        // Stopping first makes an effect that is still running start over.
        particles->Stop(true);
        particles->Play();
    }
}

void PlayAll(const std::vector<engine::Ref<engine::ParticleSystem>>& effects) {
    for (const auto& effect : effects) {
        if (effect) effect->Play();
    }
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetActiveAll(const std::vector<engine::Ref<engine::GameObject>>& list, bool active) {
    for (const auto& object : list) SetActive(object.Get(), active);
}

void ShowOnly(const std::vector<engine::Ref<engine::GameObject>>& list, int theme) {
    // An index outside the list hides every entry, for example theme 2 with two looks.
    for (size_t i = 0; i < list.size(); ++i) SetActive(list[i].Get(), static_cast<int>(i) == theme);
}

engine::GameObject* ForTheme(const std::vector<engine::Ref<engine::GameObject>>& list, int theme) {
    // The sign is tested before the cast, since a negative index would become a huge size_t.
    if (theme < 0 || theme >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(theme)].Get();
}

}  // namespace looks
