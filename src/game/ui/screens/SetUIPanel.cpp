/*
 * Connects the settings controls to the stored player data. The voice, shock and post switches and
 * the language are stored as soon as they change, and the parts that depend on them are told
 * afterwards. The slide speed works differently: toggles and slider only change sliderText, and
 * Hide reads that text back and stores it. The slider and the toggles drive each other, and
 * isUpdate tells a slider change made by code from one made by the player. Show reloads everything
 * from the store, so it has to run at each opening.
 */
#include "game/ui/screens/SetUIPanel.h"

#include <algorithm>
#include <charconv>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/store/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/data/LanguageController.h"
#include "game/data/Utilitys.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/role/Ball.h"
#include "game/run/role/BaseBall.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/framework/UIToggleRoot.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/InternalStartPlayUIPanel.h"
#include "game/ui/screens/MusicSettingsLoader.h"
#include "services/ads/Mediation.h"

namespace {

// Read at start-up to pick the asset catalogue's test location.
constexpr const char* kAssetDebugKey = "Addressables_Debug_Flag";
constexpr int kAssetDebugTaps = 20;
constexpr int kAdDebugTaps = 30;
// The speed presets, by toggle index; the index after them is the custom speed.
constexpr float kPresetSpeeds[] = {6.0f, 9.0f, 12.0f};
constexpr int kCustomIndex = 3;

AudioUIPanel* Audio() {
    return InternalUIRootUIPanel::Instance ? InternalUIRootUIPanel::Instance->GetAudioUIPanel() : nullptr;
}

void Click() {
    if (AudioUIPanel* audio = Audio()) audio->ButonClickAudio();
}

// Shows the member of the pair that matches the stored switch: [0] for 0, [1] otherwise.
void ShowPair(const std::vector<engine::Ref<engine::GameObject>>& pair, int value) {
    for (size_t i = 0; i < pair.size(); ++i) {
        if (pair[i]) pair[i]->SetActive((i == 0) == (value == 0));
    }
}

// Null when there is no controller or it is of another type, so callers check before telling the
// run about a switch.
GameControllerForRuntime* Run() { return dynamic_cast<GameControllerForRuntime*>(BaseGameController::theCtrl.Get()); }

// Flips a stored 0/1 switch and returns the new value.
int Flip(engine::Stored<int>& value) {
    // Any value other than 0 counts as on and flips to 0.
    value.Set(value.Get() == 0 ? 1 : 0);
    return value.Get();
}

}  // namespace

void SetUIPanel::Start() {
    PanelSteps::OnClick(*this, voiceButton.Get(), [this] { VoiceButtonClick(); });
    PanelSteps::OnClick(*this, shockButton.Get(), [this] { ShockButtonClick(); });
    PanelSteps::OnClick(*this, postButton.Get(), [this] { PostButtonClick(); });
    PanelSteps::OnClick(*this, debugbutton.Get(), [this] { DebugbuttonClick(); });
    PanelSteps::OnClick(*this, hideButton.Get(), [this] { Hide(); });
    PanelSteps::OnClick(*this, aaDebugButton.Get(), [this] { OnAADebugClick(); });
    PanelSteps::OnClick(*this, musicButton.Get(), [this] { MusicSettingClick(); });
    if (languageDropdown && GameCacheData::Instance) {
        // A negative stored language is no valid dropdown index, so it shows as entry 0. Setting
        // it without notice keeps this from counting as a choice by the player.
        languageDropdown->SetValueWithoutNotify(std::max(0, GameCacheData::Instance->LanguageTypeData.Get()));
        languageDropdown->onValueChanged.AddListener(*this, [this](int value) {
            Click();
            LanguageTypeDataUpdate(value);
        });
    }
    if (uIToggleRoot) uIToggleRoot->SetToggleSelect([this](int index) { UIToggleRootData(index); });
    if (slider) slider->onValueChanged.AddListener(*this, [this](float value) { SliderData(value); });
}

void SetUIPanel::Show() {
    gameObject().SetActive(true);
    VoiceUIShow();
    ShockUIShow();
    PostUIShow();
    // Both tap counters restart at each opening, so the taps have to be made within one showing of
    // the panel.
    aaDebugClickCount = 0;
    debugNumber = 0;
    isUpdate = false;
    InitSlider();
}

