/*
 * Plays a mediation service whose units are entries in one map, keyed by unit id, each with a
 * state that loads, shows and refreshes move along. Interstitials and rewarded ads share one path:
 * Load makes a unit ready after a delay, and ShowFullScreen spends it and returns it to None when
 * the card ends. Banners instead follow a refresh chain that keeps rescheduling itself. Initialize
 * has to finish before a load or refresh can succeed, and delayed steps check this when they run,
 * not when they are requested.
 */
#include "services/ads/MediationStandIn.h"

#include <vector>

#include "engine/core/Log.h"
#include "services/Reports.h"
#include "services/ServiceConfig.h"
#include "services/ads/AdScreens.h"
#include "services/ads/AdStandIns.h"
#include "services/ads/Installed.h"
#include "services/ads/PlaceholderCard.h"
#include "services/ads/StandInClock.h"

namespace services {

using standin::Clock;
using standin::PlaceholderCard;

namespace {

constexpr const char* kNetwork = "Placeholder";
constexpr const char* kNoFill = "No fill";

template <class Handler, class... Args>
void Call(const Handler& handler, const Args&... args) {
    if (handler) handler(args...);
}

// The index is the numeric value of MediationStandIn's State, so the names must keep the order of
// that enum.
const char* StateText(int state) {
    static const char* const names[] = {"none", "loading", "ready", "showing", "failed"};
    return names[state];
}

}  // namespace

Mediation& Mediation::Get() { return standin::Installed<Mediation, MediationStandIn>::Get(); }

void Mediation::Use(std::unique_ptr<Mediation> implementation) {
    standin::Installed<Mediation, MediationStandIn>::Use(std::move(implementation));
}

void MediationStandIn::Initialize() {
    if (starting_) return;
    // Set before the key check, so an instance gets one start attempt, with or without a key.
    starting_ = true;
    if (ServiceConfig::Get("ads.mediationKey").empty()) {
        engine::log::Warn("mediation: services.json has no SDK key; the service does not start");
        return;
    }
    Clock::Get().After(
        kStartSeconds,
        [this] {
            started_ = true;
            // Filled in before the handler runs, so the handler can already ask for CountryCode.
            country_ = ServiceConfig::Get("ads.country");
            Call(initialized_);
        },
        *this);
}

// The answer is kept and reported; no ad served here depends on it.
void MediationStandIn::SetHasUserConsent(bool consent) {
    consent_ = consent;
    Reports::Append("mediation", "has_user_consent", {{"consent", consent}});
}

MediationAdInfo MediationStandIn::NewAd() const { return {kNetwork, Clock::Get().Uniform(0.002, 0.03), "estimated"}; }

void MediationStandIn::Load(const std::string& unitId, const char* format) {
    Unit& unit = units_[unitId];
    unit.format = format;
    // A request made during a load joins it, so the two get one callback between them.
    if (unit.state == State::Loading) return;
    unit.state = State::Loading;
    const double delay = Clock::Get().Uniform(AdStandIns::kLoadSecondsMin, AdStandIns::kLoadSecondsMax);
    Clock::Get().After(
        delay,
        [this, unitId] {
            Unit& u = units_[unitId];
            if (u.state != State::Loading) return;
            const bool rewarded = u.format == "REWARDED";
            // Looked up when the delay ends, so callbacks set after the request still hear its
            // result.
            const auto& loaded = rewarded ? rewarded_.loaded : inter_.loaded;
            const auto& failed = rewarded ? rewarded_.loadFailed : inter_.loadFailed;
            // A load requested right after Initialize still finds the service started: the start
            // takes 0.3 s and the shortest load 0.4 s.
            const char* error = !started_                             ? "the service has not started"
                                : unitId.empty()                      ? "no ad unit id"
                                : AdStandIns::Mode() == AdMode::Empty ? kNoFill
                                                                      : nullptr;
            if (error) {
                // The state is settled before the callback, so a handler that loads the unit again
                // is not turned away by the Loading check.
                u.state = State::Failed;
                u.error = error;
                Call(failed, unitId, std::string(error));
                return;
            }
            u.state = State::Ready;
            u.info = NewAd();
            Call(loaded, unitId, u.info);
        },
        *this);
}

bool MediationStandIn::IsReady(const std::string& unitId) {
    // A lookup with find adds no entry for an unknown id, which would otherwise turn up in the
    // debugger. In Empty mode the unit keeps its Ready state and counts as ready again once the
    // mode changes.
    const auto it = units_.find(unitId);
    return it != units_.end() && it->second.state == State::Ready && AdStandIns::Mode() != AdMode::Empty;
}

void MediationStandIn::ShowInterstitial(const std::string& unitId) {
    // The handlers are matched by position with the members of ShowHandlers; four of them share a
    // type, so a swapped pair would still compile. The null one means no reward.
    ShowFullScreen(unitId, "Interstitial", false,
                   {inter_.displayed, inter_.hidden, inter_.revenuePaid, nullptr, inter_.displayFailed});
}

void MediationStandIn::ShowRewardedAd(const std::string& unitId) {
    ShowFullScreen(unitId, "Rewarded video", true,
                   {rewarded_.displayed, rewarded_.hidden, rewarded_.revenuePaid, rewarded_.rewardReceived,
                    rewarded_.displayFailed});
}

void MediationStandIn::ShowFullScreen(const std::string& unitId, const char* kind, bool rewarded,
                                      const ShowHandlers& handlers) {
    Clock& clock = Clock::Get();
    const bool ready = IsReady(unitId);
    // Only a ready unit loses its state on failure: a show requested during a load reports "the ad
    // is not ready" and the load goes on.
    if (!ready || AdStandIns::Mode() == AdMode::Fail) {
        // A failed show uses the ad up, as a real one would leave it stale.
        if (ready) units_[unitId].state = State::None;
        const std::string why = ready ? "the placeholder ad failed to show" : "the ad is not ready";
        clock.After(
            0, [handlers, unitId, why] { Call(handlers.displayFailed, unitId, why); }, *this);
        return;
    }
    Unit& unit = units_[unitId];
    unit.state = State::Showing;
    // A copy, so that the callbacks of this show keep naming the ad that was shown even if the
    // unit's info is replaced meanwhile.
    const MediationAdInfo info = unit.info;
    clock.After(
        0,
        [handlers, unitId, info] {
            Call(handlers.displayed, unitId, info);
            Call(handlers.revenuePaid, unitId, info);
        },
        *this);
    PlaceholderCard::Events events;
    events.rewarded = [handlers, unitId, info] { Call(handlers.rewardReceived, unitId, info); };
    events.ended = [this, handlers, unitId, info](PlaceholderCard::End) {
        // Cleared before the hidden callback, where a game may well load the next ad; done
        // afterwards, it would overwrite the Loading state that load had just set.
        units_[unitId].state = State::None;
        Call(handlers.hidden, unitId, info);
    };
    PlaceholderCard::Run({kind, info.networkName, rewarded, false}, std::move(events), *this);
}

// Only marks the unit as a banner, which ShowBanner and DrawBanner require; loading begins with
// StartBannerAutoRefresh.
void MediationStandIn::CreateBanner(const std::string& unitId) { units_[unitId].format = "BANNER"; }

void MediationStandIn::StartBannerAutoRefresh(const std::string& unitId) {
    Unit& unit = units_[unitId];
    // The flag is never cleared, so a unit has one refresh chain however often this is called.
    if (unit.refreshing) return;
    unit.refreshing = true;
    unit.state = State::Loading;
    Clock& clock = Clock::Get();
    clock.After(
        clock.Uniform(AdStandIns::kLoadSecondsMin, AdStandIns::kLoadSecondsMax),
        [this, unitId] { RefreshBanner(unitId); }, *this);
}

// Success or failure, the next refresh is queued 30 s later, so a banner that failed because the
// service had not started gets another try.
void MediationStandIn::RefreshBanner(const std::string& unitId) {
    Unit& unit = units_[unitId];
    if (!started_ || unitId.empty() || AdStandIns::Mode() == AdMode::Empty) {
        // A failed refresh keeps the banner that last loaded.
        unit.error = kNoFill;
        if (unit.state != State::Ready) unit.state = State::Failed;
        Call(banner_.loadFailed, unitId, std::string(kNoFill));
    } else {
        unit.state = State::Ready;
        unit.info = NewAd();
        Call(banner_.loaded, unitId, unit.info);
        // A hidden banner earns nothing when it loads; ShowBanner reports its payment once it
        // comes up.
        if (unit.bannerShown) Call(banner_.revenuePaid, unitId, unit.info);
    }
    DrawBanner();
    Clock::Get().After(
        kBannerRefreshSeconds, [this, unitId] { RefreshBanner(unitId); }, *this);
}

void MediationStandIn::ShowBanner(const std::string& unitId) {
    const auto it = units_.find(unitId);
    if (it == units_.end() || it->second.format != "BANNER") return;
    // Tells a banner coming up from one already visible: calling ShowBanner twice pays once, while
    // show, hide, show pays twice for the same ad. A banner shown before it has loaded is paid by
    // RefreshBanner instead.
    const bool wasUp = it->second.bannerShown && it->second.state == State::Ready;
    it->second.bannerShown = true;
    if (!wasUp && it->second.state == State::Ready) {
        const MediationAdInfo info = it->second.info;
        Clock::Get().After(
            0, [this, unitId, info] { Call(banner_.revenuePaid, unitId, info); }, *this);
    }
    DrawBanner();
}

void MediationStandIn::HideBanner(const std::string& unitId) {
    const auto it = units_.find(unitId);
    if (it == units_.end()) return;
    it->second.bannerShown = false;
    DrawBanner();
}

// There is one strip, so the first fitting unit in id order gets it. The mode is read only here,
// so a change to Empty takes the strip down at the next show, hide or refresh.
void MediationStandIn::DrawBanner() {
    AdScreens* screens = AdScreens::Current();
    if (!screens) return;
    for (const auto& [id, unit] : units_) {
        if (unit.format == "BANNER" && unit.bannerShown && unit.state == State::Ready &&
            AdStandIns::Mode() != AdMode::Empty) {
            screens->ShowBanner(true, unit.info.networkName);
            return;
        }
    }
    screens->ShowBanner(false, {});
}

void MediationStandIn::ShowMediationDebugger() {
    AdScreens* screens = AdScreens::Current();
    if (!screens) return;
    std::vector<AdDebuggerLine> lines;
    lines.push_back({"SDK", started_ ? "started" : "not started", country_.empty() ? "region unknown" : country_});
    for (const auto& [id, unit] : units_) {
        std::string state = StateText(static_cast<int>(unit.state));
        if (unit.state == State::Failed) state += ": " + unit.error;
        // A visible banner that earned 0.01234 USD reads "ready (Placeholder, 0.0123 USD), shown".
        if (unit.state == State::Ready)
            state += fmt::format(" ({}, {:.4f} USD)", unit.info.networkName, unit.info.revenue);
        if (unit.format == "BANNER") state += unit.bannerShown ? ", shown" : ", hidden";
        lines.push_back({unit.format, ServiceConfig::Masked(id), state});
    }
    screens->OpenDebugger(lines);
}

}  // namespace services
