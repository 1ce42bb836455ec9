/*
 * Opens the home screen, answers its buttons and hands over to the run. Init and InitDeath record
 * the song and the mode, then both go through Show, which resets the screen and branches on
 * isResurrection to the bare revive background or to ShowMenu. PlayButtonClick is the way out: it
 * hides the screen and either starts a run or resumes the revived one. Three fields hold back that
 * tap: delay for a moment after opening, isGuide while the guide is up, and isInput in revive mode
 * until ShutBG. Other panels are reached through the UI root and may be null, so they are tested
 * at each use.
 */
#include "game/ui/screens/InternalStartPlayUIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdvertisingVideoController.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/meta/cathouse/BuildLoading.h"
#include "game/meta/challenge/ChallengeLevelUIPanel.h"
#include "game/meta/guide/GuideMask.h"
#include "game/meta/rewards/AutoUIPanelController.h"
#include "game/meta/rewards/GoLuckyDraw.h"
#include "game/meta/rewards/LoginRewardUIPanel.h"
#include "game/meta/shop/NewRoleOnTrialUIPanel.h"
#include "game/meta/shop/NewRoleShopUIPanel.h"
#include "game/meta/songs/NewMusicListUIPanel.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/visuals/New3DUi.h"
#include "game/run/visuals/ThemeController.h"
#include "game/run/visuals/ThemeData.h"
#include "game/startup/GameManager.h"
#include "game/startup/Launch.h"
#include "game/startup/LoadingUIPanel.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/framework/UIToggleRoot.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/InternalUIController.h"
#include "game/ui/screens/SetUIPanel.h"
#include "game/ui/screens/SkillEffectAnimator.h"
#include "game/ui/screens/TokensUIPanel.h"

using Tonvale::Qorr::GameManager;
using Tonvale::Qorr::LoadingUIPanel;

namespace {

// These lookups are repeated on every call and give null while the root is missing, so callers
// test the result instead of keeping a pointer.
InternalUIRootUIPanel* Root() { return InternalUIRootUIPanel::Instance.Get(); }
InternalUIController* Hud() { return Root() ? Root()->GetInternalUIController() : nullptr; }
AudioUIPanel* Audio() { return Root() ? Root()->GetAudioUIPanel() : nullptr; }
TokensUIPanel* CoinBar() { return Root() ? Root()->GetTokensUIPanel() : nullptr; }
// The cast gives null both when there is no controller and when the current one is of another
// type, so one test covers both.
GameControllerForRuntime* Run() { return dynamic_cast<GameControllerForRuntime*>(BaseGameController::theCtrl.Get()); }
bool IsDayNew() { return GameManager::Instance && GameManager::Instance->isDayNew; }
bool IsChallenge(GameCacheData& store) { return store.ChallengeLevelPattern.Get() == 1; }

using PanelSteps::SetActive;

template <class T>
void SetShown(const engine::Ref<T>& control, bool active) {
    if (control) control->gameObject().SetActive(active);
}

// The 3D title belongs to the level's theme, not to this screen, hence the detour through the
// theme controller.
New3DUi* Title(const engine::Ref<ThemeController>& theme) { return theme ? theme->new3DUi.Get() : nullptr; }

// Replays a tip: switching it off and on again starts its animation anew.
void Replay(const engine::Ref<engine::GameObject>& tip) {
    SetActive(tip, false);
    SetActive(tip, true);
}

}  // namespace

