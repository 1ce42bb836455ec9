/*
 * Runs the pause and quit flow on the run data handed to Show. Show pauses the game, flags the HUD
 * and sets Quit_Type to "pause"; Hide undoes this on resume. Quitting goes from the stop window to
 * the prompt window, then through YesButtonCilck and PlayVideo to Yes, which ends the run, sends
 * the analytics and picks the next screen. The quitting_ flag ties these steps together:
 * confirming sets it, the resume, no and yes handlers respect it, and the next Show clears it.
 */
#include "game/ui/screens/StopUIPanel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ads/AdvertisingVideoController.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/data/StarLadder.h"
#include "game/meta/challenge/ChallengeLevelUIPanel.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/InternalUIController.h"
#include "game/ui/screens/SettlementUIPanel.h"

namespace {

InternalUIRootUIPanel* Root() { return InternalUIRootUIPanel::Instance.Get(); }

using PanelSteps::SetActive;

InternalUIController* Hud() { return Root() ? Root()->GetInternalUIController() : nullptr; }

void Click() {
    if (AudioUIPanel* audio = Root() ? Root()->GetAudioUIPanel() : nullptr) audio->ButonClickAudio();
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
    quitting_ = false;
    if (quitButton) quitButton->gameObject().SetActive(!isForce);
    SetActive(goPromptWindow, false);
    GameCacheData* store = GameCacheData::Instance.Get();
    if (store) store->ShowBanner("AdPause", store->PlayerPlayMusicID());
    SetActive(goStopWindow, true);
    PanelSteps::ShowInFront(gameObject());
    if (BaseGameController::theCtrl) BaseGameController::theCtrl->Pause(true);
    if (InternalUIController* hud = Hud()) hud->isStop = true;
    if (store) {
        // Saved before the overwrite on the next line, because Hide writes this value back.
        cache_tp = store->Quit_Type.Get();
        store->Quit_Type.Set("pause");
    }
}

void StopUIPanel::Hide() {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (store) {
        store->Quit_Type.Set(cache_tp);
        store->HideBanner();
    }
    gameObject().SetActive(false);
    if (BaseGameController::theCtrl) BaseGameController::theCtrl->Pause(false);
    if (InternalUIController* hud = Hud()) hud->isStop = false;
}

void StopUIPanel::PlayVideo() {
    AdvertisingVideoController* ads = AdvertisingVideoController::Instance.Get();
    // With no ad controller there is no callback to wait for, so the quit goes straight on to Yes.
    if (!ads) {
        Yes();
        return;
    }
    // The panel may be gone (the level left) by the time the interstitial closes.
    const engine::Ref<StopUIPanel> self(this);
    // The placement follows the same IfiniteCount test that Yes uses for its next screen: 0 gives
    // "AdBack", while 1 or more, which leads to the settlement, gives "AdSettle".
    ads->PlayInsetScreenAdvertising(InterstitialADScene::Stop_Return_Settle,
                                    gameData.IfiniteCount <= 0 ? "AdBack" : "AdSettle", [self] {
                                        if (self) self->Yes();
                                    });
}

void StopUIPanel::Yes() {
    GameCacheData* store = GameCacheData::Instance.Get();
    // The run is over: nothing may pause or resume it while the next screen comes up.
    if (BaseGameController::theCtrl) BaseGameController::theCtrl->Running(false);
    if (store) ++store->levelFailCount;
    // Closed directly rather than through Hide, which would unpause the game and put the old
    // Quit_Type back.
    gameObject().SetActive(false);
    if (store) store->HideBanner();
    // Has to come before Track_Level_Fail, which sends the starCrownCount set here.
    Star(gameData.Progress);
    const std::string song = store ? store->PlayerPlayMusicID() : std::string();
    InternalUIController* hud = Hud();
    // Progress is reported as a percentage rounded up: 0.505 becomes 50.5 and is sent as 51.
    AnalyticsUtility::Track_Level_Fail(song, std::ceil(gameData.Progress * 100), 0, gameData.Score, 0, {},
                                       gameData.ReviveTime, starCrownCount, hud ? hud->energy : 0, hud && hud->isEnergy,
                                       hud ? hud->duration : 0, 0, 0);
    AnalyticsUtility::Track_Level_Quit(song, 1, store ? store->playLevelType : std::string());
    InternalUIRootUIPanel* root = Root();
    // The endless case is tested first, so a challenge run with IfiniteCount above 0 still goes to
    // the settlement. ResetLevel is left for runs that are neither.
    if (gameData.IfiniteCount > 0) {
        if (SettlementUIPanel* settlement = root ? root->GetSettlementUIPanel() : nullptr) settlement->Show(gameData);
    } else if (store && store->ChallengeLevelPattern.Get() == 1) {
        if (ChallengeLevelUIPanel* challenge = root ? root->GetChallengeLevelUIPanel() : nullptr) {
            challenge->Show(true, StarLadder::Stars(gameData.Progress), 0, store->GetChallengeLevelMusicStar(), false);
        }
    } else if (BaseGameController::theCtrl) {
        BaseGameController::theCtrl->ResetLevel();
    }
}

void StopUIPanel::Star(float value) { starCrownCount = StarLadder::Stars(value); }

void StopUIPanel::QuitButtonCilck() {
    Click();
    SetActive(goStopWindow, false);
    SetActive(goPromptWindow, true);
}

void StopUIPanel::ResumrButtonCilck() {
    if (quitting_) return;
    Click();
    Hide();
    // Hide does not make this call, so closing the panel through Hide alone skips it.
    if (BaseGameController::theCtrl) BaseGameController::theCtrl->MuiscStop(false);
}

void StopUIPanel::NoButtonCilck() {
    if (quitting_) return;
    Click();
    SetActive(goPromptWindow, false);
    SetActive(goStopWindow, true);
}

void StopUIPanel::YesButtonCilck() {
    if (quitting_) return;
    // Set before PlayVideo because Yes may run only when the interstitial closes; until then a
    // second tap must not request another ad or report the failure twice.
    quitting_ = true;
    Click();
    PlayVideo();
}
