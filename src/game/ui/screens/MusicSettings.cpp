#include "game/ui/screens/MusicSettings.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/store/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/run/BaseGameController.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/MusicSettingsLoader.h"

namespace {
constexpr const char* kDelayKey = "User_Delay_Time";
// The offset is kept in hundredths, so that repeated steps do not drift.
float Step(float value, int hundredths) {
    const float steps = std::round(value * 100.0f) + static_cast<float>(hundredths);
    return std::clamp(steps, -100.0f, 100.0f) / 100.0f;
}
}  // namespace

void MusicSettings::Start() {
    CurDelayTime = engine::Settings::GetFloat(kDelayKey, -0.16f);
    PanelSteps::OnClick(*this, plusButton.Get(), [this] { Plus(); });
    PanelSteps::OnClick(*this, reduceButton.Get(), [this] { Reduce(); });
    PanelSteps::OnClick(*this, backButton.Get(), [this] { CloseButtonClick(); });
    ShowDelay();
}

void MusicSettings::PlayAdjustment() {}

void MusicSettings::Plus() {
    CurDelayTime = Step(CurDelayTime, 1);
    ShowDelay();
}

void MusicSettings::Reduce() {
    CurDelayTime = Step(CurDelayTime, -1);
    ShowDelay();
}

void MusicSettings::CloseButtonClick() {
    Unload();
    ApplySetting();
    if (InternalUIRootUIPanel::Instance) {
        if (AudioUIPanel* audio = InternalUIRootUIPanel::Instance->GetAudioUIPanel()) audio->PlayPauseAudio();
    }
}

void MusicSettings::Unload() { MusicSettingsLoader::Instance().Unload(); }

void MusicSettings::ApplySetting() {
    engine::Settings::SetFloat(kDelayKey, CurDelayTime);
    if (BaseGameController::theCtrl) BaseGameController::theCtrl->RefreshUserDelayTime();
}

void MusicSettings::ShowDelay() {
    if (CurDelayText) CurDelayText->SetText(fmt::format("{:.2f}", CurDelayTime));
}
