/*
 * Loads, holds and shows one app-open ad at a time, and remembers what its last paid impression
 * earned. A load ends either in Loaded, which takes the ad and hooks up its events, or in
 * OnADLoadFail, which schedules a retry. Closing or failing to show releases the full-screen state
 * and loads the next ad, so the cycle feeds itself. Paid stores the revenue that Init reads back
 * at the next launch.
 */
#include "game/ads/AdmobAppOpenAgent.h"

#include "engine/store/Settings.h"
#include "game/ads/RevenueData.h"
#include "game/core/LogManager.h"
#include "game/data/Utilitys.h"
#include "services/ads/AppOpenNetwork.h"

namespace {

const char* PrecisionName(services::AdValuePrecision precision) {
    switch (precision) {
        case services::AdValuePrecision::Estimated: return "Estimated";
        case services::AdValuePrecision::PublisherProvided: return "PublisherProvided";
        case services::AdValuePrecision::Precise: return "Precise";
        // Leaves the switch for the shared return, which also covers a value outside the listed
        // ones.
        case services::AdValuePrecision::Unknown: break;
    }
    return "Unknown";
}

}  // namespace

AdmobAppOpenAgent::AdmobAppOpenAgent() {
    Format = ADFromat::APPOPEN;
    From = ADFrom::Admob;
}

// Starts the load first, since the early return for an empty record would otherwise skip it. Until
// an impression is paid, the kept revenue is this agent's bid.
void AdmobAppOpenAgent::Init() {
    Load();
    // A record that is not one, or has no revenue in it, counts as none.
    const std::string kept = engine::Settings::GetString(StoreKey(), "");
    if (kept.empty()) return;
    const auto data = RevenueData::FromJson(kept);
    if (data && !data->values.empty()) {
        Revenues = data->values;
    } else {
        LogLine("kept revenue is not readable; bidding from 0");
    }
}

bool AdmobAppOpenAgent::CanShow() { return appOpenAd && appOpenAd->CanShowAd(); }

void AdmobAppOpenAgent::Load() {
    // Marks that no retry is waiting, which RestRetryAttemptAndLoad checks; it has to happen
    // before the early return too.
    retryTimerId = -1;
    if (Utilitys::IsRu()) return;
    // The old ad is destroyed before a new one is requested, so CanShow is false until the load
    // succeeds.
    if (appOpenAd) {
        appOpenAd->Destroy();
        appOpenAd.reset();
    }
    services::AppOpenNetwork::Get().LoadAppOpenAd(
        UnitId, [this, alive = engine::Ref<const engine::Lifetime>(this)](std::shared_ptr<services::AppOpenAd> ad,
                                                                          const std::string& error) {
            if (!alive) return;
            if (!ad || !error.empty()) {
                // A missing ad without an error text still counts as a failure and gets a text for
                // the log.
                OnADLoadFail(error.empty() ? "no ad" : error);
            } else {
                Loaded(std::move(ad));
            }
        });
    OnADStartLoad();
}

void AdmobAppOpenAgent::Loaded(std::shared_ptr<services::AppOpenAd> ad) {
    appOpenAd = std::move(ad);
    const auto response = appOpenAd->GetResponseInfo();
    // Revenue, precision and currency are left blank at load time; Paid fills them in once the
    // network reports a value.
    OnADLoadSucc(Source(), "", "", 0);
    LogManager::Log("TarnAds AppOpenAd ad loaded with response : " + (response ? response->text : std::string()));
    const engine::Ref<const engine::Lifetime> alive(this);
    services::AppOpenAd::Handlers handlers;
    handlers.paid = [this, alive](std::int64_t micros, const std::string& currency, services::AdValuePrecision p) {
        if (alive) Paid(micros, currency, p);
    };
    // Closed or failed to show: the quit type comes back and the next ad loads.
    handlers.closed = [this, alive] {
        if (!alive) return;
        OnADClosed();
        Load();
    };
    handlers.failedToShow = [this, alive](const std::string&) {
        if (!alive) return;
        OnADClosed();
        Load();
    };
    appOpenAd->SetHandlers(std::move(handlers));
}

void AdmobAppOpenAgent::Paid(long long valueMicros, const std::string& currencyCode,
                             services::AdValuePrecision precision) {
    // The network counts in millionths of the currency unit: 12500 becomes 0.0125.
    const double revenue = static_cast<double>(valueMicros) / 1000000.0;
    if (Revenues.empty()) Revenues.push_back(0.0);
    Revenues[0] = revenue;
    // Stored at once, so the next launch can bid with it before any new impression is paid.
    engine::Settings::SetString(StoreKey(), RevenueData{Revenues, 0}.ToJson());
    OnADPaid(Source(), PrecisionName(precision), currencyCode, revenue);
}

std::string AdmobAppOpenAgent::Source() const {
    if (!appOpenAd) return {};
    const auto response = appOpenAd->GetResponseInfo();
    return response ? response->mediationAdapterClassName : std::string();
}

void AdmobAppOpenAgent::Show() {
    if (!CanShow()) return;
    // Claims the full-screen slot before the ad starts, so FullScreenBusy is already true
    // meanwhile; OnADClosed gives it back.
    BeginFullScreen();
    OnADStart("splash");
    appOpenAd->Show();
}