void SetUIPanel::Hide() {
    if (GameCacheData* store = GameCacheData::Instance.Get()) {
        // The speed is saved as displayed, to two decimals. A slider left at 9.001 shows 9.00 and
        // is stored as 9, which InitSlider then recognises as a preset.
        const std::string shown = sliderText ? sliderText->text() : std::string();
        float speed = 0;
        const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), speed);
        // The whole text has to be a number: an empty text, or one with characters left over,
        // falls back to the slider, or to the stored speed when there is no slider.
        if (error != std::errc() || end != shown.data() + shown.size()) {
            speed = slider ? slider->value() : store->SlideSpeedData.Get();
            engine::log::Warn("无法解析 sliderText.text: {}，使用 slider.value 作为后备值", shown);
        }
        store->SlideSpeedData.Set(speed);
    }
    // Told only after the store holds the new speed.
    if (BaseBall::theBall) BaseBall::theBall->UpdateSlideSpeedData();
    Click();
    gameObject().SetActive(false);
}

void SetUIPanel::VoiceUIShow() {
    if (GameCacheData::Instance) ShowPair(goVoiceList, GameCacheData::Instance->SetVoice.Get());
}
void SetUIPanel::ShockUIShow() {
    if (GameCacheData::Instance) ShowPair(goShockList, GameCacheData::Instance->SetShock.Get());
}
void SetUIPanel::PostUIShow() {
    if (GameCacheData::Instance) ShowPair(goPostList, GameCacheData::Instance->SetPost.Get());
}

void SetUIPanel::VoiceButtonClick() {
    if (!GameCacheData::Instance) return;
    ShowPair(goVoiceList, Flip(GameCacheData::Instance->SetVoice));
    // The volume update is asked for before the click sound is played, so the switch is already in
    // its new state by then.
    if (AudioUIPanel* audio = Audio()) audio->UpdateAudioVolume();
    Click();
}

void SetUIPanel::ShockButtonClick() {
    if (!GameCacheData::Instance) return;
    ShowPair(goShockList, Flip(GameCacheData::Instance->SetShock));
    if (GameControllerForRuntime* run = Run()) run->RefreshVibration();
    Click();
}

void SetUIPanel::PostButtonClick() {
    if (!GameCacheData::Instance) return;
    ShowPair(goPostList, Flip(GameCacheData::Instance->SetPost));
    if (GameControllerForRuntime* run = Run()) run->RefreshVolume();
    Click();
}

// The background audio stays paused while the calibration screen is open; that screen's
// CloseButtonClick calls PlayPauseAudio.
void SetUIPanel::MusicSettingClick() {
    Click();
    if (AudioUIPanel* audio = Audio()) audio->PauseBGAudio();
    MusicSettingsLoader::Instance().ShowMusicSetting();
}

