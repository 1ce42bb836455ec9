/*
 * Runs the settlement from its opening to the start of the next level. Show resets the flags,
 * copies the run's data, draws the base coins, has the result recorded and displayed, then moves
 * on to the following song. A press on either no-thanks button pays the coins and leads through
 * SkinUIPanelShow to NextButtonCilck, at once or after the new-skin panel has closed. The flags
 * isRewards, skinShown_ and nextDone_ keep their steps from running twice in one showing. Several
 * old values are read before the result overwrites them, so the order inside Show matters.
 */
#include "game/ui/screens/SettlementUIPanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/meta/challenge/ChallengeLevelUIPanel.h"
#include "game/meta/rewards/AutoUIPanelController.h"
#include "game/meta/rewards/CoinsBox.h"
#include "game/meta/rewards/LuckyTurntable.h"
#include "game/meta/rewards/PulleyItem.h"
#include "game/meta/rewards/RewardSteps.h"
#include "game/meta/shop/NewSkinUIPanel.h"
#include "game/meta/songs/SoundWaveUI.h"
#include "game/startup/GameManager.h"
#include "game/startup/LoadingUIPanel.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/InternalUIController.h"
#include "game/ui/screens/ProgressScoreUIPanel.h"
#include "game/ui/screens/TokensUIPanel.h"

namespace {

// Can be null, so callers test the result before they ask it for a panel.
InternalUIRootUIPanel* Root() { return InternalUIRootUIPanel::Instance.Get(); }

using PanelSteps::SetActive;

// The base coins of a settlement, both ends included.
constexpr int kBaseCoinsMin = 300;
constexpr int kBaseCoinsMax = 400;

// False when there is no GameManager, so reports sent without one count the day as not new.
bool DayNew() { return Tonvale::Qorr::GameManager::Instance && Tonvale::Qorr::GameManager::Instance->isDayNew; }

// The ring of a song preview, when one is up; asking the root would make one.
void HideSoundWave() {
    if (InternalUIRootUIPanel* root = Root(); root && root->soundWaveUI) root->soundWaveUI->Hide();
}

// A coin bonus counts only when the item's attribute is coins.
float GoldPercent(const RoleAssets* item) {
    return item && item->RoleAttributeType == AttributeType::Gold ? item->CoinPercent : 0.0f;
}

}  // namespace

void SettlementUIPanel::Awake() {
    gameObject().SetActive(false);
    HideSoundWave();
}

void SettlementUIPanel::Start() {
    PanelSteps::OnClick(*this, noThanksButton.Get(), [this] { NoThanksButtonClick(); });
    PanelSteps::OnClick(*this, noThanksButtonX.Get(), [this] { NoThanksButtonClick(); });
}

// Prefers the path in the song's table row and falls back to the stored song id when there is no
// row. Without a store the id is empty.
std::string SettlementUIPanel::SongId() const {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return {};
    const datatable_level* row = store->GetPlayMusicInfoItem();
    return row ? row->musicPath : store->PlayerPlayMusicID();
}

