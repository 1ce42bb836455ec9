/*
 * Prepares the HUD for a run, advances its clocks each frame, and hands pause, focus loss and the
 * way home on to the run controller and the panels. Init stores the controller and its theme,
 * opens the home screen and resets the counters through Show; later steps read those stored
 * references and do nothing for a part that is absent. Update feeds two separate clocks, the run
 * clock and the invincibility countdown. Going home turns the run's data into stars and analytics
 * first, and only then picks the panel or reset that follows.
 */
#include "game/ui/screens/InternalUIController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/core/StaticState.h"
#include "game/data/GameCacheData.h"
#include "game/data/StarLadder.h"
#include "game/data/bd_const.h"
#include "game/meta/challenge/ChallengeLevelUIPanel.h"
#include "game/meta/rewards/GoLuckyDraw.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/role/BaseBall.h"
#include "game/run/visuals/New3DUi.h"
#include "game/run/visuals/PortalMask.h"
#include "game/run/visuals/ThemeController.h"
#include "game/startup/Launch.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/InternalStartPlayUIPanel.h"
#include "game/ui/screens/LoadUI.h"
#include "game/ui/screens/ProgressScoreUIPanel.h"
#include "game/ui/screens/SettlementUIPanel.h"
#include "game/ui/screens/StopUIPanel.h"

namespace {

InternalUIRootUIPanel* Root() { return InternalUIRootUIPanel::Instance.Get(); }

using PanelSteps::SetActive;

// A scale of 0 makes the target invisible while its object stays active, so callers bring it back
// with 1 rather than with SetActive.
template <class T>
void SetScale(const engine::Ref<T>& target, float scale) {
    if (target) target->transform().SetLocalScale({scale, scale, scale});
}

New3DUi* Title(const engine::Ref<ThemeController>& theme) { return theme ? theme->new3DUi.Get() : nullptr; }

// Only a live run pauses: not in the finish sequence, not after a fall, not under another panel.
bool CanPause(const GameControllerForRuntime& ctrl, InternalUIRootUIPanel& root) {
    return ctrl.Running() && !ctrl.IsFinishing() && root.GetAllInternalUIPanelIsShow();
}

}  // namespace

// The function-local static is initialised once per process, so further instances waking up do not
// register the reset callback again.
void InternalUIController::Awake() {
    // A relaunch inside one process starts without a banner request.
    static const bool hooked = (StaticState::OnReset([] { needShowBanner = false; }), true);
    (void)hooked;
}

void InternalUIController::Start() {
    PanelSteps::OnClick(*this, stopButton.Get(), [this] { StopButtonClick(); });
    PanelSteps::OnClick(*this, returnButton.Get(), [this] { ReturnButtonClick(); });
    // A stored 0 means on, and a missing cache counts as on too.
    isShock = !GameCacheData::Instance || GameCacheData::Instance->SetShock.Get() == 0;
}

// Writing returning_ here is what re-arms the return button. The theme and home panel are fetched
// anew on each call, and both may end up null.
void InternalUIController::Init(GameControllerForRuntime* ctrl, bool isDeath) {
    gameControllerForRuntime = ctrl;
    returning_ = false;
    themeController = ctrl ? ctrl->GetThemeController() : nullptr;
    valueNumber = 0;
    getGold = 0;
    themeType = 1;
    startPlayUIPanel = Root() ? Root()->GetInternalStartUIPanel() : nullptr;
    const datatable_level* song = GameCacheData::Instance ? GameCacheData::Instance->GetPlayMusicInfoItem() : nullptr;
    // With no song selected the panel still gets initialised, from a default-constructed row.
    if (startPlayUIPanel) startPlayUIPanel->Init(song ? *song : datatable_level{}, isDeath);
    numberHp = 0;
    comboValue = 0;
    if (progressScoreUIPanel) progressScoreUIPanel->ScoreInit(0);
    Show();
    if (progressScoreUIPanel) progressScoreUIPanel->ProgressUpDate(0);
    InitSkillData();
}

void InternalUIController::Show() {
    ShowHideCoins(false);
    if (goCoinsText) goCoinsText->SetText("0");
    // A count still running from the last run would otherwise overwrite the "0" just written on
    // its next step.
    coinsCount_.Kill();
    ShowHideLoad(false);
    isHappyTime = false;
    missDouble = 0;
    missTimes = 0;
    timeNumber = 0;
    ReductionPhase();
    gameObject().SetActive(true);
    StopButtonHide(false);
    SetActive(goInvincibleTime, false);
    isInvincible = false;
    numberInvincibleTime = 0;
    if (portalMask) portalMask->Init();
}