void InternalStartPlayUIPanel::Start() {
    // Binds a button to a member function; the handler pointer is captured by value because the
    // lambda outlives this call.
    const auto wire = [this](const engine::Ref<engine::ui::Button>& button,
                             void (InternalStartPlayUIPanel::*handler)()) {
        PanelSteps::OnClick(*this, button.Get(), [this, handler] { (this->*handler)(); });
    };
    wire(guideButton, &InternalStartPlayUIPanel::GoGuideClick);
    wire(guideCloseButton, &InternalStartPlayUIPanel::GoGuideClick);
    wire(playVideoButton, &InternalStartPlayUIPanel::PlayVideoButtonClick);
    wire(musicButton, &InternalStartPlayUIPanel::MusicButtonClick);
    wire(shopButton, &InternalStartPlayUIPanel::ShopButtonClick);
    wire(setButton, &InternalStartPlayUIPanel::SetButtonClick);
    wire(loginRewardButton, &InternalStartPlayUIPanel::LoginRewardButtonClick);
    wire(challengeLevelButton, &InternalStartPlayUIPanel::ChallengeLevelButtonClick);
    wire(activitesButton, &InternalStartPlayUIPanel::ActivitesButtonClick);
    wire(goLuckyDraw, &InternalStartPlayUIPanel::GoLuckyDrawClick);
    wire(catHouseButton, &InternalStartPlayUIPanel::CatHouseButtonClick);
    if (patternUIToggleRoot) patternUIToggleRoot->onToggleSelect = [this](int index) { PatternSelected(index); };
}

void InternalStartPlayUIPanel::Update() {
    // Runs down the pause set by Show. It may end slightly below zero, which is why
    // PlayButtonClick tests for greater than zero.
    if (delay > 0) delay -= engine::Time::deltaTime();
    if (isPlayDice) {
        timerPlayDiceNumber += engine::Time::deltaTime();
        // The countdown shows whole minutes, so redrawing it every five seconds is often enough.
        if (timerPlayDiceNumber >= 5) {
            timerPlayDiceNumber = 0;
            TimerPlayDice();
        }
    }
}

// The mode and the song must be set before Show, which branches on isResurrection and looks up
// stars, scores and the banner by musicPath.
void InternalStartPlayUIPanel::Init(const datatable_level& row, bool Death) {
    isResurrection = false;
    musicInfoItem = row;
    musicName = row.musicName;
    artMusicName = row.artName;
    musicPath = row.musicPath;
    Show(Death);
}

void InternalStartPlayUIPanel::InitDeath(const datatable_level& row, BaseGameController::GameData data,
                                         bool resurrection) {
    // Kept for the HUD: Show passes it to InternalUIStartAnimatorDeath.
    gameData = data;
    isResurrection = resurrection;
    musicInfoItem = row;
    musicName = row.musicName;
    artMusicName = row.artName;
    musicPath = row.musicPath;
    Show(false);
}

// Order matters here: everything is hidden first, then the theme is looked up, and only then does
// one of the two faces switch on what it needs. Without a cache the method returns before it
// changes anything, so the screen stays as it was.
void InternalStartPlayUIPanel::Show(bool isDeath) {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return;
    store->Quit_Type.Set("level_start");
    isPlayGame = false;
    UpdatePlayDiceTime();
    store->isSettlement = false;

    // Clears what the last opening left on. ShowMenu then shows only what the player has earned,
    // and revive mode leaves these controls hidden.
    InitHideUI();
    isReport = false;
    gameObject().SetActive(true);
    LevelText();
    InternalUIController* hud = Hud();
    // Stays set while the screen is up; PlayButtonClick clears it.
    if (hud) hud->isStop = true;
    SetActive(goTap, false);
    SetActive(goPattern, false);

    if (isDeath) {
        if (InternalUIController::needShowBanner) {
            // Works as a one-time request: after a reset the banner comes back once per raised
            // flag, while a normal opening shows it without asking.
            InternalUIController::needShowBanner = false;
            store->ShowBanner("AdStart", musicPath);
        }
    } else {
        store->ShowBanner("AdStart", musicPath);
        AnalyticsUtility::UserAdd_NewUserLevels(musicPath);
        AnalyticsUtility::UserAdd_LevelsIn(musicPath);
        store->SetLevelsIn(musicPath, 1);
    }

    NormalStarShow(store->GetNormalPatternStar(musicPath));
    EndlessStarShow(store->GetEndlessPatternStar(musicPath));
    EndlessScoreShow(store->GetEndlessPatternScore(musicPath));
    store->SetPlayLevel(musicPath, 1);

    SetActive(goAnimator, true);
    imageName.clear();
    if (TokensUIPanel* coins = CoinBar()) coins->ShowHide(true);
    ShowHideHand(true);
    GameControllerForRuntime* run = Run();
    // Fetched on each opening, and before the branch below, because both faces reach the 3D title
    // through it.
    themeController = run && run->themeData ? run->themeData->GetThemeController() : nullptr;

    if (isResurrection) {
        SetActive(goBG, true);
        // A play tap resumes nothing until ShutBG sets this again.
        isInput = false;
        SetShown(lvText, false);
        if (hud) hud->InternalUIStartAnimatorDeath(gameData, false);
        for (auto& bg : goBG_2) SetActive(bg, false);
        if (New3DUi* title = Title(themeController)) title->Hide();
    } else {
        ShowMenu(isDeath);
    }

    if (hud) {
        hud->StartShowHide(false);
        hud->StopButtonHide(false);
    }
    ShowText();
    gameObject().SetActive(true);
    // Play taps are ignored for the first half second, so a tap meant for the previous screen does
    // not start a run.
    delay = 0.5f;
}

