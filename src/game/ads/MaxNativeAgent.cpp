/*
 * Runs one native unit through its Android plugin and lets the same ad stand in as a rewarded,
 * interstitial, app-open or plain native one. Each ShowAs method clears the callbacks of the
 * previous show, sets its own and the analytics labels, then goes through Show. The plugin answers
 * with JSON payloads, which are parsed here before they reach the base class's handlers. A close
 * or a failed show runs whichever callbacks are set and starts the next load. The time of the last
 * close and the showing flag are shared by all native agents.
 */
#include "game/ads/MaxNativeAgent.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "game/ads/MaxNativeAndroid.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/core/LogManager.h"
#include "game/core/StaticState.h"
#include "services/ServiceConfig.h"
#include "services/ads/MainThreadQueue.h"

namespace {

// Runs a copy, so a callback that starts a new show can replace the member it came from. An empty
// callback is skipped.
void Run(const MaxNativeAgent::Callback& callback) {
    if (const MaxNativeAgent::Callback call = callback) call();
}

// Leaves `into` as it was when the name is missing or its value unusable, so a field keeps its
// default. For an int field, 2.9 becomes 2 and 3000000000 is ignored.
template <class T>
void Take(const nlohmann::json& json, const char* name, T& into) {
    const auto it = json.find(name);
    if (it == json.end()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) into = it->get<std::string>();
    } else if (it->is_number()) {
        // An amount beyond its field, or infinite, is as unreadable as one of the wrong kind.
        const double v = it->get<double>();
        if (std::isfinite(v) && std::fabs(v) <= std::numeric_limits<T>::max()) into = static_cast<T>(v);
    }
}

}  // namespace

std::optional<MaxNativeAgent::MaxNativeAdData> MaxNativeAgent::MaxNativeAdData::FromJson(const std::string& text) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which is no
    // object and so ends in nullopt. An object without the expected names still gives a result,
    // with default fields.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    MaxNativeAdData data;
    Take(json, "network", data.network);
    Take(json, "revenue", data.revenue);
    Take(json, "precision", data.precision);
    Take(json, "part", data.part);
    Take(json, "distance", data.distance);
    return data;
}

MaxNativeAgent::MaxNativeAgent() {
    Format = ADFromat::NATIVE;
    From = ADFrom::Max;
    // The static makes the registration happen once, however many agents are built; the reset
    // clears state that they share.
    static const bool hooked = (StaticState::OnReset([] {
                                    lastNativeCloseTime = 0;
                                    showing = false;
                                }),
                                true);
    (void)hooked;
}

MaxNativeAgent::~MaxNativeAgent() = default;

void MaxNativeAgent::NativeLog(const std::string& text) const {
    LogManager::Log("TarnAds  MaxNative " + ShownUnit() + text);
}

void MaxNativeAgent::Init() {
    const engine::Ref<const engine::Lifetime> alive(this);
    try {
        maxNativeAndroid = std::make_unique<MaxNativeAndroid>(
            UnitId,
            [this, alive](const std::string& p) {
                if (alive) RevenuePaid(p);
            },
            [this, alive](const std::string& p) {
                if (alive) Loaded(p);
            },
            [this, alive](const std::string& e) {
                if (alive) LoadFailed(e);
            },
            [this, alive](const std::string& p) {
                if (alive) Clicked(p);
            },
            [this, alive](bool byUser) {
                if (alive) Closed(byUser);
            },
            [this, alive] {
                if (alive) Expired();
            });
    } catch (const services::DeviceCallError& e) {
        // Without the plugin the pointer stays null: CanShow is false and no first load is made.
        LogManager::LogWarning("TarnAds  MaxNative " + ShownUnit() + " has no plugin: " + e.what());
        return;
    }
    Load();
}

bool MaxNativeAgent::CanShow() { return maxNativeAndroid && maxNativeAndroid->CanShow(); }

void MaxNativeAgent::Load() {
    retryTimerId = -1;
    cacheAd.reset();
    if (maxNativeAndroid) maxNativeAndroid->Load();
    OnADStartLoad();
}

void MaxNativeAgent::ClearShowCallbacks() {
    // A show sets only the callbacks of its own kind, while Closed runs every kind. Without this,
    // a unit shown first as rewarded and then as interstitial would run the old reward callback at
    // the second close.
    OnRewardHide = OnRewardRewarded = OnInterstitialHide = OnNativeClosed = OnDisplayFilail = nullptr;
}

void MaxNativeAgent::ShowAsRv(const Callback& onDisplay, const Callback& onDisplayFilail, Callback onHide,
                              Callback onRewarded, const std::string& ctype) {
    ClearShowCallbacks();
    // Runs before the plugin is asked to show, so a show that then fails gives the caller
    // `onDisplay` first and `onDisplayFilail` later.
    Run(onDisplay);
    OnDisplayFilail = onDisplayFilail;
    OnRewardHide = std::move(onHide);
    OnRewardRewarded = std::move(onRewarded);
    nativeCtype = ctype;
    nativeAdsType = "AdReward";
    Show();
}

