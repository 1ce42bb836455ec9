#pragma once
// Ad services whose answers a test gives by hand, a HUD that remembers its spinner, and a fixture
// with the ad manager's world: a settings store, the player state, a UI root and services.json.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/store/Settings.h"
#include "game/ads/ADs.h"
#include "game/ads/AdvertisingVideoController.h"
#include "game/data/GameCacheData.h"
#include "game/data/bd_const.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/screens/InternalUIController.h"
#include "services/Reports.h"
#include "services/ServiceConfig.h"
#include "services/ads/AppOpenNetwork.h"
#include "services/ads/Mediation.h"
#include "services/ads/NativeAdPlugin.h"
#include "services/ads/UserConsent.h"

namespace adtest {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

class FakeMediation final : public services::Mediation {
public:
    void OnInitialized(std::function<void()> handler) override { initialised = std::move(handler); }
    void Initialize() override { calls.push_back("Initialize"); }
    bool IsInitialized() override { return started; }
    void SetVerboseLogging(bool) override {}
    void SetCreativeDebuggerEnabled(bool) override {}
    void SetHasUserConsent(bool c) override { consent = c; }
    std::string CountryCode() override { return country; }
    void SetBannerCallbacks(BannerCallbacks c) override { banner = std::move(c); }
    void CreateBanner(const std::string& u) override { calls.push_back("CreateBanner " + u); }
    void SetBannerPlacement(const std::string&, const std::string& p) override { placement = p; }
    void SetBannerBackgroundColor(const std::string&, engine::Color) override {}
    void StartBannerAutoRefresh(const std::string& u) override { calls.push_back("StartBannerAutoRefresh " + u); }
    void ShowBanner(const std::string& u) override { calls.push_back("ShowBanner " + u); }
    void HideBanner(const std::string& u) override { calls.push_back("HideBanner " + u); }
    void SetInterstitialCallbacks(InterstitialCallbacks c) override { inter = std::move(c); }
    void LoadInterstitial(const std::string& u) override { calls.push_back("LoadInterstitial " + u); }
    bool IsInterstitialReady(const std::string& u) override { return ready.count(u) > 0; }
    void ShowInterstitial(const std::string& u) override {
        calls.push_back("ShowInterstitial " + u);
        ready.erase(u);
    }
    void SetRewardedCallbacks(RewardedCallbacks c) override { rewarded = std::move(c); }
    void LoadRewardedAd(const std::string& u) override { calls.push_back("LoadRewardedAd " + u); }
    bool IsRewardedAdReady(const std::string& u) override {
        if (rewardedAsked) rewardedAsked(u);
        return ready.count(u) > 0;
    }
    void ShowRewardedAd(const std::string& u) override {
        calls.push_back("ShowRewardedAd " + u);
        ready.erase(u);
    }
    void ShowMediationDebugger() override {}

    void Start() {
        started = true;
        if (initialised) initialised();
    }
    static services::MediationAdInfo Info(double revenue) { return {"TestNetwork", revenue, "exact"}; }
    void InterLoaded(const std::string& u, double revenue) {
        ready.insert(u);
        inter.loaded(u, Info(revenue));
    }
    void RewardedLoaded(const std::string& u, double revenue) {
        ready.insert(u);
        rewarded.loaded(u, Info(revenue));
    }

    std::function<void()> initialised;
    // Runs whenever the rewarded unit's readiness is asked, before the answer.
    std::function<void(const std::string&)> rewardedAsked;
    bool started = false;
    std::optional<bool> consent;
    std::string country, placement;
    BannerCallbacks banner;
    InterstitialCallbacks inter;
    RewardedCallbacks rewarded;
    std::set<std::string> ready;
    std::vector<std::string> calls;
};

// One unit's plugin object; the test makes the plugin's calls, from a thread of their own.
class FakeNativeObject final : public services::NativeAdObject {
public:
    explicit FakeNativeObject(std::shared_ptr<services::NativeAdCallback> cb) : callback(std::move(cb)) {}
    void load() override { ++loads; }
    bool canShow() override { return loaded && !shown; }
    void show() override {
        if (showThrows) throw services::DeviceCallError("show failed");
        shown = true;
        ++shows;
    }

