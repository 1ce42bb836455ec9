/*
 * Turns a screen's request for an ad into a bidding round, a show and one set of callbacks, with
 * analytics along the way. Each request first asks its processor whether anything is ready, then
 * lets it choose and show an ad. SDK events may come late or twice, so the callbacks share a small
 * Request record whose flags let each outcome through once. PlayAdvertisingDataTrack has to be
 * called before a rewarded video, as its tracking is skipped while adsType is empty.
 */
#include "game/ads/AdvertisingVideoController.h"

#include <memory>

#include "engine/core/Time.h"
#include "game/ads/ADs.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/startup/Launch.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/screens/InternalUIController.h"

namespace {

using Callback = AdvertisingVideoController::Callback;

// Callers may leave any callback empty, and calling an empty std::function would throw.
void Run(const Callback& callback) {
    if (callback) callback();
}

// Null when there is no UI root, so every caller checks the result.
InternalUIController* Hud() {
    InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
    return root ? root->GetInternalUIController() : nullptr;
}

// What one request has heard so far: its display, its end and its reward each count once.
struct Request {
    bool displayed = false;
    bool ended = false;
    bool rewarded = false;
};

}  // namespace

void AdvertisingVideoController::PlayAdvertisingDataTrack(const std::string& type, int numAll, int numNow) {
    adsType = type;
    adsNumAll = numAll;
    // The count passed in excludes the video about to play: with 1 of 3 watched, the events say 2
    // of 3.
    adsNumNow = numNow + 1;
}

void AdvertisingVideoController::ShowLoad() {
    if (InternalUIController* hud = Hud()) hud->ShowHideLoad(true);
}

void AdvertisingVideoController::HideLoad() {
    if (!InternalUIRootUIPanel::Instance) return;
    if (InternalUIController* hud = Hud()) hud->ShowHideLoad(false);
}

void AdvertisingVideoController::Track_Ads_Click(const std::string& ad_progress, const std::string& detail) {
    if (adsType.empty()) return;
    AnalyticsUtility::Track_Ads_Click(adsType, adsNumAll, adsNumNow, ad_progress, detail);
}

void AdvertisingVideoController::Track_Ads_Suc(const std::string& Ad_format, const std::string& AdFrom,
                                               const std::string& ad_unit_name, const std::string& detail,
                                               double ad_revenue, const std::string& ctype) {
    if (adsType.empty()) return;
    AnalyticsUtility::Track_Ads_Suc(adsType, adsNumAll, adsNumNow, Ad_format, AdFrom, ad_unit_name, detail, ad_revenue,
                                    ctype);
}

void AdvertisingVideoController::Track_Ads_Return(const std::string& ctype) {
    if (adsType.empty()) return;
    AnalyticsUtility::Track_Ads_Return(adsType, adsNumAll, adsNumNow, ctype);
}

// Runs the ready check, the choice and the show in that order. With nothing to show, `filail` runs
// and the spinner goes off before this returns; otherwise the SDK events finish the request.
void AdvertisingVideoController::PlayAdvertising(RewardADScene /*scene*/, Callback rewards, Callback filail,
                                                 Callback display, Callback hide, Callback displayFilail) {
    const Tonvale::Qorr::Launch* launch = Tonvale::Qorr::Launch::Instance.Get();
    // A debug launch grants the reward without an ad and without any tracking.
    if (launch && launch->IsDebug()) {
        Run(rewards);
        HideLoad();
        return;
    }
    if (!ADs::Instance().RVBidding) {  // the ad manager has not started
        Run(filail);
        HideLoad();
        return;
    }
    RVBiddingProcessor& bidding = *ADs::Instance().RVBidding;
    // The click is tracked before the ready check, so requests that find no ad are counted as
    // well, as "LoadNone".
    Track_Ads_Click(bidding.CanShow() ? "Load" : "LoadNone", bidding.GetDetail());
    ShowLoad();
    // Starts waiting retries again before telling the caller, so a later request has a better
    // chance. It captures by reference and must only be used inside this call.
    const auto nothingReady = [&] {
        bidding.RestRetryAttemptAndLoad();
        Run(filail);
        HideLoad();
    };
    if (!bidding.CanShow()) return nothingReady();
    AnalyticsUtility::AppsFlyerTrack_AdRewardAD();
    std::string ctype = "PriceSuc";
    BaseADAgent* winner = bidding.GetBiddingWiner(ctype);
    // Ready only with revenue 0 counts as nothing ready.
    if (!winner) return nothingReady();
    Track_Ads_Suc(ToString(winner->Format), ToString(winner->From), winner->UnitId, bidding.GetDetail(),
                  winner->Revenue(), ctype);

    // Lives on the heap because the SDK callbacks outlast this call, and all of them must see the
    // same flags.
    auto request = std::make_shared<Request>();
    const engine::Ref<AdvertisingVideoController> self(this);
    // Shared by hide, display failure and a refused show; the first to arrive wins and the others
    // do nothing. The callback runs even if the controller is gone, but the spinner is only
    // touched while it lives.
    auto end = [self, request](const Callback& callback) {
        if (request->ended) return;
        request->ended = true;
        Run(callback);
        if (self) self->HideLoad();
    };
    // The SDK may take back a ready ad between the choice and the show: then it is as if none was ready.
    const bool shown = bidding.Show(
        [request, display] {
            if (request->displayed || request->ended) return;
            request->displayed = true;
            Run(display);
        },
        [end, displayFilail] { end(displayFilail); }, [end, hide] { end(hide); },
        [self, request, rewards, ctype] {
            // Looks at its own flag and not at `ended`, so a reward reported after the close is
            // still paid, and a repeated one is not.
            if (request->rewarded) return;
            request->rewarded = true;
            if (self) {
                // Tracked before the context is cleared below, since an empty adsType would drop
                // the event.
                self->Track_Ads_Return(ctype);
                self->HideLoad();
            }
            Run(rewards);
            if (self) self->adsType.clear();
        });
    // Here the caller hears `filail`, not `displayFilail`, as no ad was started.
    if (!shown) {
        bidding.RestRetryAttemptAndLoad();
        end(filail);
    }
}

