/*
 * Runs each death showing from the offer to its single end. Show opens the phase and sets up the
 * countdown, which Update drives while isStop is false. RewardCallback ends the showing in a
 * revive and GameOver in a give-up; both check phase_ and then set it to Ended, so whichever comes
 * first wins. Callbacks from a video must also match the showing's number, since they can arrive
 * late.
 */
#include "game/ui/screens/DeathUIPanel.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdvertisingVideoController.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/data/StarLadder.h"
#include "game/data/bd_const.h"
#include "game/meta/challenge/ChallengeLevelUIPanel.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/InternalStartPlayUIPanel.h"
#include "game/ui/screens/InternalUIController.h"
#include "game/ui/screens/ProgressScoreUIPanel.h"
#include "game/ui/screens/SettlementUIPanel.h"

namespace {

InternalUIRootUIPanel* Root() { return InternalUIRootUIPanel::Instance.Get(); }

InternalUIController* Hud() { return Root() ? Root()->GetInternalUIController() : nullptr; }

using PanelSteps::SetActive;

void Click() {
    if (AudioUIPanel* audio = Root() ? Root()->GetAudioUIPanel() : nullptr) audio->ButonClickAudio();
}

// The interstitial placement of a give-up: the settlement follows once a lap is done.
const char* Placement(const BaseGameController::GameData& data) {
    return data.IfiniteCount <= 0 ? "AdBack" : "AdSettle";
}

}  // namespace

void DeathUIPanel::Awake() { gameObject().SetActive(false); }

void DeathUIPanel::Start() {
    if (Root()) startPlayUIPanel = Root()->GetInternalStartUIPanel();
    PanelSteps::OnClick(*this, continueButton.Get(), [this] { PlayVideoResurrection(); });
    PanelSteps::OnClick(*this, goGuideButton.Get(), [this] { GuideButtonCilck(); });
    PanelSteps::OnClick(*this, accelerateButton.Get(), [this] { AccelerateButtonClick(); });
    PanelSteps::OnClick(*this, goNoThanks.Get(), [this] { NoThanksClick(); });
}

void DeathUIPanel::Show(BaseGameController::GameData data, int type) {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (store) store->Quit_Type.Set("level_death");
    typeNumber = type;
    gameData = data;
    // Marks video callbacks of earlier showings as stale: one made in showing 3 is refused by
    // Current once showing 4 is open.
    ++showing_;
    phase_ = Phase::Open;
    if (InternalUIController* hud = Hud()) {
        hud->isStay = false;
        hud->isStop = true;
    }
    // Tick does not ask about the sound switch; this volume is what keeps it silent.
    if (audioSourceDeath) audioSourceDeath->SetVolume(store && store->SoundSwitch() ? 1.0f : 0.0f);
    // A missing store counts as an unfinished tutorial: the free revive is offered, with no
    // interstitial and no countdown.
    const bool tutorialDone = store && store->ExternalGuide.Get() != 0;
    if (tutorialDone) PlayVideo(Placement(gameData));
    if (store) store->ShowBanner("AdRevive", store->PlayerPlayMusicID());
    // The template reveals the give-up after a while.
    if (goNoThanks) goNoThanks->gameObject().SetActive(false);
    gameObject().SetActive(true);
    countdownTime = bd_const::ResurrectionTime;
    if (fillAmountImage) fillAmountImage->fillAmount = 1;
    SetActive(goContinue, tutorialDone);
    SetActive(goGuide, !tutorialDone);
    isStop = !tutorialDone;
    if (tutorialDone) AnalyticsUtility::Track_Ads_Show("AdRevive");
    SetActive(goContinueTips, false);
    if (InternalUIController* hud = Hud()) {
        if (hud->progressScoreUIPanel) hud->progressScoreUIPanel->Hide();
        hud->HpHide();
    }
}

void DeathUIPanel::Hide() {
    // Leaves phase_ alone, so GameOver and RewardCallback set it to Ended before they call this.
    isStop = true;
    SetActive(goGuide, false);
    gameObject().SetActive(false);
}

void DeathUIPanel::Update() {
    if (!isStop) Countdown();
}

void DeathUIPanel::Countdown() {
    countdownTime -= engine::Time::deltaTime();
    // Rounds up, so 2.3 seconds left shows as 3 and the text reaches 0 only when the time is up.
    // The tick sounds when this whole number changes.
    const float shown = countdownTime <= 0 ? 0.0f : std::ceil(countdownTime);
    if (countdownText) countdownText->SetText(std::to_string(static_cast<int>(shown)));
    if (shown != aa) {
        Tick();
        aa = shown;
    }
    if (fillAmountImage) {
        // A total of 0 would divide by zero; the ring is then simply empty.
        const float total = bd_const::ResurrectionTime;
        fillAmountImage->fillAmount = total > 0 ? std::max(0.0f, countdownTime / total) : 0.0f;
    }
    if (countdownTime > 0) return;
    Tick();
    countdownTime = 0;
    // Stops Update from counting again and starting a second timer. GivingUp refuses revive taps
    // during the tenth of a second before GameOver, which still accepts that phase.
    isStop = true;
    phase_ = Phase::GivingUp;
    StartRoutine(GameOverTimer());
}

engine::Routine DeathUIPanel::GameOverTimer() {
    co_await engine::Seconds(0.1f);
    Over();
}

void DeathUIPanel::Tick() {
    if (audioSourceDeath) audioSourceDeath->Play();
}