    std::shared_ptr<services::NativeAdCallback> callback;
    bool loaded = false, shown = false, showThrows = false;
    int loads = 0, shows = 0;
};

class FakeNativePlugin final : public services::NativeAdPlugin {
public:
    std::unique_ptr<services::NativeAdObject> Create(std::string_view className, const std::string& unitId,
                                                     const services::DeviceObject&,
                                                     std::shared_ptr<services::NativeAdCallback> callback) override {
        if (className != kClass) throw services::DeviceCallError("no such class");
        auto object = std::make_unique<FakeNativeObject>(std::move(callback));
        objects[unitId] = object.get();
        return object;
    }
    std::map<std::string, FakeNativeObject*> objects;
};

class FakeAppOpenAd final : public services::AppOpenAd {
public:
    bool CanShowAd() override { return !destroyed && !shown; }
    void Show() override { shown = true; }
    void Destroy() override { destroyed = true; }
    std::optional<services::AdResponseInfo> GetResponseInfo() override {
        return services::AdResponseInfo{"TestAdapter", "{}"};
    }
    void SetHandlers(Handlers h) override { handlers = std::move(h); }
    Handlers handlers;
    bool destroyed = false, shown = false;
};

class FakeAppOpenNetwork final : public services::AppOpenNetwork {
public:
    void Initialize(std::function<void(const std::vector<services::AdapterStatus>&)> done) override {
        ++initializations;
        if (done) done({{"TestAdapter", true}});
    }
    void LoadAppOpenAd(const std::string&, LoadDone done) override { pending.push_back(std::move(done)); }
    void OnAppStateChanged(std::function<void(bool)> handler) override { appState = std::move(handler); }

    // Answers the oldest load with an ad; returns it.
    std::shared_ptr<FakeAppOpenAd> Fill() {
        auto ad = std::make_shared<FakeAppOpenAd>();
        auto done = std::move(pending.front());
        pending.erase(pending.begin());
        done(ad, {});
        return ad;
    }
    void Fail(const std::string& error) {
        auto done = std::move(pending.front());
        pending.erase(pending.begin());
        done(nullptr, error);
    }

    int initializations = 0;
    std::vector<LoadDone> pending;
    std::function<void(bool)> appState;
};

class FakeUserConsent final : public services::UserConsent {
public:
    void RequestConsentInfoUpdate(Done done) override { update = std::move(done); }
    void LoadAndShowConsentFormIfRequired(Done done) override { form = std::move(done); }
    bool CanRequestAds() override { return canRequest; }
    bool Refused() override { return refused; }
    Done update, form;
    bool canRequest = true, refused = false;
};

// The HUD as the ad controller sees it: the spinner's last state and the pause presses.
class SpyHud final : public InternalUIController {
public:
    void ShowHideLoad(bool isShow) override {
        spinner = isShow;
        ++spinnerCalls;
    }
    bool spinner = false;
    int spinnerCalls = 0;
};

class AdsTest : public ::testing::Test {
public:
    static inline const engine::DateTime kStart = engine::DateTime::FromParts(2027, 1, 5, 9, 0, 0);

protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "marimbola-ads-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        fs::create_directories(root / "content");
        fs::create_directories(root / "data");
        engine::Runtime::Get().Reset();
        engine::Settings::Open((root / "data" / "settings.db").string());
        WriteServices();
        Relaunch();
    }
    void TearDown() override {
        engine::Runtime::Get().Reset();
        engine::Settings::Close();
        engine::Application::SetPaths({}, {}, {});
        services::ServiceConfig::Reload();
        fs::remove_all(root);
    }