void InternalUIController::Hide() {
    HpHide();
    StartShowHide(false);
    StopButtonHide(false);
    // The hearts are objects made for this run, so they are destroyed and the list emptied;
    // entries already gone are skipped.
    for (auto& heart : HPList) {
        if (heart) engine::Destroy(heart.Get());
    }
    HPList.clear();
    gameObject().SetActive(false);
}

// Despite its name this switches returnButton, not stopButton, and true means show. Even then the
// button appears only when the cache exists and ExternalGuide is not 0.
void InternalUIController::StopButtonHide(bool isShow) {
    const bool show = isShow && GameCacheData::Instance && GameCacheData::Instance->ExternalGuide.Get() != 0;
    if (returnButton) returnButton->gameObject().SetActive(show);
}

// The bar is hidden by scale and the coin counter by its active flag, so the bar's object stays
// active while unseen.
void InternalUIController::StartShowHide(bool isShow) {
    SetScale(progressScoreUIPanel, isShow ? 1.0f : 0.0f);
    ShowHideCoins(isShow);
}

// The return button has two independent switches: its scale, set here and by the two start
// methods, and its active flag, set by StopButtonHide. It is visible only with scale 1 and the
// flag on.
void InternalUIController::HpHide() {
    if (goParentHp) goParentHp->gameObject().SetActive(false);
    SetActive(goSkill, false);
    SetScale(returnButton, 0);
}

// Undoes HpHide for the hearts and the return button; goSkill stays as it was.
void InternalUIController::InternalUIStartAnimatorStart() {
    if (progressScoreUIPanel) progressScoreUIPanel->InitEndlessMode(1);
    if (goParentHp) goParentHp->gameObject().SetActive(true);
    SetScale(returnButton, 1);
}

void InternalUIController::InternalUIStartAnimatorDeath(BaseGameController::GameData gameData, bool isShow) {
    if (progressScoreUIPanel) progressScoreUIPanel->Show(gameData, isShow);
    if (goParentHp) goParentHp->gameObject().SetActive(true);
    SetScale(returnButton, 1);
}

void InternalUIController::ShutBG() {
    if (startPlayUIPanel) startPlayUIPanel->ShutBG();
}

void InternalUIController::ShowHideLoad(bool isShow) {
    if (LoadUI* spinner = Root() ? Root()->GetloadUI() : nullptr) spinner->GetGameObject(isShow);
}

// The click sounds even when the pause is refused. IsSuccess is cleared before the data is passed
// on, so the pause panel receives an unfinished run.
void InternalUIController::StopButtonClick() {
    ButtonClickAudio();
    GameControllerForRuntime* ctrl = gameControllerForRuntime.Get();
    StopUIPanel* pause = Root() ? Root()->GetStopUIPanel() : nullptr;
    if (!ctrl || !pause || !CanPause(*ctrl, *Root())) return;
    ctrl->currentGameData.IsSuccess = false;
    pause->Show(ctrl->currentGameData, false);
}

// Calling this during a countdown starts it over from the full time instead of adding to it.
void InternalUIController::ShowInvincibleTime(float /*time*/) {
    numberInvincibleTime = 0;
    if (New3DUi* title = Title(themeController)) title->ShowInvincible();
    isInvincible = true;
}

// isStop freezes only the run clock; the invincibility countdown goes on regardless. At 12.3 s of
// run time, duration reads 13.
void InternalUIController::Update() {
    InvincibleStep();
    if (!isStop) {
        timeNumber += engine::Time::deltaTime();
        duration = static_cast<int>(std::ceil(timeNumber));
    }
}

void InternalUIController::InvincibleStep() {
    if (!isInvincible) return;
    numberInvincibleTime += engine::Time::deltaTime();
    New3DUi* title = Title(themeController);
    if (numberInvincibleTime >= bd_const::InvincibleTime) {
        isInvincible = false;
        numberInvincibleTime = 0;
        if (title) title->HideInvincible();
        // The ball's own invincible state ends here, together with the title's countdown, so the
        // two stay in step.
        if (gameControllerForRuntime && gameControllerForRuntime->mainBall) {
            gameControllerForRuntime->mainBall->ShowHideInvincible(false);
        }
    }
    // Rounding up keeps the last second readable: with 2.3 s left the title gets 3.
    if (title) title->UpdateInvincibleTime(std::ceil(bd_const::InvincibleTime - numberInvincibleTime));
}