// Show has already checked the cache, so it is dereferenced without a test here and in the display
// methods called below. The steps go from general to special: first the earned buttons are shown,
// then the guide and the challenge level take some of them away again. Moving InitShowUI after
// those two would bring the hidden buttons back.
void InternalStartPlayUIPanel::ShowMenu(bool isDeath) {
    GameCacheData& store = *GameCacheData::Instance;
    // A trial whose time is up hands the role worn before it back to the run.
    if (NewRoleOnTrialUIPanel::EndTrialIfOver()) {
        if (GameControllerForRuntime* run = Run()) run->RefreshRole();
    }
    InternalUIController* hud = Hud();
    ShowDifficultyUI();
    for (auto& bg : goBG_2) SetActive(bg, true);
    InitShowUI();
    InitRoleNew();
    // The dot has two sources: the flag that PlayVideoActivitesRewards raises when a song is
    // unlocked, or an event song being available.
    SetActive(goMusicRedPoint, store.MusicUnlockRedPoint.Get() == 1 || store.GetActivitesMusicInfo() != nullptr);
    isInput = true;
    SetActive(goBG, false);
    if (hud) hud->InternalUIStartAnimatorStart();
    if (Root()) {
        if (SkillEffectAnimator* flights = Root()->GetSkillEffectAnimator()) flights->InitPool();
    }
    if (hud) hud->InternalUIStartAnimatorDeath(gameData, true);

    // Zero means the first-run guide is still due. isGuide then blocks play taps until
    // GoGuideClick, and the menu buttons are removed so that the guide has the screen to itself.
    if (store.GuideInternalStart.Get() == 0) {
        if (TokensUIPanel* coins = CoinBar()) coins->ShowHide(false);
        isGuide = true;
        SetActive(goGuide, true);
        for (const auto* button : {&musicButton, &shopButton, &setButton, &loginRewardButton, &goLuckyDraw,
                                   &challengeLevelButton, &playDiceButton, &catHouseButton}) {
            SetShown(*button, false);
        }
        SetActive(goLevelProgress, false);
        SetShown(lvText, false);
        if (LoadingUIPanel::Instance) LoadingUIPanel::Instance->isFirstLoading = false;
    } else {
        isGuide = false;
        SetActive(goGuide, false);
        // isPlayAd is set when the extra hearts are granted and cleared when a fresh run starts,
        // so the offer appears at most once before each run.
        SetShown(playVideoButton, !store.isPlayAd);
        ShowActivitesMusic();
    }
    isPlayVideoButton = false;
    if (store.isMusicDisable) {
        if (NewMusicListUIPanel* songs = Root() ? Root()->GetNewMusicListUIPanel() : nullptr) songs->Show();
        // Cleared once acted on, so the song list does not open by itself again next time.
        store.isMusicDisable = false;
    }
    // Comes after the guide branch on purpose: it also hides the event button that
    // ShowActivitesMusic may just have shown, along with the mode tabs.
    if (IsChallenge(store)) {
        for (const auto* button : {&musicButton, &shopButton, &setButton, &loginRewardButton, &challengeLevelButton,
                                   &activitesButton, &goLuckyDraw, &playDiceButton, &catHouseButton}) {
            SetShown(*button, false);
        }
        SetActive(goLevelProgress, false);
        SetShown(lvText, false);
        SetActive(goPattern, false);
    } else {
        AnalyticsUtility::GameMode("Normal");
    }
    AutoUIPanelController::Instance().Init();
    if (AudioUIPanel* audio = Audio()) {
        // Menu music plays only outside a challenge and after the guide. A reset after a run
        // continues the track, while a normal opening calls PlayBGAudio; in the other cases it is
        // stopped.
        if (!IsChallenge(store) && store.GuideInternalStart.Get() != 0) {
            if (isDeath) {
                audio->ContinuePlayAudio();
            } else {
                audio->PlayBGAudio();
            }
        } else {
            audio->StopBGAudio();
        }
    }
}

