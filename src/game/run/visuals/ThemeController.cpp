/*
 * Prepares a theme set for a level and switches its looks, perfect aura, combo texts and landing
 * pulse. Init collects the level's portals ordered by z and resets `index`, which Update uses to
 * decide whether a portal is left to watch. Most visual calls act only on objects active in the
 * hierarchy, so the right look and view have to be switched on before an effect or pulse is
 * played.
 */
#include "game/run/visuals/ThemeController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/elements/BaseElement.h"
#include "game/run/elements/Looks.h"
#include "game/run/map/GameMap.h"
#include "game/run/visuals/New3DCombo.h"
#include "game/run/visuals/Portal.h"

void ThemeController::Init(GameControllerForRuntime* controller) {
    portal3DInitPosition = {0, 12.25f, 48};
    portal2DInitPosition = {0, 14, 47.9f};
    portal2DInitScale = engine::Vec3(1.15f);
    // Running tweens are killed before anything is reset; a gate move or line fade left from the
    // last try would otherwise keep writing after ResetElement has put things at rest.
    tweener.Kill();
    tweenerPos.Kill();
    tweenerAlpha.Kill();
    tweener2D.Kill();
    tweener2DTwo.Kill();
    gameControllerForRuntime = controller;
    ShowHidePerfect(-1);

    all3DPortalPosZ.clear();
    // Without a controller or map the list stays empty, and Update then never tests for an
    // approach.
    if (GameMap* map = controller ? controller->map.Get() : nullptr) {
        for (const auto& element : map->all3DPortal) {
            if (Portal* portal = element ? element->GetComponent<Portal>() : nullptr)
                all3DPortalPosZ.emplace_back(portal);
        }
    }
    // `index` walks this list in order, so it must follow the track: portals at z 120, 40 and 80
    // become 40, 80, 120 and the one at 40 is watched first. The comparison may dereference freely
    // because only portals that were found were added.
    std::stable_sort(all3DPortalPosZ.begin(), all3DPortalPosZ.end(), [](const auto& a, const auto& b) {
        return a->transform().position().z < b->transform().position().z;
    });

    SetCombo(0, 0);
    isPortalAnimator = true;
    index = 0;
    looks::SetActiveAll(all3DTheme, true);
    looks::SetActiveAll(all2DTheme, false);
    ResetElement();
    isRevivePortalAnimator = false;
}

// Only rewinds the watch to the first portal; the sorted list is kept and running tweens go on.
void ThemeController::Init() {
    index = 0;
    isPortalAnimator = true;
    isRevivePortalAnimator = false;
}

void ThemeController::ThemeChange(int theme, bool isInit) {
    if (theme != 0) {
        looks::SetActiveAll(allThemeOne, false);
        looks::SetActiveAll(allThemeTwo, true);
    } else {
        looks::SetActiveAll(allThemeOne, true);
        looks::SetActiveAll(allThemeTwo, false);
    }
    // Played after the switch because PlayThemeEffect skips inactive effects; earlier, it would
    // play those of the look being left.
    if (!isInit) PlayThemeEffect();
}

void ThemeController::ShowHidePerfect(int theme) {
    if (theme < -1 || theme > 1) return;
    // With -1 both comparisons are false, so both auras go off; with 1 only the second list shows.
    looks::SetActiveAll(allPerfectThemeOne, theme == 0);
    looks::SetActiveAll(allPerfectThemeTwo, theme == 1);
}

void ThemeController::SetCombo(int comboType, int number) {
    for (const auto& ref : new3DCombo) {
        New3DCombo* combo = ref.Get();
        if (!combo) continue;
        const bool active = combo->gameObject().activeInHierarchy();
        switch (comboType) {
            case 0:
                if (active) combo->SetNormalCombo();
                break;
            case 1:
                if (active) combo->SetPerfectCombo();
                // The number is set even on an inactive text, unlike the state calls, so a text
                // that is hidden now does not miss the count.
                combo->SetCombo(number);
                break;
            case 2:
                if (active) combo->SetGreatCombo();
                break;
            case 3:
                if (active) combo->SetMissCombo();
                break;
            default: break;
        }
    }
}

void ThemeController::PortalAnimator(bool isAccent) {
    // Drawn once and shared, so all planes pulse alike. The two ranges do not overlap: the weakest
    // accent, 1.5, is still above the strongest plain pulse, 1.0.
    const float power = isAccent ? engine::Random::Range(1.5f, 2.0f) : engine::Random::Range(0.5f, 1.0f);
    const float q = engine::Random::Range(0.0f, 1.0f);
    for (const auto& plane : allPlane) {
        if (!plane || !plane->gameObject().activeInHierarchy()) continue;
        plane->material().SetFloat("Power", power);
        plane->material().SetFloat("Quvex", q);
    }
    for (const auto& animator : all3DPortalAnimator) {
        if (animator && animator->gameObject().activeInHierarchy()) looks::PlayState(animator.Get(), "Quan");
    }
}

void ThemeController::PlayThemeEffect() {
    for (const auto* list : {&allThemeEffect, &allThemeTargetEffect}) {
        for (const auto& effect : *list) {
            if (effect && effect->gameObject().activeInHierarchy()) effect->Play();
        }
    }
}

void ThemeController::Update() {
    GameControllerForRuntime* ctrl = gameControllerForRuntime.Get();
    // Testing stops during a pause and once `index` has passed the last portal, which also keeps
    // it a valid position in the list for UpdateData.
    if (ctrl && ctrl->Playing() && index < static_cast<int>(all3DPortalPosZ.size())) UpdateData();
}
