#include "services/ads/AppOpenNetworkStandIn.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "services/ServiceConfig.h"
#include "services/ads/AdStandIns.h"
#include "services/ads/Installed.h"
#include "services/ads/PlaceholderCard.h"
#include "services/ads/StandInClock.h"

namespace services {

using standin::Clock;
using standin::PlaceholderCard;

namespace {

constexpr const char* kAdapter = "PlaceholderAdapter";

// Hears the engine's pause and resume for the network.
class AppStateWatcher final : public engine::Component {
public:
    std::function<void(bool foreground)> changed;

protected:
    void OnApplicationPause(bool paused) override {
        if (changed) changed(!paused);
    }
};

class PlaceholderAppOpenAd final : public AppOpenAd, public engine::Lifetime {
public:
    // The mode is read on each call, so switching to Empty blocks an ad that is already loaded and
    // switching back frees it.
    bool CanShowAd() override { return !destroyed_ && !shown_ && AdStandIns::Mode() != AdMode::Empty; }

    void Show() override {
        Clock& clock = Clock::Get();
        if (!CanShowAd() || AdStandIns::Mode() == AdMode::Fail) {
            // Worked out before shown_ is set, since CanShowAd reads that flag: in Fail mode the
            // first Show of an ad gives the first text and a second Show the other.
            const std::string why = CanShowAd() ? "the placeholder ad failed to show" : "the ad cannot be shown";
            shown_ = true;
            clock.After(
                0, [this, why] { Run(handlers_.failedToShow, why); }, *this);
            return;
        }
        shown_ = true;
        // Between 500 and 20000 millionths, so 0.0005 to 0.02 USD; the cast drops the fraction.
        const auto micros = static_cast<std::int64_t>(clock.Uniform(500, 20000));
        clock.After(
            0, [this, micros] { Run(handlers_.paid, micros, std::string("USD"), AdValuePrecision::Estimated); }, *this);
        PlaceholderCard::Events events;
        events.ended = [this](PlaceholderCard::End) { Run(handlers_.closed); };
        PlaceholderCard::Run({"App-open", kAdapter, false, false}, std::move(events), *this);
    }

    void Destroy() override { destroyed_ = true; }
    std::optional<AdResponseInfo> GetResponseInfo() override {
        return AdResponseInfo{kAdapter, std::string("{\"adapter\": \"") + kAdapter + "\"}"};
    }
    void SetHandlers(Handlers handlers) override { handlers_ = std::move(handlers); }

private:
    // A copy runs, since a handler may let go of this ad.
    template <class Handler, class... Args>
    static void Run(const Handler& handler, const Args&... args) {
        const Handler call = handler;
        if (call) call(args...);
    }

    // Read when a queued call runs, so handlers set after Show but before that moment still apply.
    Handlers handlers_;
    // Neither flag goes back to false. Destroy only bars later shows; it does not close a card
    // that is already up.
    bool destroyed_ = false, shown_ = false;
};

}  // namespace

AppOpenNetwork& AppOpenNetwork::Get() { return standin::Installed<AppOpenNetwork, AppOpenNetworkStandIn>::Get(); }

void AppOpenNetwork::Use(std::unique_ptr<AppOpenNetwork> implementation) {
    standin::Installed<AppOpenNetwork, AppOpenNetworkStandIn>::Use(std::move(implementation));
}

void AppOpenNetworkStandIn::Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) {
    const bool configured = !ServiceConfig::Get("ads.appOpenAppId").empty();
    if (!configured) engine::log::Warn("app-open network: services.json has no app id; no ad will load");
    Clock::Get().After(
        kStartSeconds,
        [done = std::move(done), configured] {
            if (done) done({{kAdapter, configured}});
        },
        *this);
}

void AppOpenNetworkStandIn::LoadAppOpenAd(const std::string& unitId, LoadDone done) {
    Clock& clock = Clock::Get();
    clock.After(
        clock.Uniform(AdStandIns::kLoadSecondsMin, AdStandIns::kLoadSecondsMax),
        [unitId, done = std::move(done)] {
            if (!done) return;
            // Checked when the delay ends, so the key and the mode of that moment count. The first
            // reason wins: an empty unit id in Empty mode gives "no ad unit id".
            const char* error = ServiceConfig::Get("ads.appOpenAppId").empty() ? "the network has no app id"
                                : unitId.empty()                               ? "no ad unit id"
                                : AdStandIns::Mode() == AdMode::Empty          ? "No fill"
                                                                               : nullptr;
            if (error) {
                done(nullptr, error);
            } else {
                done(std::make_shared<PlaceholderAppOpenAd>(), {});
            }
        },
        *this);
}

void AppOpenNetworkStandIn::OnAppStateChanged(std::function<void(bool foreground)> handler) {
    appState_.push_back(std::move(handler));
    // One watcher serves all handlers; later ones only join the list.
    if (watcher_) return;
    auto& go = engine::GameObject::Create("AppStateNotifier");
    engine::SceneManager::DontDestroyOnLoad(go);
    // The watcher's object survives scene changes and can outlive this network, so the captured
    // this is used only after alive has been tested.
    const engine::Ref<const engine::Lifetime> alive(this);
    go.AddComponent<AppStateWatcher>().changed = [this, alive](bool foreground) {
        if (alive) Notify(foreground);
    };
    watcher_ = go;
}

void AppOpenNetworkStandIn::Notify(bool foreground) {
    const auto handlers = appState_;  // a handler may subscribe another
    for (const auto& handler : handlers) {
        if (handler) engine::Runtime::Get().Guard("app state", [&] { handler(foreground); });
    }
}

}  // namespace services