void SetUIPanel::LanguageTypeDataUpdate(int value) {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return;
    store->LanguageTypeData.Set(value);
    // The current language has to change before the labels below are refreshed, or they could be
    // rebuilt in the old one.
    Utilitys::CurrentLanguage = static_cast<LanguageType>(store->LanguageTypeData.Get());
    AnalyticsUtility::Track_Language_Change(LanguageName(static_cast<LanguageType>(value)));
    AnalyticsUtility::UserSet_Language(LanguageName(Utilitys::CurrentLanguage));
    for (engine::GameObject* go : engine::Runtime::Get().objects()) {
        // The list can still hold objects that are dead or on their way out; their labels are
        // skipped.
        if (!go->IsAlive() || go->IsDestroying()) continue;
        for (LanguageController* label : go->GetComponents<LanguageController>()) label->UpdateContent();
    }
    if (InternalUIRootUIPanel::Instance) {
        if (InternalStartPlayUIPanel* home = InternalUIRootUIPanel::Instance->GetInternalStartUIPanel()) {
            home->UpdatePlayDiceTime();
            // The level label and the 3D title's difficulty word are built from the text table in
            // code, so no language label refreshes them.
            home->LevelText();
            home->ShowDifficultyUI();
        }
    }
}
void SetUIPanel::OnAADebugClick() {
    // Taps 1 to 19 end here; the 20th resets the counter and switches the flag.
    if (++aaDebugClickCount < kAssetDebugTaps) return;
    aaDebugClickCount = 0;
    // A stored 1 becomes 0; anything else, a missing key included, becomes 1. The flag is saved
    // before the button is looked at, so without a button or image only the flash is lost.
    const int flag = engine::Settings::GetInt(kAssetDebugKey, 0) == 1 ? 0 : 1;
    engine::Settings::SetInt(kAssetDebugKey, flag);
    if (!aaDebugButton) return;
    auto* image = aaDebugButton->gameObject().GetComponent<engine::ui::Image>();
    if (!image) return;
    // Red for the packaged catalogue, green for the test one; then it fades out of sight again.
    const engine::Color lit = flag == 0 ? engine::Color{1, 0, 0, 1} : engine::Color{0, 1, 0, 1};
    // The flash lasts a second, so the image is held by a reference that is checked at each step.
    const engine::Ref<engine::ui::Image> target(image);
    const auto paint = [target](engine::Color c) {
        if (target) target->color = c;
    };
    // Two flashes at once would both paint the same image.
    flash_.Kill();
    flash_ = engine::Tween::Color(*this, image->color, lit, 0.5f, paint).OnComplete([this, paint, lit] {
        // The fade-out takes the place of the first half in flash_, so a later Kill stops
        // whichever half is running.
        flash_ = engine::Tween::Color(*this, lit, {0, 0, 0, 0}, 0.5f, paint);
    });
}

void SetUIPanel::DebugbuttonClick() {
    // The test sees the count before this tap: the 29th tap compares 28 with 29 and returns, the
    // 30th compares 29 and goes on.
    if (debugNumber++ < kAdDebugTaps - 1) return;
    debugNumber = 0;
    services::Mediation::Get().ShowMediationDebugger();
}

void SetUIPanel::InitSlider() {
    // Without player data the middle preset, 9, is used.
    const float speed = GameCacheData::Instance ? GameCacheData::Instance->SlideSpeedData.Get() : kPresetSpeeds[1];
    SetSliderQuietly(speed);
    // The comparison is exact: 9 gives index 1, while 9.5 matches nothing and selects the custom
    // toggle.
    const auto* preset = std::find(std::begin(kPresetSpeeds), std::end(kPresetSpeeds), speed);
    const int index = preset == std::end(kPresetSpeeds) ? kCustomIndex : static_cast<int>(preset - kPresetSpeeds);
    if (uIToggleRoot) uIToggleRoot->SetToggleIndex(index);
    // Written last, so the text ends up with the loaded speed whatever the slider and toggle
    // callbacks did before. Hide would save a wrong text as the speed.
    ShowSpeed(speed);
}

void SetUIPanel::UIToggleRootData(int index) {
    // The custom entry has no speed of its own: slider and text stay as they are, and the next
    // slider change counts as the player's.
    if (index >= kCustomIndex || index < 0) {
        isUpdate = true;
        return;
    }
    const float speed = kPresetSpeeds[index];
    ShowSpeed(speed);
    SetSliderQuietly(speed);
}

void SetUIPanel::SliderData(float number) {
    // With the flag down, the report comes from a value set by code. It is dropped once and the
    // flag goes up again.
    if (!isUpdate) {
        isUpdate = true;
        return;
    }
    ShowSpeed(number);
    // A move by hand selects the custom toggle. If that calls back into UIToggleRootData, index 3
    // returns there without setting the slider, so the two do not chase each other.
    if (uIToggleRoot) uIToggleRoot->SetToggleIndex(kCustomIndex);
}

void SetUIPanel::SetSliderQuietly(float value) {
    if (!slider) return;
    // Lowered before the value is set, so that SliderData does not take the change for a move by
    // the player and jump from the chosen preset to custom.
    isUpdate = false;
    slider->SetValue(value);
    // A slider already at the value reports nothing, and the player's next move would be lost.
    isUpdate = true;
}

void SetUIPanel::ShowSpeed(float value) {
    // Hide parses this text, so it has to stay a bare number: with a unit after it, the parse
    // would fail and the slider's value be used.
    if (sliderText) sliderText->SetText(fmt::format("{:.2f}", value));
}
