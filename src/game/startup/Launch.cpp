/*
 * Boots the game once and reports each leave. Awake stamps the start of play, the first OnEnable
 * starts a routine that calls Init at the end of the frame, and Init ends by handing control to
 * GameManager. Pauses outside an ad, and every quit, go to LeaveEvent, which measures the time
 * from dtIn, asks LeavePage where the player was and sends the figures.
 */
#include "game/startup/Launch.h"

#include <limits>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "game/ads/ADs.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/data/Utilitys.h"
#include "game/run/BaseGameController.h"
#include "game/startup/GameManager.h"
#include "game/startup/LoadingUIPanel.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/screens/DeathUIPanel.h"
#include "game/ui/screens/InternalStartPlayUIPanel.h"
#include "game/ui/screens/InternalUIController.h"
#include "game/ui/screens/SettlementUIPanel.h"

namespace Tonvale::Qorr {

namespace {

bool Showing(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }

// Where the player is as the app is left.
std::string LeavePage() {
    // The first match wins, so the order ranks pages that overlap. Panels are read from the root's
    // fields, not through its getters, which would create the missing ones.
    const auto* root = InternalUIRootUIPanel::Instance.Get();
    const InternalUIController* hud = root ? root->internalUIController.Get() : nullptr;
    if (LoadingUIPanel::Instance && Showing(LoadingUIPanel::Instance.Get()) && GameManager::Instance &&
        !GameManager::Instance->isStart) {
        return "Loginloading";
    }
    if (BaseGameController::theCtrl && BaseGameController::theCtrl->IsLoadingSong()) return "Loading";
    if (hud && Showing(root->internalStartUIPanel.Get())) return "Start";
    if (hud && hud->isStay) return "Stay";
    if (BaseGameController::theCtrl && hud && hud->isInsertScreen) return "inter";
    if (root && Showing(root->settlementUIPanel.Get())) return "settle";
    if (root && Showing(root->deathUIPanel.Get())) return "Revive";
    return "level";
}

}  // namespace

void Launch::Awake() {
    if (!Instance) Instance = this;
    // The engine sends no resume when the app starts, so the time away counts from creation.
    dtIn = engine::Clock::Now();
}

void Launch::OnEnable() {
    // Being enabled again later must not boot a second time.
    if (started_) return;
    started_ = true;
    StartRoutine(InitAtEndOfFrame());
}

engine::Routine Launch::InitAtEndOfFrame() {
    co_await engine::EndOfFrame();
    Init();
}

void Launch::Init() {
    AnalyticsUtility::StartManually();
    engine::Application::SetMultiTouchEnabled(false);
    const int refresh = engine::Screen::refreshRate();
    // A 30 Hz screen is still given 60; any other rate is used as it stands, so 120 stays 120.
    engine::Application::SetTargetFrameRate(refresh == 30 ? 60 : refresh);
    Utilitys::Init();
    ADs::Instance().Init();
    if (GameManager::Instance) GameManager::Instance->Init();
}

void Launch::OnApplicationPause(bool pause) {
    if (!pause) {
        // Coming back from an ad only clears the flag: dtIn stays, so the time in the ad counts
        // towards the same stay, whose leave was not reported.
        if (inAD) {
            inAD = false;
        } else {
            dtIn = engine::Clock::Now();
        }
    } else if (!inAD) {
        LeaveEvent();
    }
}

void Launch::OnApplicationQuit() { LeaveEvent(); }

void Launch::LeaveEvent() {
    const double seconds = engine::Clock::Now().SecondsSince(dtIn);
    // Capped because converting a double beyond int's range is undefined. Fractions are dropped,
    // so 12.9 becomes 12.
    const int duration =
        seconds >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(seconds);
    const std::string page = LeavePage();
    AnalyticsUtility::UserSet_NewLastPage(page);

    GameCacheData* store = GameCacheData::Instance.Get();
    std::string name = store ? store->PlayerPlayMusicID() : std::string();
    int type = store ? store->levelQuitvalue : 4;
    bool isLevel = false;
    if (name.empty()) {
        name = "none";
        type = 4;
    } else if (GameManager::Instance && GameManager::Instance->isStart && page == "level") {
        // A name that is not empty can only have come from the store, so store is not null here.
        AnalyticsUtility::Track_Level_Quit(name, 4, store->playLevelType);
        isLevel = true;
    }
    const bool isDayNew = GameManager::Instance && GameManager::Instance->isDayNew;
    // The first-leave mark is read for this report before SetIsFirstLeave below changes it.
    AnalyticsUtility::Track_Leave_Game(isLevel, duration, name, type, page, isDayNew,
                                       store && store->GetIsFirstLeave() == 0);
    AnalyticsUtility::UserAdd_NewUserPlayTime(duration);
    if (store) store->SetIsFirstLeave();
}

}  // namespace Tonvale::Qorr
