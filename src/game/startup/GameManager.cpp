/*
 * Runs the boot as a chain in which each stage starts the next: Init does the day bookkeeping,
 * then waits for the asset system's callback, which starts the data tables. Update polls those
 * tables and, once both are ready, hands over to the player state, the login report and the first
 * song. GotoLevel then picks a theme and switches scene. The theme pool in sceneCunt outlives a
 * single GotoLevel call, so random themes rotate.
 */
#include "game/startup/GameManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/store/Stored.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/core/DayStamp.h"
#include "game/core/StoredText.h"
#include "game/data/DataCfg.h"
#include "game/data/GameCacheData.h"
#include "game/data/bd_const.h"
#include "game/platform/HeadphoneCheckController.h"
#include "game/run/BaseGameController.h"
#include "game/startup/AAManager.h"
#include "game/startup/LoadingUIPanel.h"
#include "game/startup/SwitchSceneUtility.h"
#include "services/LocalNotifications.h"
#include "services/analytics/SocialAppEvents.h"

namespace Tonvale::Qorr {

namespace {

const engine::Stored<int> LoginTimeKey{"KEY_LOGIN_TIME", 0};
const engine::Stored<std::string> LoginFirstDayKey{"KEY_LOGIN_FIRST_DAY", ""};
const engine::Stored<std::string> LoginDayFirstTimeKey{"KEY_LOGIN_DAY_FIRST_TIME", ""};
constexpr const char* kDayPattern = "yyyy/MM/dd";

// The boot cannot go on; waiting on the loading screen would be for ever.
void Halt(const std::string& reason) {
    engine::Runtime::Get().ReportError("boot", reason);
    engine::Application::Quit();
}

}  // namespace

void GameManager::Awake() {
    if (!Instance) Instance = this;
}

void GameManager::Init() {
    sceneCunt.clear();
    if (LoadingUIPanel::Instance) LoadingUIPanel::Instance->ShowInit();
    // Has to come before InitAA: the later stages report loginTime, isDayNew and isDayFirst, which
    // are set here.
    RefreshDay();
    InitAA();
}

void GameManager::RefreshDay() {
    const engine::DateTime now = engine::Clock::Now();
    const std::string today = now.Format(kDayPattern);

    // A count below 0 is no count: it reads as never launched.
    loginTime = std::max(0, LoginTimeKey.Get());
    // Tested before the count goes up, so a first launch stores today as the first day and ends
    // with loginTime 1, the value InitSDK looks for.
    if (loginTime == 0) LoginFirstDayKey.Set(today);
    loginTime = StoredText::Plus(loginTime, 1);
    LoginTimeKey.Set(loginTime);

    auto firstDay = StoredText::ParseDate(LoginFirstDayKey.Get(), kDayPattern);
    // An unreadable first day is replaced by today, and the player then counts as new.
    if (!firstDay) {
        LoginFirstDayKey.Set(today);
        firstDay = now.Date();
    }
    isDayNew = DayStamp::WholeDaysBetween(*firstDay, now) <= 0;
    AnalyticsUtility::dynamicPops.props["IsNew"] = isDayNew;
    AnalyticsUtility::RegisterDynamicSuperProperties();

    const auto dayFirst = StoredText::ParseDate(LoginDayFirstTimeKey.Get(), kDayPattern);
    // A stored day that equals today, or lies ahead of the clock, means the day's first launch is
    // already counted. A missing or unreadable one makes this launch the first.
    if (dayFirst && DayStamp::WholeDaysBetween(*dayFirst, now) <= 0) {
        isDayFirst = false;
    } else {
        LoginDayFirstTimeKey.Set(today);
        isDayFirst = true;
    }
}

void GameManager::InitAA() {
    AAManager* assets = AAManager::Instance.Get();
    if (!assets) {
        OnAAInitCompleted();
        return;
    }
    engine::Ref<GameManager> self(this);
    // Registered before AAInit, because completion is raised only once and a listener added
    // afterwards could miss it.
    assets->onAAInitCompleted.push_back([self] {
        if (self) self->OnAAInitCompleted();
    });
    assets->AAInit();
}

void GameManager::OnAAInitCompleted() { InitDataTables(); }

void GameManager::InitDataTables() {
    bd_const::Init();
    DataCfg::Init();
    // dataTableFlag has three states: empty until this line, false while the tables load, true
    // once they are handed on. An empty optional does not equal false, so Update cannot go ahead
    // before both Init calls were made.
    dataTableFlag = false;
}

void GameManager::Update() {
    if (dataTableFlag == false && bd_const::hasInit && DataCfg::hasInit()) {
        dataTableFlag = true;
        OnDataTablesInitCompleted();
    }
}

void GameManager::OnDataTablesInitCompleted() {
    if (!GameCacheData::Instance) {
        Halt("the launch scene holds no player state");
        return;
    }
    GameCacheData& store = *GameCacheData::Instance;
    // InitData comes before InitSDK, which reads LoginDayNumber from the same store.
    store.InitData();
    InitSDK();
    if (LoadingUIPanel::Instance) LoadingUIPanel::Instance->HideInit();
    if (store.ExternalGuide.Get() != 0) {
        // "-1" stands for no next song and leaves the current one in place. The song is set before
        // the report, which asks the store for its ID.
        if (store.GetNextOrdinaryMusic.Get() != "-1") store.SetPlayMusic(store.GetNextOrdinaryMusic.Get());
        store.playLevelType = "login";
        AnalyticsUtility::Track_Level_In(store.PlayerPlayMusicID(), isDayNew, store.playLevelType, "Normal");
    } else {
        store.playLevelType = "guide";
        store.LastNameID.Set(store.ExternalResurrectionGuide.Get() != 0 ? "None" : "New");
        AnalyticsUtility::Track_Level_In(store.GuideMusicName, isDayNew, "guide", "Normal");
    }
    GotoLevel();
}

void GameManager::InitSDK() {
    if (loginTime == 1) {
        AnalyticsUtility::UserSetOnce_First_LoginTime();
        AnalyticsUtility::UserSetOnce_FirstVersion();
        AnalyticsUtility::UserSetOnce_Cpu_type();
    }
    if (isDayFirst) AnalyticsUtility::UserAdd_PlayDays();
    AnalyticsUtility::UserSet_PhoneModel();
    AnalyticsUtility::UserSet_OSVersion();
    AnalyticsUtility::UserSet_NowVersion();
    AnalyticsUtility::UserSet_Scene();
    AnalyticsUtility::UserSet_last_game_start_time();
    AnalyticsUtility::UserAdd_OpenNum();

    const auto intent = services::LocalNotifications::Get().LastIntent();
    const std::string source = intent ? "Push" : "App";
    const int id = intent.value_or(0);
    if (auto* headset = gameObject().GetComponent<HeadphoneCheckController>()) headset->InitAudioMethod();
    AnalyticsUtility::Track_Login(isDayNew, isDayFirst, source, id, GameCacheData::Instance->LoginDayNumber.Get());
    // Until this is set, Launch reports a leave behind the loading screen as "Loginloading" and
    // sends no level quit.
    isStart = true;
    services::SocialAppEvents::Get().Init();
}

// Sets store.sceneIndex. A song whose theme name parses to 0 or more gets that theme; a missing,
// unreadable or negative name falls back to a random draw from the unlocked themes.
void GameManager::ChooseTheme() {
    GameCacheData& store = *GameCacheData::Instance;
    store.GetMusicInfo(store.PlayerPlayMusicID());
    const RoleAssets* theme = store.GetSelectedThemeAssets("");
    const int t = theme ? StoredText::ParseInt(theme->Name).value_or(-1) : -1;
    if (t >= 0) {
        UpdateTheme();
        store.sceneIndex = t;
        return;
    }
    if (sceneCunt.empty()) {
        for (const auto& entry : store.themes) {
            if (entry.Name == "-1") continue;
            const auto number = StoredText::ParseInt(entry.Name);
            if (!number) continue;
            if (store.GetThemeUnlock(entry.Name) != 0) {
                sceneCunt.push_back(*number);
            } else if (entry.UnlockType == RoleUnlockType::None) {
                // A theme that needs no unlocking is recorded as unlocked while the pool is
                // filled.
                sceneCunt.push_back(*number);
                store.SetThemeUnlock(entry.Name, 1);
            }
        }
    }
    int chosen = 1;  // the tutorial plays in the first theme
    if (store.ExternalGuide.Get() != 0) {
        const int current = store.SceneIndex();
        // Taking out the current theme avoids an immediate repeat. From {1, 2, 3} with 2 current,
        // the draw is from {1, 3}; if 3 comes up, the next call removes it and draws 1.
        if (const auto it = std::find(sceneCunt.begin(), sceneCunt.end(), current); it != sceneCunt.end()) {
            sceneCunt.erase(it);
        }
        // Nothing is left when no other theme is unlocked; the current one then stays.
        chosen = sceneCunt.empty()
                     ? current
                     : sceneCunt[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sceneCunt.size())))];
    }
    store.sceneIndex = chosen;
    // A draw from a single entry uses the pool up, so it is cleared and the next call that needs
    // it fills it again.
    if (sceneCunt.size() == 1) UpdateTheme();
}

void GameManager::GotoLevel() {
    ChooseTheme();
    if (!SwitchSceneUtility::Instance) {
        Halt("no scene switcher to load the level with");
        return;
    }
    engine::Ref<GameManager> self(this);
    SwitchSceneUtility::Instance->SwitchTo(
        kMainScene,
        [](const std::string&) {
            if (LoadingUIPanel::Instance) LoadingUIPanel::Instance->Show(false);
        },
        [](const std::string&, float) {
            // The scene's own progress is not shown: the bar stays at 0 while it loads.
            if (LoadingUIPanel::Instance) LoadingUIPanel::Instance->Progress(0);
        },
        [self](const std::string&) {
            if (self && self->cameraWeDontUse) {
                engine::Destroy(self->cameraWeDontUse.Get());
                self->cameraWeDontUse.Reset();
            }
            if (BaseGameController::theCtrl) BaseGameController::theCtrl->Initialize();
        });
}

}  // namespace Tonvale::Qorr