    void WriteServices(const Json& extra = Json::object()) {
        Json config = {{"ads.unit.appOpen", "app-pub-1/0000000001"},
                       {"ads.unit.appOpenNative", "00000000000000a0"},
                       {"ads.unit.banner", "00000000000000b0"},
                       {"ads.unit.inter", "00000000000000c0"},
                       {"ads.unit.rewarded", "00000000000000d0"}};
        for (int i = 0; i < 10; ++i) config["ads.unit.native" + std::to_string(i)] = Native(i);
        for (const auto& [k, v] : extra.items()) config[k] = v;
        std::ofstream(root / "content" / "services.json") << config.dump();
        services::ServiceConfig::Reload();
    }
    static std::string Native(int i) { return "00000000000000e" + std::to_string(i); }

    // A fresh process on the same folders: fakes installed, the player state and a HUD in place.
    void Relaunch() {
        engine::Runtime::Get().Reset();
        engine::Application::SetPaths((root / "data").string(), (root / "cache").string(), (root / "content").string());
        services::ServiceConfig::Reload();
        engine::Clock::SetVirtual(kStart);
        engine::Random::Seed(3);
        auto m = std::make_unique<FakeMediation>();
        mediation = m.get();
        services::Mediation::Use(std::move(m));
        auto p = std::make_unique<FakeNativePlugin>();
        plugin = p.get();
        services::NativeAdPlugin::Use(std::move(p));
        auto n = std::make_unique<FakeAppOpenNetwork>();
        network = n.get();
        services::AppOpenNetwork::Use(std::move(n));
        auto c = std::make_unique<FakeUserConsent>();
        consent = c.get();
        services::UserConsent::Use(std::move(c));
        bd_const::MaxInterRevenueScale = bd_const::MaxRVRevenueScale = 1.0f;

        engine::GameObject::Create("GameCacheData").AddComponent<GameCacheData>();
        auto& uiRoot = engine::GameObject::Create("UIRoot").AddComponent<InternalUIRootUIPanel>();
        hud = &engine::GameObject::Create("HUD").AddComponent<SpyHud>();
        uiRoot.internalUIController = hud;
        controller =
            &engine::GameObject::Create("AdvertisingVideoController").AddComponent<AdvertisingVideoController>();
    }

    // The manager started, consent given and both SDKs up; every unit has asked for its first ad.
    ADs& Started() {
        ADs& ads = ADs::Instance();
        ads.Init();
        if (consent->update) consent->update(std::nullopt);
        if (consent->form) consent->form(std::nullopt);
        mediation->Start();
        return ads;
    }

    static void Frame() { engine::Runtime::Get().Frame(1.0 / 60.0); }
    static void Frames(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60.0) Frame();
    }

    // Runs `call` on a thread of its own, as the plugin does, and lets the hand-over happen.
    static void FromPluginThread(const std::function<void()>& call) {
        std::thread(call).join();
        Frame();
    }
    static std::string Payload(double revenue, const std::string& network = "TestNetwork") {
        return Json{{"network", network}, {"revenue", revenue}, {"precision", "exact"}}.dump();
    }
    void NativeLoaded(int i, double revenue, const std::string& network = "TestNetwork") {
        FakeNativeObject* object = plugin->objects.at(Native(i));
        object->loaded = true;
        object->shown = false;
        FromPluginThread(
            [object, payload = Payload(revenue, network)] { object->callback->onNativeAdLoaded(payload); });
    }

    std::vector<Json> Events(const std::string& event) const {
        std::vector<Json> out;
        std::ifstream in(services::Reports::Path());
        std::string line;
        while (std::getline(in, line)) {
            Json j = Json::parse(line);
            if (j["event"] == event) out.push_back(std::move(j));
        }
        return out;
    }

    fs::path root;
    FakeMediation* mediation = nullptr;
    FakeNativePlugin* plugin = nullptr;
    FakeAppOpenNetwork* network = nullptr;
    FakeUserConsent* consent = nullptr;
    SpyHud* hud = nullptr;
    AdvertisingVideoController* controller = nullptr;
};

}  // namespace adtest
