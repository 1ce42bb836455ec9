/*
 * Holds what the ad agents have in common: load timing, retries with growing delays, revenue
 * reports, and the state around a full-screen show. A concrete agent calls OnADStartLoad, then
 * OnADLoadSucc or OnADLoadFail, and a failure calls its Load again from a timer. For a show it
 * calls BeginFullScreen and OnADStart, and OnADClosed undoes both. The full-screen slot is shared
 * by all agents, while timers and the saved quit type belong to each one.
 */
#include "game/ads/BaseADAgent.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "engine/store/Settings.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/analytics/FIRAdRevenueStageEvent.h"
#include "game/analytics/FirebaseUtility.h"
#include "game/core/LogManager.h"
#include "game/core/StaticState.h"
#include "game/core/TimerManager.h"
#include "game/data/GameCacheData.h"
#include "services/ServiceConfig.h"
#include "services/ads/Mediation.h"
#include "services/analytics/Attribution.h"
#include "services/analytics/MobileAnalytics.h"
#include "services/analytics/SocialAppEvents.h"

namespace {

// Whole seconds from `since` to now, cut toward zero.
int SecondsSince(const engine::DateTime& since) {
    return static_cast<int>(std::trunc(engine::Clock::Now().SecondsSince(since)));
}

// The one agent now holding the screen, or null. The reset hook is registered on the first call
// only, through the static initialiser, so the slot does not survive a reset of the static state.
engine::Ref<BaseADAgent>& FullScreenShow() {
    static engine::Ref<BaseADAgent> agent;
    static const bool hooked = (StaticState::OnReset([] { agent.Reset(); }), true);
    (void)hooked;
    return agent;
}

std::string Lower(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

std::string BaseADAgent::ToString() {
    return fmt::format("{} -{} - {} - {} - {} - {}", CanShow() ? "True" : "False", ::ToString(Format), ::ToString(From),
                       Network(), ShownUnit(), Revenue());
}

std::string BaseADAgent::AdProgress() { return CanShow() ? "Load" : "LoadNone"; }

// Skips the rest of a back-off: a waiting retry is stopped and the load starts now. With no retry
// waiting it starts nothing, so a load in flight or a held ad is left alone, but the next failure
// counts from one again.
void BaseADAgent::RestRetryAttemptAndLoad() {
    RetryAttempt = 0;
    if (retryTimerId == -1) return;
    TimerManager::Instance().Stop(retryTimerId);
    Load();
}

// Matches part of the network name in any case, so "Facebook Bidding" counts; an empty name does
// not.
bool BaseADAgent::IsMeta() {
    const std::string network = Lower(Network());
    return !network.empty() &&
           (network.find("facebook") != std::string::npos || network.find("meta") != std::string::npos);
}

// The flag is kept in the settings per unit, so it carries over to later launches.
bool BaseADAgent::HasPlayedMeta() const { return engine::Settings::GetInt(UnitId + "_Meta", 0) == 1; }

void BaseADAgent::HasPlayedMeta(bool value) const { engine::Settings::SetInt(UnitId + "_Meta", value ? 1 : 0); }

void BaseADAgent::LogLine(const std::string& text) const {
    LogManager::Log("TarnAds " + ::ToString(From) + " " + ::ToString(Format) + " " + text);
}

std::string BaseADAgent::ShownUnit() const { return services::ServiceConfig::Masked(UnitId); }

void BaseADAgent::OnADStartLoad() {
    LogLine("Start Load");
    AnalyticsUtility::Track_Ads_Request(::ToString(Format), AdType(), ::ToString(From), AdProgress(), UnitId);
    const engine::DateTime now = engine::Clock::Now();
    // Time1 stays at the first try since the last success, while Time2 moves with every try.
    if (Time1 == engine::DateTime()) Time1 = now;
    Time2 = now;
}

void BaseADAgent::OnADLoadSucc(const std::string& source, const std::string& precision, const std::string& curreny,
                               double revenue) {
    LogLine("Load Succ");
    // Covers failed tries and the waits between them. A load that starts at 0 s, fails at 3 s,
    // starts again at 5 s and succeeds at 9 s reports 9 here, while its failure reported 3 from
    // Time2.
    const int duration = SecondsSince(Time1);
    Time1 = engine::DateTime();
    AnalyticsUtility::Track_Ads_Load(::ToString(Format), AdType(), duration, ::ToString(From), "Load", "", precision,
                                     curreny, revenue, UnitId, UnitId, source);
}

void BaseADAgent::OnADLoadFail(const std::string& error) {
    LogLine("Load Fail : " + error);
    ++RetryAttempt;
    // The delay doubles with each failure in a row: 2, 4, then 8 seconds, until kMaxBackOffPower
    // caps the exponent.
    const float delay = std::pow(2.0f, static_cast<float>(std::min(kMaxBackOffPower, RetryAttempt)));
    // The id is kept so that RestRetryAttemptAndLoad can see and stop the waiting retry.
    retryTimerId = TimerManager::Instance().Delay(
        delay, [this] { Load(); }, this);
    AnalyticsUtility::Track_Ads_Load(::ToString(Format), AdType(), SecondsSince(Time2), ::ToString(From), "LoadFail",
                                     error, "", "", 0, UnitId, UnitId, "");
}

// Sends one paid impression to each analytics service in turn. Game analytics and attribution
// always get it; the other two only if they are running at this moment, and nothing is queued for
// later.
void BaseADAgent::OnADPaid(const std::string& source, const std::string& precision, const std::string& curreny,
                           double revenue) {
    LogLine("Paid ");
    const std::string format = ::ToString(Format), from = ::ToString(From);
    AnalyticsUtility::Track_Ad_Revenue_Postback(format, source, "", from, UnitId, precision, curreny,
                                                fmt::format("{}", revenue), revenue);
    AnalyticsUtility::Track_Ads_Load(format, AdType(), 0, from, "RevenuePaid", "", precision, curreny, revenue, UnitId,
                                     UnitId, source);

    services::AttributionAdRevenue report;
    report.monetizationNetwork = "monetizationNetworkEx";
    report.mediationNetwork =
        From == ADFrom::Admob ? services::Attribution::kAppOpenNetwork : services::Attribution::kMediationNetwork;
    report.currency = curreny;
    report.revenue = revenue;
    report.extra = {{"country", services::Mediation::Get().CountryCode()}, {"ad_unit", UnitId}, {"ad_type", format}};
    services::Attribution::Get().LogAdRevenue(report);
    LogLine("Paid reported for attribution");

    // Without the app object these events and the revenue stage count are skipped for this
    // impression.
    if (FirebaseUtility::app) {
        const services::Properties parameters = {{"ad_platform", from}, {"ad_source", source}, {"ad_unit_name", UnitId},
                                                 {"ad_format", format}, {"value", revenue},    {"currency", curreny}};
        services::MobileAnalytics::Get().LogEvent("ad_impression", parameters);
        services::MobileAnalytics::Get().LogEvent("ad_impression_revenue", parameters);
        FIRAdRevenueStageEvent::I().Add(revenue, from, source, UnitId, format);
    }
    if (services::SocialAppEvents::Get().IsInitialized()) {
        services::SocialAppEvents::Get().LogAppEvent("AdImpression", static_cast<float>(revenue),
                                                     {{"fb_currency", curreny}});
    }
}

// Puts `tp` in the store's quit type for the length of the ad and remembers the earlier value for
// OnADClosed. Without a store nothing is saved, and the flag stays false.
void BaseADAgent::OnADStart(const std::string& tp) {
    if (GameCacheData* store = GameCacheData::Instance.Get()) {
        userQuitType = store->Quit_Type.Get();
        quitTypeSaved_ = true;
        store->Quit_Type.Set(tp);
    }
}

bool BaseADAgent::FullScreenBusy() { return static_cast<bool>(FullScreenShow()); }

void BaseADAgent::BeginFullScreen() { FullScreenShow() = this; }

void BaseADAgent::OnADClosed() {
    // Only the agent that holds the slot may free it; a late close from another one must not
    // release the ad on screen.
    if (FullScreenShow() == this) FullScreenShow().Reset();
    // A show that failed before it began saved nothing, and must not write an old value back.
    if (!quitTypeSaved_) return;
    // Cleared so that a second close cannot write the old quit type over a newer one.
    quitTypeSaved_ = false;
    if (GameCacheData* store = GameCacheData::Instance.Get()) store->Quit_Type.Set(userQuitType);
}
