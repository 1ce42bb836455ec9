/*
 * Switches a pick-up between its untaken look, with sphere and collider on, and its taken one,
 * with both off. TriggerEnter makes that switch and passes the pick-up on to the controller, the
 * HUD and the ball's tail, skipping whichever is missing. ResetElement brings the untaken look
 * back.
 */
#include "game/run/visuals/FollowMid.h"

#include "engine/core/GameObject.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/elements/Looks.h"
#include "game/run/role/BaseBall.h"
#include "game/run/visuals/RoleTail.h"
#include "game/ui/screens/InternalUIController.h"

void FollowMid::Initialize() {
    BaseElement::Initialize();
    looks::SetActiveAll(goParticle, false);
    looks::SetActiveAll(goSphere, true);
}

void FollowMid::TriggerEnter(BaseBall* ball) {
    BaseElement::TriggerEnter(ball);
    // With the collider off the note cannot be taken twice; ResetElement turns it on again.
    SwitchCollider(false);
    GameControllerForRuntime* ctrl = gameControllerForRuntime.Get();
    if (ctrl) {
        ctrl->UpdateFollows(this);
        ctrl->Perfect(true);
    }
    looks::SetActiveAll(goSphere, false);
    looks::SetActiveAll(goParticle, false);
    ShowEffect();
    if (ctrl) {
        ctrl->OnPick(ball);
        if (InternalUIController* hud = ctrl->Hud()) hud->CreateSkillEffect(transform().position(), 0, 0, 1);
    }
    if (ball) {
        if (RoleTail* tail = ball->roleTail.Get()) tail->PlayAnimator();
    }
}

void FollowMid::ResetElement() {
    BaseElement::ResetElement();
    SwitchCollider(true);
    looks::SetActiveAll(goSphere, true);
    looks::SetActiveAll(goParticle, false);
}

void FollowMid::PlayParticle() {
    const int theme = CurrentTheme();
    for (size_t i = 0; i < goParticle.size(); ++i) {
        // A theme with no matching index leaves the whole list dark.
        if (goParticle[i]) goParticle[i]->SetActive(static_cast<int>(i) == theme);
    }
}
