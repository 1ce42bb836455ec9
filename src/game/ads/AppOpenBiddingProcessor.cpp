/*
 * Shows an app-open ad at launch and whenever the app returns to the foreground. The launch path
 * polls on a timer until an ad is ready and then stops for good; the foreground path tries once
 * per return and asks for new loads if nothing is ready. Both end in Show, which picks the agent
 * and tracks the impression under the trigger it was given.
 */
#include "game/ads/AppOpenBiddingProcessor.h"

#include "engine/core/Log.h"
#include "game/ads/AdmobAppOpenAgent.h"
#include "game/ads/MaxNativeAgent.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/core/TimerManager.h"
#include "game/data/GameCacheData.h"
#include "game/run/BaseGameController.h"
#include "game/startup/GameManager.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/screens/InternalUIController.h"
#include "services/ads/AppOpenNetwork.h"

AppOpenBiddingProcessor::AppOpenBiddingProcessor() {
    const engine::Ref<const engine::Lifetime> alive(this);
    services::AppOpenNetwork::Get().OnAppStateChanged([this, alive](bool foreground) {
        if (alive) OnAppStateChanged(foreground);
    });
    // The launch poll needs a game manager and a store whose ExternalGuide is not 0; without them
    // only the foreground path works.
    const GameCacheData* store = GameCacheData::Instance.Get();
    if (Tonvale::Qorr::GameManager::Instance && store && store->ExternalGuide != 0) TryPlayFirstAppOpenAD();
}

void AppOpenBiddingProcessor::TryPlayFirstAppOpenAD() {
    checkTimerId = TimerManager::Instance().Interval(
        kPollSeconds, [this] { PollStep(); }, this);
}

void AppOpenBiddingProcessor::PollStep() {
    const bool ready = CanShow();
    engine::log::Info("CanShow {}", ready ? "True" : "False");
    if (!ready) {
        RestRetryAttemptAndLoad();
        return;
    }
    // The poll is stopped before the show, so a ready ad gets a single attempt at launch, whether
    // or not it is shown.
    if (checkTimerId) TimerManager::Instance().Stop(*checkTimerId);
    checkTimerId.reset();
    // A launch ad that comes once the role is running is dropped.
    BaseGameController* run = BaseGameController::theCtrl.Get();
    if (run && !run->Running()) Show("AdSplashLogin");
}

void AppOpenBiddingProcessor::OnAppStateChanged(bool foreground) {
    if (!foreground) return;
    AnalyticsUtility::Track_Ads_Splash_Stage(GetDetail(), "");
    if (!CanShow()) {
        RestRetryAttemptAndLoad();
        return;
    }
    BaseGameController* run = BaseGameController::theCtrl.Get();
    // Presses the HUD's stop button for a run in progress before the ad covers it; outside a run
    // the ad is shown directly.
    if (run && run->Playing() && run->Running() && InternalUIRootUIPanel::Instance) {
        if (InternalUIController* hud = InternalUIRootUIPanel::Instance->GetInternalUIController()) {
            hud->StopButtonClick();
        }
    }
    Show("AdSplashBack");
}

void AppOpenBiddingProcessor::Show(const std::string& adsType) {
    // Relies on ADs::InitBiddingProcessors adding this agent first; with another agent in front
    // the cast gives null and the normal choice follows.
    auto* appOpen = Agents.empty() ? nullptr : dynamic_cast<AdmobAppOpenAgent*>(Agents.front());
    // With revenue 0 it could not win a bidding round and would never earn a figure to bid with,
    // so it skips the round. After a paid impression of, say, 0.01 it competes like the others.
    if (appOpen && appOpen->CanShow() && appOpen->Revenue() == 0) {
        AnalyticsUtility::Track_Ads_Splash(adsType, ToString(appOpen->From), ToString(appOpen->Format), 0, "Add");
        appOpen->Show();
        return;
    }
    std::string ctype = "Add";
    // The first entry of UnshownMeta goes ahead of the price comparison; the bidding decides only
    // when that list is empty.
    const auto meta = UnshownMeta();
    BaseADAgent* chosen = meta.empty() ? GetBiddingWiner(ctype) : meta.front();
    if (!chosen) return;
    if (auto* admob = dynamic_cast<AdmobAppOpenAgent*>(chosen)) {
        AnalyticsUtility::Track_Ads_Splash(adsType, ToString(admob->From), ToString(admob->Format), admob->Revenue(),
                                           ctype);
        admob->Show();
    } else if (auto* native = dynamic_cast<MaxNativeAgent*>(chosen)) {
        AnalyticsUtility::Track_Ads_Splash(adsType, ToString(native->From), ToString(native->Format), native->Revenue(),
                                           ctype);
        native->ShowAsAppOpen(ctype);
    }
}
