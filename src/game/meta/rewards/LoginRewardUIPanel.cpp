/*
 * Runs the login week, from working out whether a day can be claimed to paying it and closing.
 * Show reads the last claim's stamp, picks the week's rewards and fills the cells, in that order.
 * Both claim buttons end in Claim, directly or through a video's answer, and claimed_ lets one
 * claim through for each opening. Paid coins keep the panel open until their flight lands; Hide
 * then stops any preview, goes on with the automatic chain and brings the menu music back. One
 * audio source and one clip handler serve all cells.
 */
#include "game/meta/rewards/LoginRewardUIPanel.h"

#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/ads/AdvertisingVideoController.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/core/DayStamp.h"
#include "game/data/GameCacheData.h"
#include "game/meta/rewards/AutoUIPanelController.h"
#include "game/meta/rewards/LoginRewardItem.h"
#include "game/meta/rewards/RewardSteps.h"
#include "game/meta/songs/SoundWaveUI.h"
#include "game/run/BaseGameController.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/TokensUIPanel.h"

namespace {

const char* const kAds = "AdDailyDouble";
const char* const kFrom = "LoginFree";
constexpr int kWeekDays = 7;

InternalUIRootUIPanel* Root() { return InternalUIRootUIPanel::Instance.Get(); }
GameCacheData* Store() { return GameCacheData::Instance.Get(); }
GameControllerForRuntime* Run() { return dynamic_cast<GameControllerForRuntime*>(BaseGameController::theCtrl.Get()); }

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
void SetShown(engine::Component* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

}  // namespace

void LoginRewardUIPanel::Start() {
    PanelSteps::OnClick(*this, rewardButton.Get(), [this] { RewardButtonClick(); });
    PanelSteps::OnClick(*this, doubleRewardButton.Get(), [this] { DoubleRewardButtonClick(); });
    PanelSteps::OnClick(*this, closeButton.Get(), [this] { CloseButtonClick(); });
}

// Names the reward for the login reports. A missing day or an unlisted kind gives an empty name.
std::string LoginRewardUIPanel::KindName(const LandReward* day) {
    if (!day) return {};
    switch (day->landRweardType) {
        case LandRweardType::Diamond: return "Gold";
        case LandRweardType::Role: return "Skin";
        case LandRweardType::Music: return "Song";
        default: return {};
    }
}

// The store's count of claimed days doubles as the index of the next one: after two claims it is
// 2, which is the third day.
const LandReward* LoginRewardUIPanel::CurrentDay() const {
    GameCacheData* store = Store();
    return store ? loginBonus.LoginBonusData(store->GetLoginRewardUnlockNumber()) : nullptr;
}

void LoginRewardUIPanel::Show(bool auto_) {
    isAuto = auto_;
    // Cleared only when the panel opens, so Claim can go through once until the next Show.
    claimed_ = false;
    InternalUIRootUIPanel* root = Root();
    if (TokensUIPanel* bar = root ? root->GetTokensUIPanel() : nullptr) bar->CurrencyData();
    SetShown(goTips.Get(), false);
    PanelSteps::ShowInFront(gameObject());
    // Each step needs the one before. ReadClaimDay may move the store on to a new week, ChooseWeek
    // then loads that week's rewards, and FillCells draws them using isReward and lastWeek_.
    ReadClaimDay();
    ChooseWeek();
    FillCells();
    GameCacheData* store = Store();
    if (isReward) {
        SetShown(doubleRewardButton.Get(), true);
        AnalyticsUtility::Track_Ads_Show(kAds);
    }
    // With every day of the week claimed there is no day on offer: the report goes with no kind.
    if (isAuto && store) {
        // The report counts days from 1, so two claimed days are sent as day 3.
        AnalyticsUtility::Track_LoginUI(store->GetContinuousLoginNumber.Get(), store->GetLoginRewardUnlockNumber() + 1,
                                        KindName(CurrentDay()));
    }
    if (mainAudioSource) {
        mainAudioSource->SetClip(nullptr);
        // The sound switch acts through the volume, so a preview started with sound off still
        // runs, silently.
        mainAudioSource->SetVolume(store && store->SoundSwitch() ? 1.0f : 0.0f);
    }
    if (SoundWaveUI* ring = root ? root->GetSoundWaveUI() : nullptr) {
        ring->gameObject().SetActive(true);
        ring->Init(mainAudioSource.Get());
    }
}

// Closing and claiming exclude each other: while a day can be claimed the close button is hidden,
// and the panel closes itself after the claim.
void LoginRewardUIPanel::ShowClaimButtons(bool claimable) {
    SetShown(rewardButton.Get(), claimable);
    SetShown(doubleRewardButton.Get(), claimable);
    SetShown(closeButton.Get(), !claimable);
}

void LoginRewardUIPanel::ReadClaimDay() {
    GameCacheData* store = Store();
    isReward = false;
    ShowClaimButtons(false);
    SetShown(closeButton.Get(), true);
    if (!store) return;
    const std::string stamp = store->GetLoginReward();
    // No claim was ever made, so the first day is open at once and the streak is left untouched.
    if (stamp == DayStamp::kNever) {
        ShowClaimButtons(true);
        isReward = true;
        return;
    }
    // A stamp that cannot be read counts as long ago.
    const std::optional<engine::DateTime> day = DayStamp::Parse(stamp);
    // An unreadable stamp becomes the largest int, which opens a claim and breaks the streak.
    const int elapsed = day ? DayStamp::WholeDaysBetween(*day, engine::Clock::Now()) : std::numeric_limits<int>::max();
    // A claim made today gives 0 and keeps the buttons off. A stamp in the future, as after the
    // clock was set back, gives a negative number and does the same.
    if (elapsed < 1) return;
    const int streak = store->GetContinuousLoginNumber.Get();
    // Only a claim made exactly one day ago carries the streak on: with a streak of 3, one day
    // makes it 4 and two days make it 0.
    store->GetContinuousLoginNumber.Set(elapsed == 1 ? streak + 1 : 0);
    isReward = true;
    // The week turns over when the next claim opens, not when the seventh day is taken, so for the
    // rest of that day the finished week stays on show.
    if (store->GetLoginRewardUnlockNumber() >= kWeekDays) {
        store->SetLoginRewardWeek();
        store->SetResetLoginRewardUnlockNumber();
    }
    ShowClaimButtons(true);
}

void LoginRewardUIPanel::ChooseWeek() {
    GameCacheData* store = Store();
    SetShown(loginBonusOne.Get(), false);
    SetShown(loginBonusTwo.Get(), false);
    if (!store || store->landRewards.empty()) {
        loginBonus = {};
        return;
    }
    const std::vector<LoginBonus>& weeks = store->landRewards;
    const int week = store->GetLoginRewardWeek();
    // There are two cells for the seventh day, one for a role and one for coins, and the week's
    // last reward decides which is used. Despite its name, isLastWeek is true for any week that
    // ends in coins, not just for the final one.
    engine::GameObject* seventh = nullptr;
    bool isLastWeek = false;
    if (week >= 0 && week < static_cast<int>(weeks.size())) {
        loginBonus = weeks[static_cast<std::size_t>(week)];
        if (loginBonus.SevenDay.landRweardType == LandRweardType::Diamond) {
            seventh = loginBonusTwo.Get();
            isLastWeek = true;
        } else if (loginBonus.SevenDay.landRweardType == LandRweardType::Role) {
            seventh = loginBonusOne.Get();
        }
    } else {
        // Past the configured weeks the last one repeats, with the coin-style seventh day.
        loginBonus = weeks.back();
        seventh = loginBonusTwo.Get();
        isLastWeek = true;
    }
    lastWeek_ = isLastWeek;
    // A seventh reward of another kind picks no cell, and the list of cells stays as it was.
    if (!seventh) return;
    // The list is kept between openings. With six entries the seventh is simply added; with seven,
    // the one from the last opening is dropped first, so the list does not grow past a week.
    if (alItem.size() >= kWeekDays) alItem.pop_back();
    alItem.emplace_back(seventh);
    seventh->SetActive(true);
}

void LoginRewardUIPanel::FillCells() {
    GameCacheData* store = Store();
    const int value = store ? store->GetLoginRewardUnlockNumber() : 0;
    // The cell whose index equals value sets this again in Init. With all seven days claimed no
    // cell matches and it stays null.
    loginRewardItem = nullptr;
    for (std::size_t p = 0; p < alItem.size(); ++p) {
        LoginRewardItem* cell = alItem[p] ? alItem[p]->GetComponent<LoginRewardItem>() : nullptr;
        const int index = static_cast<int>(p);
        if (cell) cell->Init(index, *this, value, loginBonus.LoginBonusData(index), lastWeek_);
    }
}

void LoginRewardUIPanel::RewardButtonClick() {
    RewardSteps::ClickSound();
    // Claims that are not open are dropped here, since Claim itself does not test isReward.
    if (!isReward) return;
    Claim(1);
}

void LoginRewardUIPanel::DoubleRewardButtonClick() {
    RewardSteps::ClickSound();
    if (claimed_) return;
    // A debug build pays the double reward without showing a video.
    if (RewardSteps::DebugBuild()) {
        PlayVideoRewards();
        return;
    }
    AdvertisingVideoController* ads = AdvertisingVideoController::Instance.Get();
    if (!ads) {
        FilailTap();
        return;
    }
    const engine::Ref<LoginRewardUIPanel> self(this);
    // Turns a member function into a callback that first tests whether the panel still exists,
    // because a video's answers arrive later.
    const auto step = [self](void (LoginRewardUIPanel::*action)()) {
        return [self, action] {
            if (self) (self.Get()->*action)();
        };
    };
    ads->PlayAdvertisingDataTrack(kAds, 1, 0);
    ads->PlayAdvertising(RewardADScene::Login_Reward, step(&LoginRewardUIPanel::PlayVideoRewards),
                         step(&LoginRewardUIPanel::FilailTap), step(&LoginRewardUIPanel::DisplayReward),
                         step(&LoginRewardUIPanel::HideReward), step(&LoginRewardUIPanel::DisplayFilailReward));
}

void LoginRewardUIPanel::PlayVideoRewards() { Claim(2); }

void LoginRewardUIPanel::FilailTap() {
    // A failed or closed video leaves the day open for another try, but not once it has been
    // claimed.
    if (!claimed_) isReward = true;
    // Hiding the tip first makes it activate anew, even if it still stands from an earlier
    // failure.
    SetShown(goTips.Get(), false);
    SetShown(goTips.Get(), true);
}

void LoginRewardUIPanel::HideReward() {
    if (!claimed_) isReward = true;
}

void LoginRewardUIPanel::DisplayFilailReward() {
    if (!claimed_) isReward = true;
}

void LoginRewardUIPanel::Claim(int multiple) {
    GameCacheData* store = Store();
    // One claim an opening: a late video answer after a plain claim pays nothing more.
    if (!store || claimed_ || !gameObject().activeSelf()) return;
    // Set before anything is paid, so a second call during or after the payout turns back at the
    // check above.
    claimed_ = true;
    isReward = false;
    SetShown(rewardButton.Get(), false);
    SetShown(doubleRewardButton.Get(), false);
    const std::string stamp = DayStamp::Today();
    store->SetLoginReward(stamp);
    // Read before the store counts this day as claimed, because the reward and the report below
    // belong to the day being taken.
    const int dayIndex = store->GetLoginRewardUnlockNumber();
    store->SetLoginRewardUnlockNumber();
    // The gift is read from the week's record of that day, whichever cells the week shows.
    const LandReward* day = loginBonus.LoginBonusData(dayIndex);
    const LandRweardType kind = day ? day->landRweardType : LandRweardType::None;
    // A kind other than None can only come from a record, so day is not null in either of these
    // branches.
    if (kind == LandRweardType::Role) {
        store->SetRoleUnlock(day->roleIdName, 1);
        if (const RoleAssets* role = store->GetRoleInfoData(day->roleIdName)) {
            // A copy, so that the reports after the selection still read the same role.
            const RoleAssets chosen = *role;
            AnalyticsUtility::Track_Skin_Get(0, chosen, kFrom, "Skin");
            store->SetSelectedRole(chosen.Name);
            AnalyticsUtility::Track_Skin_Use(0, chosen, kFrom, "Skin", "Normal");
            if (GameControllerForRuntime* run = Run()) run->RefreshRole();
        }
    } else if (kind == LandRweardType::Music) {
        store->SetMusicUnlock(day->musicName, 1);
        AnalyticsUtility::Unclock_Suc(day->musicName, kFrom, 1, RewardSteps::DayNew());
    }
    // Role and song days pay their diamondNumber in coins on top of the prize. The multiple
    // applies to coins alone: a role day with 50 gives the role once and 100 coins after a video.
    const bool pays = kind == LandRweardType::Diamond || kind == LandRweardType::Role || kind == LandRweardType::Music;
    const int coins = pays ? day->diamondNumber * multiple : 0;
    if (coins > 0) {
        const int balance = RewardSteps::PayCoins(coins);
        const engine::Ref<LoginRewardUIPanel> self(this);
        // The panel waits for the coins and closes when they land. The ref covers a panel that is
        // gone by then.
        RewardSteps::FlyCoins(RewardSteps::CanvasPoint(this), [self] {
            if (self) self->LoginAction();
        });
        AnalyticsUtility::Track_Coins_Get(balance, coins, kFrom, store->PlayerPlayMusicID(), multiple > 1);
    }
    // The day is stamped for the scheduler whoever opened the panel, so that it does not open the
    // week by itself once today's gift is taken.
    store->AutoLoginUIPanelTimer.Set(stamp);
    // Indexes start at 0, so the first day is reported as 1.
    AnalyticsUtility::Track_Login_Bonus(dayIndex + 1, KindName(day));
    // Nothing flies, so nothing would close the panel: it closes now.
    if (coins <= 0) Hide();
}

void LoginRewardUIPanel::CloseButtonClick() {
    RewardSteps::ClickSound();
    Hide();
}

void LoginRewardUIPanel::LoginAction() { Hide(); }

void LoginRewardUIPanel::Hide() {
    // Closed already (a coin flight landing after a close): the chain must not go on twice.
    if (!gameObject().activeSelf()) return;
    InternalUIRootUIPanel* root = Root();
    if (root && root->soundWaveUI) root->soundWaveUI->Hide();
    // The player lets go of the clip before the handler releases it.
    if (mainAudioSource) mainAudioSource->SetClip(nullptr);
    musicClipHandler.Stop(*this);
    musicClipHandler.Release();
    // Turned off before the chain goes on, so the check at the top already holds when the next
    // panel opens.
    gameObject().SetActive(false);
    if (isAuto) AutoUIPanelController::Instance().NextAutoUIPanel();
    // However the panel closes, the menu music comes back after a preview.
    if (isPlaying) {
        isPlaying = false;
        if (AudioUIPanel* audio = root ? root->GetAudioUIPanel() : nullptr) audio->ContinuePlayAudio();
    }
}

void LoginRewardUIPanel::PlayMusic(const std::string& musicName, LoginRewardItem& item) {
    LoadMusicClip(musicName, item);
    // All cells share one player, so starting a song puts every cell back to idle. That includes
    // the one clicked, which sets its own loading marks once this returns.
    for (const auto& cell : alItem) {
        if (LoginRewardItem* other = cell ? cell->GetComponent<LoginRewardItem>() : nullptr) other->Fail();
    }
}

void LoginRewardUIPanel::LoadMusicClip(const std::string& songKey, LoginRewardItem& item) {
    // The load may outlast the cell, so the steps hold a ref and test it before touching its
    // controls.
    const engine::Ref<LoginRewardItem> cell(&item);
    SongPreview::Steps steps;
    steps.play = [this](std::shared_ptr<engine::AudioClip> clip) { AudioPlay(std::move(clip)); };
    steps.failed = [cell] {
        if (cell) cell->Fail();
    };
    steps.ended = [cell] {
        if (cell) cell->HidePlayAnimator();
    };
    // Starting a preview gives up only the handler's own load, not the panel's other routines. The
    // song reports are off, and so no song details are passed.
    steps.stopOwnerRoutines = false;
    steps.songReports = false;
    musicClipHandler.Start(*this, songKey, {}, std::move(steps));
}

void LoginRewardUIPanel::AudioPlay(std::shared_ptr<engine::AudioClip> audioClip) {
    // If nothing starts to play, the menu music is not paused and isPlaying stays false, so Hide
    // has nothing to resume.
    if (!mainAudioSource || !SongPreview::PlayLooped(*mainAudioSource, std::move(audioClip))) return;
    isPlaying = true;
    InternalUIRootUIPanel* root = Root();
    if (AudioUIPanel* audio = root ? root->GetAudioUIPanel() : nullptr) audio->PauseBGAudio();
}

// Sets the layer on the whole tree below the transform, children before parents, and on the
// transform itself last.
void LoginRewardUIPanel::ChangeLayer(engine::Transform& transform, int layer) {
    for (engine::Transform* child : transform.children()) {
        if (child) ChangeLayer(*child, layer);
    }
    transform.gameObject().SetLayer(layer);
}
