/*
 * Plays a test song over and over and turns its play head into the height of a moving line. Repeat
 * restarts the song on a timer, and FixedUpdate reads the player's position and places the line. A
 * tap only sets snap; the next FixedUpdate during play copies the line's height to AnchorsLine and
 * clears it. The buttons change CurDelayTime and its display alone, and closing the screen writes
 * the value to the settings and tells the run controller.
 */
#include "game/ui/screens/MusicSettings.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/audio/SongPlayer.h"
#include "engine/audio/SongTimeline.h"
#include "engine/core/GameObject.h"
#include "engine/store/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/run/BaseGameController.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/MusicSettingsLoader.h"

namespace {
// Seconds of game time between two test beats, whatever the clip's length.
constexpr float kRepeat = 3.0f;
// Seconds added or taken off by one press of a button.
constexpr float kStep = 0.01f;
}  // namespace

std::string MusicSettings::DelayText(float seconds) {
    std::string text = fmt::format("{:.2f}", seconds);
    // A value a hair under zero rounds to a signed zero.
    if (text == "-0.00") text = "0.00";
    return text;
}

void MusicSettings::Awake() {
    CurDelayTime = engine::Settings::GetFloat(kDelayKey, kDefaultDelay);
    ShowDelay();
}

void MusicSettings::Start() {
    StartRoutine(Repeat());
    if (AnchorsLine) AnchorsLine->gameObject().SetActive(false);
    PlaceAt(MusicLine.Get(), kParked);
    if (kore && kore->clip) AdjustmentMusicLength = static_cast<float>(kore->clip->samples());
    // Maps the offset range [-1, 1] onto the anchor range [0, 1]: the default -0.16 lands at 0.42
    // and zero in the middle. Step uses the same formula, so the two must change together.
    PlaceAt(CtrlNode.Get(), CurDelayTime * 0.5f + 0.5f);
    PanelSteps::OnClick(*this, plusButton.Get(), [this] { Plus(); });
    PanelSteps::OnClick(*this, reduceButton.Get(), [this] { Reduce(); });
    PanelSteps::OnClick(*this, backButton.Get(), [this] { CloseButtonClick(); });
}

engine::Routine MusicSettings::Repeat() {
    // The clip loads in the background: the beats start once it is in.
    while (!kore || !kore->clip) co_await engine::NextFrame();
    while (true) {
        PlayAdjustment();
        co_await engine::Seconds(kRepeat);
    }
}

void MusicSettings::PlayAdjustment() {
    if (!MPlayer || !kore || !kore->clip) return;
    // Start finds no length when the clip arrives after it, so it is taken here. While it is 0,
    // FixedUpdate keeps the line parked even though the song plays.
    if (AdjustmentMusicLength <= 0) AdjustmentMusicLength = static_cast<float>(kore->clip->samples());
    MPlayer->LoadSong(kore, 0, true);
}

void MusicSettings::FixedUpdate() {
    if (!MPlayer || !MPlayer->isPlaying() || AdjustmentMusicLength <= 0) {
        PlaceAt(MusicLine.Get(), kParked);
        return;
    }
    // The play head at sample 0 gives 1, the top; a quarter of the way through gives 0.75. The
    // clamp holds the line on the screen if the position runs past the clip's length.
    const float y = std::clamp(1.0f - static_cast<float>(MPlayer->timeSamples()) / AdjustmentMusicLength, 0.0f, 1.0f);
    PlaceAt(MusicLine.Get(), y);
    if (snap) {
        if (AnchorsLine) AnchorsLine->gameObject().SetActive(true);
        PlaceAt(AnchorsLine.Get(), y);
        snap = false;
    }
}

void MusicSettings::OnPointerDown(engine::ui::PointerEventData& e) {
    // FixedUpdate clears snap only during play, so a tap taken in the silence would wait and mark
    // the start of the next beat instead.
    if (!MPlayer || !MPlayer->isPlaying()) return;
    // Only a tap on the screen itself counts, not one on its buttons.
    if (e.pointerCurrentRaycast && e.pointerCurrentRaycast->name() == gameObject().name()) snap = true;
}

void MusicSettings::Plus() { Step(kStep); }
void MusicSettings::Reduce() { Step(-kStep); }

void MusicSettings::Step(float seconds) {
    // The clamp keeps both the stored offset and the marker in range: a step up from 1.00 stays at
    // 1.00.
    CurDelayTime = std::clamp(CurDelayTime + seconds, -1.0f, 1.0f);
    // Repeated steps leave small float errors; at zero they would show as a signed zero.
    if (DelayText(CurDelayTime) == "0.00") CurDelayTime = 0;
    ShowDelay();
    PlaceAt(CtrlNode.Get(), CurDelayTime * 0.5f + 0.5f);
}

// The panel that opens this screen pauses the background audio first; the PlayPauseAudio call here
// is the other half of that pair.
void MusicSettings::CloseButtonClick() {
    Unload();
    ApplySetting();
    if (InternalUIRootUIPanel::Instance) {
        if (AudioUIPanel* audio = InternalUIRootUIPanel::Instance->GetAudioUIPanel()) audio->PlayPauseAudio();
    }
}

void MusicSettings::Unload() { MusicSettingsLoader::Instance().Unload(); }

void MusicSettings::ApplySetting() {
    // The value goes into the settings before the controller is told to refresh, so a refresh that
    // reads the key finds the new offset.
    engine::Settings::SetFloat(kDelayKey, CurDelayTime);
    if (BaseGameController::theCtrl) BaseGameController::theCtrl->RefreshUserDelayTime();
}

void MusicSettings::ShowDelay() {
    if (CurDelayText) CurDelayText->SetText(DelayText(CurDelayTime));
}

// Both anchors get the same point, so the rectangle is pinned at a fraction of its parent's height
// and not stretched.
void MusicSettings::PlaceAt(engine::ui::RectTransform* rect, float y) {
    if (rect) rect->SetAnchors({0.5f, y}, {0.5f, y});
}