// Undoes what Show set up: the banner, the coin bar and the HUD's start state.
void InternalStartPlayUIPanel::Hide() {
    if (GameCacheData::Instance) GameCacheData::Instance->HideBanner();
    if (InternalUIController* hud = Hud()) hud->StartShowHide(true);
    gameObject().SetActive(false);
    if (TokensUIPanel* coins = CoinBar()) coins->ShowHide(false);
    // imageName is the path ShowActivitesMusic stored when it asked for the event song's icon, so
    // it names the icon to release.
    ReleaseLoadIcon(imageName);
}

// The tap is dropped while loading is unfinished, during the opening pause or while the guide is
// up. A missing loading panel does not block it. Past that test isResurrection decides between a
// fresh run and resuming the revived one.
void InternalStartPlayUIPanel::PlayButtonClick() {
    const LoadingUIPanel* loading = LoadingUIPanel::Instance.Get();
    if ((loading && !loading->isLodingOver) || delay > 0 || isGuide) return;
    if (New3DUi* title = Title(themeController)) title->Hide();
    if (AudioUIPanel* audio = Audio()) audio->StopBGAudio();
    if (InternalUIController* hud = Hud()) hud->isStop = false;
    GameControllerForRuntime* run = Run();
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!isResurrection) {
        if (LoadingUIPanel::Instance) LoadingUIPanel::Instance->isFirstLoading = false;
        if (store) {
            // Makes the extra-hearts video available again the next time the menu opens.
            store->isPlayAd = false;
            // The store has the final word on which song is played, so the path is read again
            // before it is counted and reported.
            musicPath = store->PlayerPlayMusicID();
            store->SetLevelStartSum(musicPath);
            if (IsChallenge(*store) && run) run->SetIfiniteMode(true);
        }
        // The screen is closed before the run begins, so the banner and coin bar are gone by the
        // time StartRun is called.
        Hide();
        AnalyticsUtility::Track_Level_Start(musicPath, IsDayNew());
        // In revive mode both the background must have been shut and the tap taken; isInput
        // carries that condition.
        if (run) run->StartRun();
    } else if (isInput) {
        Hide();
        if (run) run->ReviveStart();
    }
    isPlayGame = false;
}

// Ends the waiting phase of revive mode: from here on PlayButtonClick accepts the tap that resumes
// the run.
void InternalStartPlayUIPanel::ShutBG() {
    SetActive(goBG, false);
    isInput = true;
}

// Drops z from the world position, since the flying heart aims and starts in two dimensions.
// Without a heart transform the result is the origin.
engine::Vec2 InternalStartPlayUIPanel::GetStartLovePos() const {
    if (!loveTransform) return {0, 0};
    const engine::Vec3 p = loveTransform->transform().position();
    return {p.x, p.y};
}

void InternalStartPlayUIPanel::PlayVideoButtonHide() {
    if (!playVideoButton) return;
    playVideoButton->gameObject().SetActive(false);
    // PlayVideoRewards switched this off to stop a second claim; it is restored while hidden,
    // ready for the next time the button is shown.
    playVideoButton->interactable = true;
}

