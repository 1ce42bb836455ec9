#include "game/ui/screens/SetUIPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/data/LanguageController.h"
#include "game/data/Utilitys.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/InternalStartPlayUIPanel.h"
#include "game/ui/screens/MusicSettingsLoader.h"

namespace {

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

GameControllerForRuntime* Run() { return dynamic_cast<GameControllerForRuntime*>(BaseGameController::theCtrl.Get()); }

// Flips a stored 0/1 switch and returns the new value.
int Flip(engine::Stored<int>& value) {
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
        languageDropdown->SetValueWithoutNotify(std::max(0, GameCacheData::Instance->LanguageTypeData.Get()));
        languageDropdown->onValueChanged.AddListener(*this, [this](int value) {
            Click();
            LanguageTypeDataUpdate(value);
        });
    }
}

void SetUIPanel::Show() {
    gameObject().SetActive(true);
    VoiceUIShow();
    ShockUIShow();
    PostUIShow();
    aaDebugClickCount = 0;
    debugNumber = 0;
    isUpdate = false;
    InitSlider();
}

void SetUIPanel::Hide() { gameObject().SetActive(false); }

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

void SetUIPanel::MusicSettingClick() {
    Click();
    if (AudioUIPanel* audio = Audio()) audio->PauseBGAudio();
    MusicSettingsLoader::Instance().ShowMusicSetting();
}

void SetUIPanel::LanguageTypeDataUpdate(int value) {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return;
    store->LanguageTypeData.Set(value);
    Utilitys::CurrentLanguage = static_cast<LanguageType>(store->LanguageTypeData.Get());
    AnalyticsUtility::Track_Language_Change(LanguageName(static_cast<LanguageType>(value)));
    AnalyticsUtility::UserSet_Language(LanguageName(Utilitys::CurrentLanguage));
    for (engine::GameObject* go : engine::Runtime::Get().objects()) {
        if (!go->IsAlive() || go->IsDestroying()) continue;
        for (LanguageController* label : go->GetComponents<LanguageController>()) label->UpdateContent();
    }
    if (InternalUIRootUIPanel::Instance) {
        if (InternalStartPlayUIPanel* home = InternalUIRootUIPanel::Instance->GetInternalStartUIPanel()) {
            home->UpdatePlayDiceTime();
        }
    }
}
void SetUIPanel::OnAADebugClick() { ++aaDebugClickCount; }
void SetUIPanel::DebugbuttonClick() { ++debugNumber; }
void SetUIPanel::InitSlider() {}
void SetUIPanel::UIToggleRootData(int /*index*/) {}
void SetUIPanel::SliderData(float /*number*/) {}
