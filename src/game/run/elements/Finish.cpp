#include "game/run/elements/Finish.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/elements/Jump.h"
#include "game/run/role/BaseBall.h"

bool Finish::LapsToGo() {
    const BaseGameController* ctrl = BaseGameController::theCtrl.Get();
    return ctrl && ctrl->IfiniteMode() && ctrl->currentGameData.IfiniteCount < 2;
}

void Finish::Initialize() {
    BaseElement::Initialize();
    if (Jump* pad = jumpFinish.Get()) {
        jumpDistance = pad->JumpDistance;
        jumpHeightMax = pad->jumpHeightMax;
        // The map gives the pad's own song time, so that a revive on it resumes the song in step.
        pad->musicTime = holdMusicTime;
    }
}

void Finish::ResetElement() {
    BaseElement::ResetElement();
    SwitchCollider(true);
    Jump* pad = jumpFinish.Get();
    if (!pad) return;
    if (engine::Collider* c = pad->colliders.Get()) c->SetEnabled(true);
    if (!LapsToGo()) IfiniteMode(false);
}

void Finish::IfiniteMode(bool ifinite) {
    Jump* pad = jumpFinish.Get();
    if (!pad) return;
    pad->JumpDistance = ifinite ? EndlessJumpDistance : jumpDistance;
    pad->jumpHeightMax = ifinite ? EndlessJumpHeightMax : jumpHeightMax;
}

void Finish::TriggerEnter(BaseBall* ball) {
    SwitchCollider(false);
    if (LapsToGo()) return;
    BaseGameController* ctrl = BaseGameController::theCtrl.Get();
    if (ball) {
        ball->End();
        // From the touch on, no step off the track and no drop zone counts.
        ball->IsFinish(true);
    }
    if (ctrl) ctrl->WinFinish();
    ShowEffect();
    if (ctrl && ctrl->MuteAudio()) return;
    for (const auto& source : CurrentTheme() != 0 ? allAudioSourceTwo : allAudioSourceOne) {
        if (source) source->Play();
    }
}