void MaxNativeAgent::ShowAsInter(const Callback& onDisplay, const Callback& onDisplayFilail, Callback onHide,
                                 const std::string& ctype) {
    ClearShowCallbacks();
    Run(onDisplay);
    OnDisplayFilail = onDisplayFilail;
    OnInterstitialHide = std::move(onHide);
    nativeCtype = ctype;
    nativeAdsType = "AdInter";
    Show();
}

void MaxNativeAgent::ShowAsAppOpen(const std::string& ctype) {
    ClearShowCallbacks();
    nativeAdsType = "AdSplash";
    nativeCtype = ctype;
    Show();
}

// `closedEvent` runs after a close and after a failed show alike, so the caller hears of the end
// either way.
void MaxNativeAgent::ShowNative(const std::string& nativeType, Callback closedEvent, const std::string& ctype) {
    ClearShowCallbacks();
    OnNativeClosed = std::move(closedEvent);
    nativeAdsType = nativeType;
    nativeCtype = ctype;
    Show();
}

int MaxNativeAgent::SecondsSinceLastClose() {
    // 0 stands for no close since the last reset. Otherwise the fraction is dropped: a close at
    // 100.0 asked about at 107.9 gives 7. The close may have been another native unit's.
    if (lastNativeCloseTime <= 0) return 0;
    return static_cast<int>(std::trunc(engine::Time::time() - lastNativeCloseTime));
}

void MaxNativeAgent::Show() {
    BeginFullScreen();
    const MaxNativeAdData ad = cacheAd.value_or(MaxNativeAdData{});
    AnalyticsUtility::Track_Ads_Native(nativeAdsType, ::ToString(Format), ad.network, ad.precision, "USD", ad.revenue,
                                       UnitId, SecondsSinceLastClose(), ::ToString(From), nativeCtype);
    // Calling ShowFailed directly here would let the lines below set `showing` and the quit type
    // again after it had cleared them.
    if (maxNativeAndroid && !maxNativeAndroid->Show()) {
        // Heard in the next frame, as a close would be, once this show has been set up.
        const engine::Ref<const engine::Lifetime> alive(this);
        services::MainThreadQueue::Post([this, alive] {
            if (alive) ShowFailed();
        });
    }
    // Once marked, the unit no longer appears in BiddingProcessor::UnshownMeta.
    if (IsMeta() && !HasPlayedMeta()) HasPlayedMeta(true);
    showing = true;
    OnADStart("native");
}

void MaxNativeAgent::OnLoaded(const MaxNativeAdData& ad) {
    cacheAd = ad;
    OnADLoadSucc(ad.network, ad.precision, "usd", ad.revenue);
}

void MaxNativeAgent::Loaded(const std::string& payload) {
    NativeLog(" OnNativeAdLoadedEvent");
    const auto ad = MaxNativeAdData::FromJson(payload);
    if (!ad) {
        // An unreadable payload counts as a failed load, so it takes the same back-off path, and
        // cacheAd stays empty.
        OnADLoadFail("the loaded ad's payload is not readable");
        return;
    }
    OnLoaded(*ad);
}

void MaxNativeAgent::LoadFailed(const std::string& error) {
    NativeLog(" OnNativeAdLoadFailedEvent");
    OnADLoadFail(error);
}

void MaxNativeAgent::RevenuePaid(const std::string& payload) {
    NativeLog(" OnRevenuePaidEvent  " + payload);
    // An impression with an unreadable payload is still reported, with default fields, whereas
    // Loaded turns such a payload into a failure.
    const MaxNativeAdData ad = MaxNativeAdData::FromJson(payload).value_or(MaxNativeAdData{});
    OnADPaid(ad.network, ad.precision, "usd", ad.revenue);
}

void MaxNativeAgent::Clicked(const std::string& payload) {
    const MaxNativeAdData ad = MaxNativeAdData::FromJson(payload).value_or(MaxNativeAdData{});
    NativeLog(" OnNativeAdClickedEvent");
    AnalyticsUtility::Track_Ads_Native_Click(nativeAdsType, ::ToString(Format), ad.network, ad.precision, "USD",
                                             ad.revenue, UnitId, SecondsSinceLastClose(), ::ToString(From), nativeCtype,
                                             ad.part, ad.distance);
}

void MaxNativeAgent::Closed(bool byUser) {
    // The player's quit type is written back before any caller's callback runs. A rewarded show
    // hears of the hide first and of the reward second, and of the reward only when `byUser` is
    // true. The next load has been started by the time OnNativeClosed runs.
    OnADClosed();
    Run(OnRewardHide);
    if (byUser) Run(OnRewardRewarded);
    Run(OnInterstitialHide);
    Load();
    NativeLog(" OnAdClosedEvent");
    Run(OnNativeClosed);
    lastNativeCloseTime = engine::Time::time();
    showing = false;
}

void MaxNativeAgent::ShowFailed() {
    // Undoes what Show set up. The last close time is left alone, since no ad was closed, and
    // neither the hide nor the reward callback runs.
    OnADClosed();
    showing = false;
    Load();
    NativeLog(" show failed");
    Run(OnDisplayFilail);
    Run(OnNativeClosed);
}

void MaxNativeAgent::Expired() {
    // Drops the expired ad's data and asks for a new ad; this is not reported as a failed load.
    Load();
    NativeLog(" OnNativeAdExpiredEvent");
}