void DeathUIPanel::AccelerateButtonClick() {
    if (phase_ != Phase::Open) return;
    // Drops to the next lower whole second: 4.3 becomes 4, and exactly 4 becomes 3. From 0.4 it
    // reaches 0, and the next counted frame begins the give-up.
    countdownTime = std::ceil(countdownTime) - 1;
}

int DeathUIPanel::GetStar() const { return StarLadder::Stars(gameData.Progress, gameData.IfiniteCount); }

void DeathUIPanel::GameOver() {
    // GivingUp is let through for the timer, Open for a player who declines; a second call finds
    // Ended and does nothing.
    if (phase_ != Phase::Open && phase_ != Phase::GivingUp) return;
    phase_ = Phase::Ended;
    gameData.IsSuccess = false;
    Hide();
    InternalUIRootUIPanel* root = Root();
    // After at least one endless lap the settlement takes over, with no failure report and no
    // level reset from here.
    if (gameData.IfiniteCount > 0) {
        if (SettlementUIPanel* settlement = root ? root->GetSettlementUIPanel() : nullptr) settlement->Show(gameData);
        return;
    }
    PlayVideo("AdBack");
    GameCacheData* store = GameCacheData::Instance.Get();
    if (store && store->ChallengeLevelPattern.Get() == 1) {
        const int star = GetStar();
        // In challenge mode only a run of two stars or fewer is reported as failed; the challenge
        // result is shown either way.
        if (star <= 2) Level_Fail();
        if (ChallengeLevelUIPanel* challenge = root ? root->GetChallengeLevelUIPanel() : nullptr) {
            challenge->Show(true, star, 0, store->GetChallengeLevelMusicStar(), false);
        }
        return;
    }
    // The report reads the HUD's energy and duration, so it goes out before the level is reset.
    Level_Fail();
    if (BaseGameController::theCtrl) BaseGameController::theCtrl->ResetLevel();
    if (store) store->SetFailNumber();
}

void DeathUIPanel::Level_Fail() {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return;
    ++store->levelFailCount;
    InternalUIController* hud = Hud();
    // Progress is a fraction, sent as a percentage rounded up: 0.413 becomes 42.
    AnalyticsUtility::Track_Level_Fail(store->PlayerPlayMusicID(), std::ceil(gameData.Progress * 100), typeNumber,
                                       gameData.Score, 0, {}, gameData.ReviveTime, GetStar(), hud ? hud->energy : 0,
                                       hud && hud->isEnergy, hud ? hud->duration : 0, 0, 0);
}

void DeathUIPanel::RewardCallback() {
    if (phase_ != Phase::Open) return;
    // Set before anything else, so that a further callback of the same video fails the check in
    // Current.
    phase_ = Phase::Ended;
    if (InternalUIController* hud = Hud()) hud->isStop = false;
    Hide();
    GameCacheData* store = GameCacheData::Instance.Get();
    if (store) store->HideBanner();
    if (!startPlayUIPanel && Root()) startPlayUIPanel = Root()->GetInternalStartUIPanel();
    // Without a level row the start panel is not prepared, but the run is still revived.
    const datatable_level* row = store ? store->GetPlayMusicInfoItem() : nullptr;
    if (startPlayUIPanel && row) startPlayUIPanel->InitDeath(*row, gameData, true);
    if (BaseGameController::theCtrl) BaseGameController::theCtrl->Revive();
    if (InternalUIController* hud = Hud()) hud->ShutBG();
}

void DeathUIPanel::FilailTap() {
    // The offer stays open after a failed video: the count goes on from where it stood and the
    // tips appear.
    isStop = false;
    if (!goContinueTips) return;
    // Off and on again, so that its animation starts over.
    goContinueTips->SetActive(false);
    goContinueTips->SetActive(true);
}

void DeathUIPanel::PlayVideo(const std::string& scene) {
    if (AdvertisingVideoController* ads = AdvertisingVideoController::Instance.Get()) {
        ads->PlayInsetScreenAdvertising(InterstitialADScene::Death_Return_Settle, scene, nullptr);
    }
}

void DeathUIPanel::PlayVideoResurrection() {
    if (phase_ != Phase::Open) return;
    Click();
    // The count stands still during the video. Every callback but the reward and DisplayVideo sets
    // it going again.
    isStop = true;
    AdvertisingVideoController* ads = AdvertisingVideoController::Instance.Get();
    if (!ads) {
        isStop = false;
        return;
    }
    // The panel may be gone (the level left) by the time the video ends.
    const engine::Ref<DeathUIPanel> self(this);
    const int showing = showing_;
    // Wraps a method of this panel so that it runs only if the panel still exists and the same
    // showing is still open.
    const auto when = [self, showing](void (DeathUIPanel::*step)()) {
        return [self, showing, step] {
            if (self && self->Current(showing)) (self.Get()->*step)();
        };
    };
    ads->PlayAdvertisingDataTrack("AdRevive", 1, 0);
    ads->PlayAdvertising(RewardADScene::Death_Resurrection, when(&DeathUIPanel::RewardCallback),
                         when(&DeathUIPanel::FilailTap), when(&DeathUIPanel::DisplayVideo),
                         when(&DeathUIPanel::HideVideo), when(&DeathUIPanel::DisplayFilailVideo));
}

void DeathUIPanel::GuideButtonCilck() {
    if (phase_ != Phase::Open) return;
    Click();
    // Takes the same way out as a watched video, but without one.
    RewardCallback();
}

void DeathUIPanel::NoThanksClick() {
    if (phase_ != Phase::Open) return;
    PlayVideo(Placement(gameData));
    GameOver();
}
