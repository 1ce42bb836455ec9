#include "game/ui/screens/StopUIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/data/GameCacheData.h"
#include "game/data/StarLadder.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/InternalUIController.h"
#include "game/ui/screens/SettlementUIPanel.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

InternalUIController* Hud() {
    return InternalUIRootUIPanel::Instance ? InternalUIRootUIPanel::Instance->GetInternalUIController() : nullptr;
}

void Click() {
    if (InternalUIRootUIPanel::Instance) {
        if (AudioUIPanel* audio = InternalUIRootUIPanel::Instance->GetAudioUIPanel()) audio->ButonClickAudio();
    }
}

}  // namespace

void StopUIPanel::Start() {
    PanelSteps::OnClick(*this, quitButton.Get(), [this] { QuitButtonCilck(); });
    PanelSteps::OnClick(*this, resumrButton.Get(), [this] { ResumrButtonCilck(); });
    PanelSteps::OnClick(*this, noButton.Get(), [this] { NoButtonCilck(); });
    PanelSteps::OnClick(*this, yesButton.Get(), [this] { YesButtonCilck(); });
}

void StopUIPanel::Show(BaseGameController::GameData data, bool isForce) {
    gameData = data;
    if (quitButton) quitButton->gameObject().SetActive(!isForce);
    SetActive(goPromptWindow, false);
    SetActive(goStopWindow, true);
    PanelSteps::ShowInFront(gameObject());
    if (BaseGameController::theCtrl) BaseGameController::theCtrl->Pause(true);
    if (InternalUIController* hud = Hud()) hud->isStop = true;
    if (GameCacheData* store = GameCacheData::Instance.Get()) {
        cache_tp = store->Quit_Type.Get();
        store->Quit_Type.Set("pause");
    }
}

void StopUIPanel::Hide() {
    if (GameCacheData* store = GameCacheData::Instance.Get()) store->Quit_Type.Set(cache_tp);
    gameObject().SetActive(false);
    if (BaseGameController::theCtrl) BaseGameController::theCtrl->Pause(false);
    if (InternalUIController* hud = Hud()) hud->isStop = false;
}

void StopUIPanel::PlayVideo() { Yes(); }

void StopUIPanel::Yes() {
    if (GameCacheData::Instance) ++GameCacheData::Instance->levelFailCount;
    gameObject().SetActive(false);
    Star(gameData.Progress);
    if (gameData.IfiniteCount <= 0) {
        if (BaseGameController::theCtrl) BaseGameController::theCtrl->ResetLevel();
    } else if (InternalUIRootUIPanel::Instance) {
        if (SettlementUIPanel* settlement = InternalUIRootUIPanel::Instance->GetSettlementUIPanel()) {
            settlement->Show(gameData);
        }
    }
}

void StopUIPanel::Star(float value) { starCrownCount = StarLadder::Stars(value); }

void StopUIPanel::QuitButtonCilck() {
    Click();
    SetActive(goStopWindow, false);
    SetActive(goPromptWindow, true);
}

void StopUIPanel::ResumrButtonCilck() {
    Click();
    Hide();
    if (BaseGameController::theCtrl) BaseGameController::theCtrl->MuiscStop(false);
}

void StopUIPanel::NoButtonCilck() {
    Click();
    SetActive(goPromptWindow, false);
    SetActive(goStopWindow, true);
}

void StopUIPanel::YesButtonCilck() {
    Click();
    PlayVideo();
}