void InternalStartPlayUIPanel::ShowHideHand(bool isShow) {
    for (auto& hand : goHand) SetActive(hand, isShow);
}

void InternalStartPlayUIPanel::HideRedPoint(int /*type*/) { SetActive(goMusicRedPoint, false); }

// Reports once per opening: isReport holds back repeats until Show clears it.
void InternalStartPlayUIPanel::Ads_Show() {
    if (isReport) return;
    isReport = true;
    AnalyticsUtility::Track_Ads_Show("AdUnlockLevel1");
}

void InternalStartPlayUIPanel::SetImageBgColor(engine::Color color) {
    for (auto& image : allImage) {
        if (image) image->color = color;
    }
}

engine::Routine InternalStartPlayUIPanel::NewRoleOnTrialDataTimer() { co_await engine::NextFrame(); }

// ---- Buttons ----

void InternalStartPlayUIPanel::ButtonClickAudio() {
    if (AudioUIPanel* audio = Audio()) audio->ButonClickAudio();
}

// Clearing isGuide is what lets play taps through again; hiding the guide alone would leave them
// blocked.
void InternalStartPlayUIPanel::GoGuideClick() {
    ButtonClickAudio();
    isGuide = false;
    SetActive(goGuide, false);
}

void InternalStartPlayUIPanel::MusicButtonClick() {
    ButtonClickAudio();
    AnalyticsUtility::Track_Home_Click("Song");
    if (NewMusicListUIPanel* songs = Root() ? Root()->GetNewMusicListUIPanel() : nullptr) songs->Show();
    GameCacheData* store = GameCacheData::Instance.Get();
    // The guide step moves from 1 to 2 here, so its closing animation is asked for on the first
    // visit and not on later ones.
    if (store && store->MusicGuide.Get() == 1) {
        store->MusicGuide.Set(2);
        if (GuideMask* mask = Root() ? Root()->GetFetgoGuideHolder() : nullptr) mask->PlayGuideOver();
    }
}

void InternalStartPlayUIPanel::ShopButtonClick() {
    ButtonClickAudio();
    AnalyticsUtility::Track_Home_Click("Skin");
    newRolesHOPUIPanel = Root() ? Root()->GetNewRoleShopUIPanel() : nullptr;
    if (newRolesHOPUIPanel) newRolesHOPUIPanel->Show();
}

void InternalStartPlayUIPanel::SetButtonClick() {
    ButtonClickAudio();
    AnalyticsUtility::Track_Home_Click("Setting");
    if (SetUIPanel* settings = Root() ? Root()->GetSetUIPanel() : nullptr) settings->Show();
}

void InternalStartPlayUIPanel::LoginRewardButtonClick() {
    ButtonClickAudio();
    if (LoginRewardUIPanel* login = Root() ? Root()->GetLoginRewardUIPanel() : nullptr) login->Show(false);
}

void InternalStartPlayUIPanel::ChallengeLevelButtonClick() {
    ButtonClickAudio();
    AnalyticsUtility::Track_Home_Click("Challenge");
    if (ChallengeLevelUIPanel* challenge = Root() ? Root()->GetChallengeLevelUIPanel() : nullptr) {
        challenge->Show(false, 0, 0, 0, false);
    }
}

void InternalStartPlayUIPanel::GoLuckyDrawClick() {
    ButtonClickAudio();
    if (GoLuckyDraw* spin = Root() ? Root()->GetGoLuckyDraw() : nullptr) spin->Show(false, true);
}

void InternalStartPlayUIPanel::CatHouseButtonClick() {
    ButtonClickAudio();
    // The house's close control shows the hands again.
    ShowHideHand(false);
    if (BuildLoading* loading = Root() ? Root()->GetBuildLoading() : nullptr) loading->Show(true);
}

