/*
 * Scores a pick-up on contact and then lets its effects travel with the railway. TriggerEnter
 * hides the models, sets isMove and reports to the run controller; Update moves the effects while
 * isMove is set. The ride ends by distance or by ResetElement, and both put the effects back at
 * startVector, which Initialize saved.
 */
#include "game/run/elements/Pickable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/railway/Railway.h"
#include "game/run/visuals/Portal.h"
#include "game/ui/screens/InternalUIController.h"

void Pickable::Initialize() {
    BaseElement::Initialize();
    SwitchCollider(true);
    ModelShowHide(true, false, false);
    isMove = false;
    // Only the first effect's position is saved, and ReturnEffects gives it to every effect in the
    // list.
    if (!goModelEffect.empty() && goModelEffect[0]) startVector = goModelEffect[0]->transform().localPosition();
}

void Pickable::ResetElement() {
    BaseElement::ResetElement();
    SwitchCollider(true);
    ModelShowHide(true, false, false);
    isMove = false;
    ReturnEffects();
}

void Pickable::TriggerEnter(BaseBall* ball) {
    SwitchCollider(false);
    if (ball && !scoreAudios.empty()) {
        ball->PlayAudio(
            scoreAudios[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(scoreAudios.size())))]);
    }
    // The second argument hides the models of all looks, so the theme change below starts with
    // none on show.
    ModelShowHide(false, true, false);
    isMove = true;
    if (Portal* gate = portal.Get()) gate->CameraChange_2D_3D();
    ThemeChange();
    ShowEffect();
    PlayAnimator("Tile");
    PortalAnimator();
    GameControllerForRuntime* ctrl = Ctrl();
    // Sound and looks have run by now; only the score, the coin and the HUD flight need the
    // controller.
    if (!ctrl) return;
    ctrl->Perfect(true);
    ctrl->OnPick(ball);
    if (InternalUIController* hud = ctrl->Hud()) hud->CreateSkillEffect(transform().position(), 0, 0, 2);
}

void Pickable::Update() {
    if (!isMove) return;
    GameControllerForRuntime* ctrl = Ctrl();
    Railway* railway = ctrl ? ctrl->railway.Get() : nullptr;
    if (!railway) return;
    const float railZ = railway->transform().position().z;
    // For a pick-up at z = 100 the effects ride until the railway is past 130.
    if (railZ > transform().position().z + RideDistance) {
        isMove = false;
        ReturnEffects();
        return;
    }
    for (const auto& effect : goModelEffect) {
        if (!effect) continue;
        engine::Vec3 p = effect->transform().position();
        // Only z follows the railway; x and y stay as they are.
        p.z = railZ;
        effect->transform().SetPosition(p);
    }
}

void Pickable::ReturnEffects() {
    for (const auto& effect : goModelEffect) {
        if (effect) effect->transform().SetLocalPosition(startVector);
    }
}