// Losing focus to an ad of the game's own must not pause, hence the early InAD check. An open
// lucky draw is quit even if no pause follows. Unlike the button, this path also stops the music
// and passes true to the pause panel.
void InternalUIController::OnApplicationFocus(bool focused) {
    if (focused) return;
    if (Tonvale::Qorr::Launch::Instance && Tonvale::Qorr::Launch::Instance->InAD()) return;
    InternalUIRootUIPanel* root = Root();
    if (!root || !gameObject().activeInHierarchy()) return;
    if (GoLuckyDraw* spin = root->GetGoLuckyDraw(); spin && spin->gameObject().activeInHierarchy()) {
        spin->LuckySpin_Quit("Kill");
    }
    GameControllerForRuntime* ctrl = gameControllerForRuntime.Get();
    if (!ctrl || !CanPause(*ctrl, *root)) return;
    ctrl->currentGameData.IsSuccess = false;
    ctrl->MuiscStop(true);
    if (StopUIPanel* pause = root->GetStopUIPanel()) pause->Show(ctrl->currentGameData, true);
}

void InternalUIController::ReturnButtonClick() {
    if (!gameControllerForRuntime || returning_) return;
    // Set before the call, so the latch already holds if the continuation runs at once.
    returning_ = true;
    gameControllerForRuntime->ReturnHome([this] { ReturnHomeMethod(); });
}

// Runs after ReturnHome has finished, so the controller and cache are checked again. One of three
// ways out is taken: settlement if an endless lap was completed, else the challenge panel in
// challenge mode, else a plain level reset.
void InternalUIController::ReturnHomeMethod() {
    GameControllerForRuntime* ctrl = gameControllerForRuntime.Get();
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!ctrl || !store) return;
    ++store->levelFailCount;
    // A copy, so clearing IsSuccess for the settlement leaves the controller's data as it was.
    BaseGameController::GameData data = ctrl->currentGameData;
    // Must precede the fail report and the challenge panel, which both read starCrownCount.
    Star(data.Progress);
    const std::string song = store->PlayerPlayMusicID();
    // Progress is reported as a percentage rounded up: 0.415 is sent as 42.
    AnalyticsUtility::Track_Level_Fail(song, std::ceil(data.Progress * 100), 0, data.Score, 0, {}, data.ReviveTime,
                                       starCrownCount, energy, isEnergy, duration, 0, 0);
    AnalyticsUtility::Track_Level_Quit(song, 1, store->playLevelType);
    needShowBanner = true;
    InternalUIRootUIPanel* root = Root();
    if (data.IfiniteCount > 0) {
        data.IsSuccess = false;
        if (SettlementUIPanel* settlement = root ? root->GetSettlementUIPanel() : nullptr) settlement->Show(data);
    } else if (store->ChallengeLevelPattern.Get() == 1) {
        if (ChallengeLevelUIPanel* challenge = root ? root->GetChallengeLevelUIPanel() : nullptr) {
            challenge->Show(true, starCrownCount, 0, store->GetChallengeLevelMusicStar(), false);
        }
    } else {
        ctrl->ResetLevel();
    }
}

// Passes no lap count, unlike ProgressStarShow, which adds the endless laps.
void InternalUIController::Star(float progress) { starCrownCount = StarLadder::Stars(progress); }

void InternalUIController::ButtonClickAudio() {
    if (AudioUIPanel* audio = Root() ? Root()->GetAudioUIPanel() : nullptr) audio->ButonClickAudio();
}

float InternalUIController::RunProgress() const {
    return gameControllerForRuntime ? gameControllerForRuntime->currentGameData.Progress : 0.0f;
}

void InternalUIController::ReductionPhase() {
    if (progressScoreUIPanel) progressScoreUIPanel->DefaultPhase();
}

void InternalUIController::ShowHideCoins(bool isShow) { SetActive(goCoins, isShow); }

void InternalUIController::NewHpShowHide(bool isShow) { SetScale(goNewHp, isShow ? 1.0f : 0.0f); }

void InternalUIController::InitInternalUIAnimator() {
    StartShowHide(false);
    StopButtonHide(false);
}

void InternalUIController::InternalUIStartAnimator() { StartShowHide(true); }