void SettlementUIPanel::Show(BaseGameController::GameData data) {
    GameCacheData* store = GameCacheData::Instance.Get();
    InternalUIRootUIPanel* root = Root();
    if (store) store->Quit_Type.Set("settle");
    // Presses stay without effect until NoThanksButtonTimer sets this again.
    isCilck = false;
    if (store) store->isSettlement = true;
    if (TokensUIPanel* coins = root ? root->GetTokensUIPanel() : nullptr) coins->ShowHide(true);
    PanelSteps::ShowInFront(gameObject());
    // The same panel object serves every settlement, so the once-per-showing guards have to be
    // cleared here.
    isRewards = false;
    isFirst = false;
    skinShown_ = false;
    nextDone_ = false;
    const std::string id = SongId();
    if (store) {
        store->ShowBanner("AdSettle", id);
        // Read before SetSettlementData stores this run's stars: a song that stood at 2 still
        // gives true when this run brings it to 3.
        isFirst = store->GetMusicStarCrownCount(id) <= 2;
        // The challenge stars from before this settlement. The challenge panel below receives them
        // next to the new sum, and only then does SetChallengeLevelMusicStar replace them.
        satrCount = store->GetChallengeLevelMusicStar();
    }
    AnalyticsUtility::UserAdd_NewUserLevelsWin(id);
    AnalyticsUtility::UserAdd_LevelsWin(id);
    InternalUIController* hud = root ? root->GetInternalUIController() : nullptr;
    if (hud) hud->Hide();
    if (store) store->PlayLevelNumber.Set(store->PlayLevelNumber.Get() + 1);
    AutoUIPanelController::Instance().SetLevelNumber(AutoUIPanelController::Instance().LevelNumber() + 1);
    gameData = data;
    DateInit();
    score = gameData.Score;
    SetActive(goVictoryParticle, false);
    // The integer Range leaves out its upper end, so the added 1 lets 400 come up. The draw must
    // precede HeadShow, which passes it to the pulley; NoThanksButtonClick later pays from the
    // same number.
    gameData.ScoreNoConver = engine::Random::Range(kBaseCoinsMin, kBaseCoinsMax + 1);
    if (hud) {
        hud->isStop = true;
        if (hud->progressScoreUIPanel) hud->progressScoreUIPanel->InitHide();
    }
    if (store && store->InternalGuide.Get() == 0) store->InternalGuide.Set(1);
    // Needs gameData and score in place, and fills sumStarCrownCount, which the challenge branch
    // below uses.
    SetSettlementData();
    HeadShow();
    if (mainAudioSource) mainAudioSource->SetVolume(store && store->SoundSwitch() ? 1.0f : 0.0f);
    Level_Victory();
    IsShowGuide();
    // The steps up to here test for the store one by one; from here on it is used without a test.
    if (!store) return;
    if (store->ChallengeLevelPattern.Get() == 1) {
        if (ChallengeLevelUIPanel* challenge = root ? root->GetChallengeLevelUIPanel() : nullptr) {
            challenge->Show(true, sumStarCrownCount, 1, satrCount, false);
        }
        store->SetChallengeLevelMextMusic();
        store->SetChallengeLevelMusicStar(sumStarCrownCount);
    } else {
        store->NextMusicInfo();
    }
    // A reading of 5 is stored as 3, while one of 0 to 2 leaves the stored value alone.
    if (store->CompleteLevelNumber() >= 3) store->CompleteLevelNumbers.Set(3);
    // Raised before the report, so the number sent includes this victory.
    store->GameVictoryNumber.Set(store->GameVictoryNumber.Get() + 1);
    AnalyticsUtility::AppsFlyerTrack_Level(store->GameVictoryNumber.Get());
    if (const datatable_level* next = store->GetNextMusicInfo()) store->bgMusicSourceClip = next->musicPath;
    if (AudioUIPanel* audio = root ? root->GetAudioUIPanel() : nullptr) audio->SettlementMusic();
}

void SettlementUIPanel::HeadShow() {
    SetActive(goNewTips, false);
    GameCacheData* store = GameCacheData::Instance.Get();
    // Both bonus fractions must be set before ShowReward, which hands them to the pulley; with no
    // store they are 0.
    roleGoldAddPercent = GoldPercent(store ? store->GetSelectedRoleAssets() : nullptr);
    vehicleGoldAddPercent = GoldPercent(store ? store->GetSelectedVehicleAssets() : nullptr);
    StartRoutine(NoThanksButtonTimer());
    ShowReward();
}

// Holds the claim buttons back for one second. Hiding them and keeping isCilck false are separate
// locks, and both are released together at the end.
engine::Routine SettlementUIPanel::NoThanksButtonTimer() {
    ShowClaimButtons(false);
    co_await engine::Seconds(1.0f);
    ShowClaimButtons(true);
    isCilck = true;
}

void SettlementUIPanel::ShowClaimButtons(bool show) {
    if (noThanksButton) noThanksButton->gameObject().SetActive(show);
    if (noThanksButtonX) noThanksButtonX->gameObject().SetActive(show);
}

// Offers one widget per showing, in a cycle of three: the pulley, the coins box, the turntable,
// then the pulley again.
void SettlementUIPanel::ShowReward() {
    for (auto& widget : goReward) SetActive(widget, false);
    GameCacheData* store = GameCacheData::Instance.Get();
    const auto pulley = [this] {
        if (pulleyItem) {
            pulleyItem->Show(*this, gameData.ScoreNoConver, gameData.Coin, roleGoldAddPercent, vehicleGoldAddPercent);
        }
    };
    // On the first day it is the pulley each time, and the cycle does not advance. FirstDayUser
    // comes first in the test because it may also store the first-day stamp, which should happen
    // even without a store.
    if (FirstDayUser() || !store) {
        pulley();
        return;
    }
    const int n = store->settlementNumber;
    store->settlementNumber = n + 1;
    if (n == 0) {
        pulley();
    } else if (n == 1) {
        if (coinsBox) coinsBox->Show(*this);
    } else if (n == 2) {
        if (luckyTurntable) luckyTurntable->Show(*this);
    }
    // After the turntable the counter goes from 2 to 3 and wraps to 0 here, so the next settlement
    // starts the cycle over.
    if (store->settlementNumber > 2) store->settlementNumber = 0;
}