// Tab 1 selects endless and switches infinite mode on; tab 0 is normal and switches it off. The
// choice is also kept in the cache as GamePattern.
void InternalStartPlayUIPanel::PatternSelected(int index) {
    if (GameCacheData::Instance) GameCacheData::Instance->GamePattern = index;
    if (GameControllerForRuntime* run = Run()) run->SetIfiniteMode(index == 1);
    const char* mode = index != 0 ? "Endless" : "Normal";
    AnalyticsUtility::Track_Home_Click(mode);
    AnalyticsUtility::GameMode(mode);
}

// ---- Videos ----

void InternalStartPlayUIPanel::PlayVideoButtonClick() {
    ButtonClickAudio();
    AdvertisingVideoController* ads = AdvertisingVideoController::Instance.Get();
    if (!ads) return;
    ads->PlayAdvertisingDataTrack("AdEnergy", 1, 0);
    ads->PlayAdvertising(
        RewardADScene::Add_Hp, [this] { PlayVideoRewards(); }, [this] { FilailTap(); }, nullptr, nullptr, nullptr);
}

// Adds two hearts to the waiting run: with hp at 1, the HUD and the run both end at 3. The run's
// hp is read before HPInit is called and written after it, so the sum rests on the value from
// before the call.
void InternalStartPlayUIPanel::PlayVideoRewards() {
    if (playVideoButton) playVideoButton->interactable = false;
    GameControllerForRuntime* run = Run();
    InternalUIController* hud = Hud();
    if (!run || !hud) return;
    const int hp = run->hp;
    hud->HPInit(hp + 2, true);
    run->hp = hp + 2;
    hud->isEnergy = true;
    hud->energy = hp + 2;
    isPlayVideoButton = true;
    // Keeps ShowMenu from offering the video again until a run has been started.
    if (GameCacheData::Instance) GameCacheData::Instance->isPlayAd = true;
}

void InternalStartPlayUIPanel::FilailTap() { Replay(goTap); }

void InternalStartPlayUIPanel::ActivitesButtonClick() {
    ButtonClickAudio();
    // Debug mode skips the video and goes straight to the reward.
    if (Tonvale::Qorr::Launch::Instance && Tonvale::Qorr::Launch::Instance->isDebug) {
        PlayVideoActivitesRewards();
        return;
    }
    AnalyticsUtility::Track_Home_Click("ChrisSong");
    AdvertisingVideoController* ads = AdvertisingVideoController::Instance.Get();
    if (!ads) return;
    ads->PlayAdvertisingDataTrack("AdUnlockChris", 1, 0);
    ads->PlayAdvertising(
        RewardADScene::Activites, [this] { PlayVideoActivitesRewards(); }, [this] { ActivitesFilailTap(); }, nullptr,
        nullptr, nullptr);
}

// Unlocks the event song, makes it the current one and moves on to its level. It works on the copy
// that ShowActivitesMusic stored, and does nothing if no event song is held.
void InternalStartPlayUIPanel::PlayVideoActivitesRewards() {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store || !activitesMusic) return;
    const std::string id = activitesMusic->musicPath;
    // Must come before SetPlayMusic, while the store still names the song being left; afterwards
    // the quit would be booked on the new one.
    AnalyticsUtility::Track_Level_Quit(store->PlayerPlayMusicID(), 3, store->playLevelType);
    store->MusicUnlockRedPoint.Set(1);
    store->SetMusicUnlock(id, 1);
    AnalyticsUtility::Unclock_Suc(id, "Ad", 1, IsDayNew());
    store->SetPlayMusic(id);
    AnalyticsUtility::Track_Level_In(id, IsDayNew(), "home_select", "Normal");
    store->ShowBanner("AdStart", id);
    if (LoadingUIPanel::Instance) LoadingUIPanel::Instance->Show(false);
    // Last, because the new song has to be selected in the store before the next level is
    // requested.
    if (BaseGameController::theCtrl) BaseGameController::theCtrl->GoNextLevel();
}

void InternalStartPlayUIPanel::ActivitesFilailTap() { Replay(goActivitesTips); }