// The continuation carries the game on to its next screen, so every path below has to reach it: no
// manager, nothing ready, no winner, a refused show, or the end of the ad.
void AdvertisingVideoController::PlayInsetScreenAdvertising(InterstitialADScene /*scene*/, const std::string& adtype,
                                                            Callback insetScreenReward) {
    if (!ADs::Instance().InterBidding) {  // the ad manager has not started
        Run(insetScreenReward);
        return;
    }
    InterBiddingProcessor& bidding = *ADs::Instance().InterBidding;
    const bool ready = bidding.CanShow();
    AnalyticsUtility::Track_Ads_Interstitial_Stage(adtype, ready ? "Load" : "LoadNone", bidding.GetDetail());
    if (!ready) {
        Run(insetScreenReward);
        bidding.RestRetryAttemptAndLoad();
        return;
    }
    std::string ctype = "PriceSuc";
    BaseADAgent* winner = bidding.GetBiddingWiner(ctype);
    if (!winner) {
        Run(insetScreenReward);
        return;
    }
    // Read before the show, while the agent still describes this ad; the display callback keeps
    // the copies. They stay empty for an agent that is neither of the two types.
    std::string source, precision;
    if (auto* inter = dynamic_cast<MaxInterAgent*>(winner)) {
        source = inter->Source();
        precision = inter->Precision();
    } else if (auto* native = dynamic_cast<MaxNativeAgent*>(winner)) {
        source = native->Source();
        precision = native->Precision();
    }
    AnalyticsUtility::AppsFlyerTrack_InsertionADs();
    AnalyticsUtility::Track_Ads_Interstitial_Pre(adtype, ToString(winner->Format), ToString(winner->From), source,
                                                 precision, "USD", winner->Revenue(), winner->UnitId, ctype);
    if (GameCacheData* store = GameCacheData::Instance.Get()) store->InterstitialDisplayed();

    auto request = std::make_shared<Request>();
    // Serves both the close and the failure. The time scale goes back to 1 and the HUD flag is
    // cleared before the continuation runs, so the next screen does not start in a stopped game.
    auto end = [request, insetScreenReward] {
        if (request->ended) return;
        request->ended = true;
        engine::Time::SetTimeScale(1);
        if (InternalUIController* hud = Hud()) hud->isInsertScreen = false;
        Run(insetScreenReward);
    };
    const bool shown = bidding.Show(
        [request, winner, adtype, source, precision, ctype] {
            // A display heard after the end must not stop the game again.
            if (request->displayed || request->ended) return;
            request->displayed = true;
            if (InternalUIController* hud = Hud()) hud->isInsertScreen = true;
            AnalyticsUtility::Track_Ads_Interstitial(adtype, ToString(winner->Format), ToString(winner->From), source,
                                                     precision, "USD", winner->Revenue(), winner->UnitId, ctype);
            AnalyticsUtility::UserAdd_InterAdsNum();
            // Stops game time while the ad is on screen; only `end` starts it again.
            engine::Time::SetTimeScale(0);
        },
        end, end);
    // Nothing was displayed, so the continuation has to be run from here.
    if (!shown) end();
}

// Needs no check for a started manager, because NativeBidding exists from the manager's
// construction. `onClose` runs once: when the ad closes, or at once if none is ready or the show
// is refused.
void AdvertisingVideoController::PlayNativeAd(const std::string& type, Callback onClose) {
    NativeBiddingProcessor& bidding = *ADs::Instance().NativeBidding;
    auto request = std::make_shared<Request>();
    auto closed = [request, onClose] {
        if (request->ended) return;
        request->ended = true;
        Run(onClose);
    };
    if (bidding.CanShow() && bidding.Show(type, closed)) return;
    closed();
}