// Serves both no-thanks buttons. The click sounds even when the press is then ignored.
void SettlementUIPanel::NoThanksButtonClick() {
    ClickAudio();
    if (isRewards || !isCilck) return;
    // Set before the payment, so a second press during the coin flight cannot pay again.
    isRewards = true;
    const int total =
        RewardSteps::SettlementCoins(gameData.ScoreNoConver, gameData.Coin, roleGoldAddPercent, vehicleGoldAddPercent);
    GameCacheData* store = GameCacheData::Instance.Get();
    // Paid as the flight starts, so that the bar's count-up ends on the new balance.
    const int balance = store ? store->PlayerGoldUpdate(IncreaseOrDecrease::Increase, total) : 0;
    InternalUIRootUIPanel* root = Root();
    // The callback runs when the flight ends, so it holds a Ref and tests it instead of relying on
    // a bare this.
    const engine::Ref<SettlementUIPanel> self(this);
    const auto next = [self] {
        if (self) self->SkinUIPanelShow();
    };
    if (TokensUIPanel* coins = root ? root->GetTokensUIPanel() : nullptr) {
        const engine::Vec3 from =
            goGoldStartPosition ? goGoldStartPosition->transform().position() : engine::Vec3(0.0f);
        coins->GoldAnimator(root->GetPosition(from), next);
    } else {
        // With no coin bar there is no flight to wait for, and the flow goes on at once.
        next();
    }
    AnalyticsUtility::Track_Coins_Get(balance, total, "Victory", store ? store->PlayerPlayMusicID() : "", false);
}

// Chooses the way to the next level: through the new-skin panel when a role is due and the panel
// can be had, otherwise behind the loading panel.
void SettlementUIPanel::SkinUIPanelShow() {
    if (skinShown_) return;
    skinShown_ = true;
    GameCacheData* store = GameCacheData::Instance.Get();
    const RoleAssets* role = store ? store->GetGameNumberRoleInfo() : nullptr;
    NewSkinUIPanel* skin = role && Root() ? Root()->GetNewSkinUIPanel() : nullptr;
    if (skin) {
        // The store needs no test here: a skin panel is only asked for when the store has supplied
        // a role.
        store->SetRoleProgress(role->Name);
        skin->Show(*role);
        StartRoutine(AfterNewSkin());
    } else {
        if (Tonvale::Qorr::LoadingUIPanel::Instance) Tonvale::Qorr::LoadingUIPanel::Instance->Show(false);
        StartRoutine(NextButtonCilckTimer());
    }
    if (store) store->isSettlement = false;
}

engine::Routine SettlementUIPanel::NextButtonCilckTimer() {
    // Leaves one frame between showing the loading panel and starting the level change.
    co_await engine::NextFrame();
    NextButtonCilck();
}

engine::Routine SettlementUIPanel::AfterNewSkin() {
    // Reads the field, not the getter, because this only watches a panel that is already up. A
    // panel that is gone counts as closed, so the wait cannot hang on it.
    const engine::Ref<NewSkinUIPanel> skin(Root() ? Root()->newSkinUIPanel.Get() : nullptr);
    // Bound first: the wait holds a handle, and awaiting such a temporary miscompiles here.
    auto closed = engine::Until([skin] { return !skin || !skin->gameObject().activeInHierarchy(); });
    co_await closed;
    NextButtonCilck();
}

// Can be reached from the new-skin panel itself and from AfterNewSkin; nextDone_ lets the first
// call through and drops the other.
void SettlementUIPanel::NextButtonCilck() {
    if (nextDone_) return;
    nextDone_ = true;
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return;
    // Kept from before SetNextMusicInfo, so that both quit reports name the song just finished;
    // the level-in report below asks for the id afresh.
    const std::string name = store->PlayerPlayMusicID();
    AnalyticsUtility::Track_Settle_Quit(name, "next", store->playLevelType, DayNew());
    AnalyticsUtility::Track_Level_Quit(name, 2, store->playLevelType);
    store->SetNextMusicInfo("");
    Hide();
    store->retrySucceedNumber = 0;
    store->retryNumber = 0;
    // Overwritten only after the quit reports, which still need the way the finished level was
    // entered.
    store->playLevelType = "next";
    AnalyticsUtility::Track_Level_In(store->PlayerPlayMusicID(), DayNew(), "next",
                                     store->ChallengeLevelPattern.Get() == 1 ? "Challenge" : "Normal");
    if (BaseGameController::theCtrl) BaseGameController::theCtrl->GoNextLevel();
}

void SettlementUIPanel::PulleyItemTopMusic() {
    if (pulleyItem) pulleyItem->StopMusic();
}

void SettlementUIPanel::Hide() {
    HideSoundWave();
    if (mainAudioSource) mainAudioSource->SetClip(nullptr);
    // Ends a score count-up still under way, which would otherwise go on writing to the hidden
    // text.
    tweener.Kill();
    for (auto& go : allGoldAnimator) {
        if (go) engine::Destroy(go.Get());
    }
    allGoldAnimator.clear();
    gameObject().SetActive(false);
}

void SettlementUIPanel::DateInit() {
    if (GameCacheData::Instance) GameCacheData::Instance->UnlockAllMusic();
}

void SettlementUIPanel::ClickAudio() {
    if (AudioUIPanel* audio = Root() ? Root()->GetAudioUIPanel() : nullptr) audio->ButonClickAudio();
}
