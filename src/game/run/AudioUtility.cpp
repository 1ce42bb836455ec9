/*
 * Forwards playback commands to one stored audio source, after InitializeAudio has supplied it.
 * Each command checks the mute flag and the reference at the moment of the call, so it does
 * nothing before set-up or after a reset.
 */
#include "game/run/AudioUtility.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SongPlayer.h"
#include "game/core/StaticState.h"
#include "game/run/BaseGameController.h"

bool AudioUtility::Muted() { return BaseGameController::theCtrl && BaseGameController::theCtrl->MuteAudio(); }

void AudioUtility::InitializeAudio(engine::AudioSource* uas, engine::SongPlayer* smp) {
    static const bool hooked = (StaticState::OnReset([] {
                                    _uas.Reset();
                                    _smp.Reset();
                                }),
                                true);
    (void)hooked;
    // A muted start stores nothing, so unmuting later does not by itself connect the new source.
    if (Muted()) return;
    _uas = uas;
    _smp = smp;
}

void AudioUtility::SetPitch(float p) {
    if (Muted() || !_uas) return;
    _uas->SetPitch(p);
}

void AudioUtility::SetTimeAndPlay(float offsetTime) {
    if (Muted() || !_uas) return;
    _uas->SetTime(offsetTime);
    _uas->Play();
}

void AudioUtility::PauseAudio() {
    if (Muted() || !_uas) return;
    _uas->Pause();
}

void AudioUtility::ResumeAudio() {
    if (Muted() || !_uas) return;
    _uas->UnPause();
}

void AudioUtility::StopAudio() {
    if (Muted() || !_uas) return;
    _uas->Stop();
}
