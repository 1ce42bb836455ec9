#include "game/ui/screens/DeathUIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ads/AdvertisingVideoController.h"
#include "game/data/GameCacheData.h"
#include "game/data/StarLadder.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/InternalStartPlayUIPanel.h"
#include "game/ui/screens/InternalUIController.h"
#include "game/ui/screens/ProgressScoreUIPanel.h"
#include "game/ui/screens/SettlementUIPanel.h"

namespace {

InternalUIController* Hud() {
    return InternalUIRootUIPanel::Instance ? InternalUIRootUIPanel::Instance->GetInternalUIController() : nullptr;
}

}  // namespace

void DeathUIPanel::Awake() { gameObject().SetActive(false); }

void DeathUIPanel::Start() {
    if (InternalUIRootUIPanel::Instance) startPlayUIPanel = InternalUIRootUIPanel::Instance->GetInternalStartUIPanel();
    PanelSteps::OnClick(*this, continueButton.Get(), [this] { PlayVideoResurrection(); });
    PanelSteps::OnClick(*this, goGuideButton.Get(), [this] { GuideButtonCilck(); });
    PanelSteps::OnClick(*this, accelerateButton.Get(), [this] { AccelerateButtonClick(); });
    PanelSteps::OnClick(*this, goNoThanks.Get(), [this] { NoThanksClick(); });
}

void DeathUIPanel::Show(BaseGameController::GameData data, int type) {
    typeNumber = type;
    gameData = data;
    GameCacheData* store = GameCacheData::Instance.Get();
    if (store) store->Quit_Type.Set("level_death");
    if (InternalUIController* hud = Hud()) {
        hud->isStay = false;
        hud->isStop = true;
        if (hud->progressScoreUIPanel) hud->progressScoreUIPanel->Hide();
        hud->HpHide();
    }
    // Past the tutorial a revive costs a video; in it, it is free.
    const bool tutorialDone = store && store->ExternalGuide.Get() != 0;
    if (goContinue) goContinue->SetActive(tutorialDone);
    if (goGuide) goGuide->SetActive(!tutorialDone);
    if (goContinueTips) goContinueTips->SetActive(false);
    // Without the countdown the player gives up by hand.
    if (goNoThanks) goNoThanks->gameObject().SetActive(true);
    gameObject().SetActive(true);
}

void DeathUIPanel::Hide() {
    isStop = true;
    if (goGuide) goGuide->SetActive(false);
    gameObject().SetActive(false);
}

int DeathUIPanel::GetStar() const { return StarLadder::Stars(gameData.Progress, gameData.IfiniteCount); }

void DeathUIPanel::GameOver() {
    gameData.IsSuccess = false;
    Hide();
    if (gameData.IfiniteCount > 0) {
        if (InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get()) {
            if (SettlementUIPanel* settlement = root->GetSettlementUIPanel()) settlement->Show(gameData);
        }
        return;
    }
    Level_Fail();
    if (BaseGameController::theCtrl) BaseGameController::theCtrl->ResetLevel();
}

void DeathUIPanel::Level_Fail() {
    if (GameCacheData::Instance) ++GameCacheData::Instance->levelFailCount;
}

void DeathUIPanel::RewardCallback() {
    if (InternalUIController* hud = Hud()) hud->isStop = false;
    Hide();
    const datatable_level* row = GameCacheData::Instance ? GameCacheData::Instance->GetPlayMusicInfoItem() : nullptr;
    if (startPlayUIPanel && row) startPlayUIPanel->InitDeath(*row, gameData, true);
    if (BaseGameController::theCtrl) BaseGameController::theCtrl->Revive();
    if (InternalUIController* hud = Hud()) hud->ShutBG();
}

void DeathUIPanel::FilailTap() {
    isStop = false;
    if (!goContinueTips) return;
    goContinueTips->SetActive(false);
    goContinueTips->SetActive(true);
}

void DeathUIPanel::PlayVideo(const std::string& /*scene*/) {}

void DeathUIPanel::PlayVideoResurrection() {
    ButtonClickAudio();
    isStop = true;
    AdvertisingVideoController* ads = AdvertisingVideoController::Instance.Get();
    if (!ads) return;
    ads->PlayAdvertisingDataTrack("AdRevive", 1, 0);
    ads->PlayAdvertising(
        RewardADScene::Death_Resurrection, [this] { RewardCallback(); }, [this] { FilailTap(); },
        [this] { DisplayVideo(); }, [this] { HideVideo(); }, [this] { DisplayFilailVideo(); });
}

void DeathUIPanel::GuideButtonCilck() {
    ButtonClickAudio();
    RewardCallback();
}

void DeathUIPanel::ButtonClickAudio() {
    if (!InternalUIRootUIPanel::Instance) return;
    if (AudioUIPanel* audio = InternalUIRootUIPanel::Instance->GetAudioUIPanel()) audio->ButonClickAudio();
}
void DeathUIPanel::AccelerateButtonClick() {}
void DeathUIPanel::NoThanksClick() { GameOver(); }
