/*
 * Builds the ad agents, hands them to the bidding processors and starts them when their SDK
 * answers. Init runs in a fixed order: agents exist before the processors, and the processors
 * before the lists that join them. From there two paths run on callbacks: the consent answer leads
 * through InitAdmob to the app-open agent, and the mediation answer leads to the other agents and
 * the region poll. Each SDK callback holds a reference to this object's lifetime and does nothing
 * once that has ended.
 */
#include "game/ads/ADs.h"

#include <cmath>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/store/Settings.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/core/LogManager.h"
#include "game/core/TimerManager.h"
#include "services/ServiceConfig.h"
#include "services/ads/AppOpenNetwork.h"
#include "services/ads/Mediation.h"
#include "services/ads/UserConsent.h"

namespace {

// The first-launch stamp; the only value the ad code saves explicitly.
constexpr const char* kFirstLaunchKey = "First_Launch_Time_For_Ad";
constexpr const char* kFirstLaunchPattern = "yyyy-MM-dd HH:mm:ss";
constexpr const char* kRegionReportedKey = "Has_Max_Region_Back";

// Looks up one unit id by its short name: "banner" reads the key "ads.unit.banner".
std::string Unit(const std::string& name) { return services::ServiceConfig::Get("ads.unit." + name); }

// A stamp that does not read as a time counts as none.
std::optional<engine::DateTime> FirstLaunch() {
    if (!engine::Settings::HasKey(kFirstLaunchKey)) return std::nullopt;
    return engine::DateTime::Parse(engine::Settings::GetString(kFirstLaunchKey), kFirstLaunchPattern);
}

}  // namespace

// Compares whole words, case included, after trimming spaces. With "BANNER, NATIVE" the first word
// ends at the comma at 6, the second is cut from 7 and loses its leading space, and start then
// becomes 15, past the size of 14, which ends the loop.
bool ADs::FormatOff(ADFromat format) {
    const std::string off = services::ServiceConfig::Get("ads.off");
    const std::string name = ToString(format);
    size_t start = 0;
    while (start <= off.size()) {
        size_t end = off.find(',', start);
        if (end == std::string::npos) end = off.size();
        std::string word = off.substr(start, end - start);
        // A word of blanks only is emptied here; the next line then erases from 0, since npos + 1
        // wraps round to 0.
        word.erase(0, word.find_first_not_of(' '));
        word.erase(word.find_last_not_of(' ') + 1);
        if (word == name) return true;
        start = end + 1;
    }
    return false;
}

void ADs::Init() {
    // A second run would append another set of natives and replace agents that the processors
    // still point to.
    if (initialized_) return;
    initialized_ = true;
    CheckFirstLaunch();
    CreateAdmobAgents();
    CreateMaxAgents();
    CreateBiddingProcessors();
    InitBiddingProcessors();
    InitUMP();
    InitMax();
}

// Writes a stamp when there is none or the kept one cannot be parsed; a readable stamp is never
// moved. TryReportMaxRegionBack measures from it.
void ADs::CheckFirstLaunch() {
    if (FirstLaunch()) return;
    engine::Settings::SetString(kFirstLaunchKey, engine::Clock::Now().Format(kFirstLaunchPattern));
    engine::Settings::Save();
}

void ADs::CreateAdmobAgents() {
    AdmobAppOpen = std::make_unique<AdmobAppOpenAgent>();
    AdmobAppOpen->UnitId = Unit("appOpen");
}

void ADs::CreateMaxAgents() {
    MaxAppOpenNative = std::make_unique<MaxNativeAgent>();
    MaxAppOpenNative->UnitId = Unit("appOpenNative");
    // The banner object exists since construction and may already be in use, so it only gets its
    // unit id here; making a new one would lose whatever state was set on it.
    MaxBanner->UnitId = Unit("banner");
    MaxInter = std::make_unique<MaxInterAgent>();
    MaxInter->UnitId = Unit("inter");
    MaxRv = std::make_unique<MaxRVAgent>();
    MaxRv->UnitId = Unit("rewarded");
    // The names run from "native0" to "native9", so each needs its own "ads.unit.native" entry.
    for (int i = 0; i < kGeneralNativeUnits; ++i) {
        auto& native = MaxNatives.emplace_back(std::make_unique<MaxNativeAgent>());
        native->UnitId = Unit("native" + std::to_string(i));
    }
}

void ADs::CreateBiddingProcessors() {
    AppOpenBidding = std::make_unique<AppOpenBiddingProcessor>();
    InterBidding = std::make_unique<InterBiddingProcessor>();
    RVBidding = std::make_unique<RVBiddingProcessor>();
}

// The processors get plain pointers while this class keeps ownership, so an agent must not be
// replaced after this step.
void ADs::InitBiddingProcessors() {
    // This agent has to be added first: AppOpenBiddingProcessor::Show looks for it at the front of
    // its list.
    AppOpenBidding->AddAgent(AdmobAppOpen.get());
    AppOpenBidding->AddAgent(MaxAppOpenNative.get());
    InterBidding->AddAgent(MaxInter.get());
    RVBidding->AddAgent(MaxRv.get());
    // The general natives are shared: the same ten objects bid in all four processors, so one
    // shown for one placement is not there for another at that moment.
    for (const auto& native : MaxNatives) {
        AppOpenBidding->AddAgent(native.get());
        InterBidding->AddAgent(native.get());
        RVBidding->AddAgent(native.get());
        NativeBidding->AddAgent(native.get());
    }
}

// Asks for the consent state, then shows the form if one is required. An error in either step is
// logged and goes straight to InitAdmob, so a failed consent service does not hold up the app-open
// ads.
void ADs::InitUMP() {
    const engine::Ref<const engine::Lifetime> alive(this);
    auto& consent = services::UserConsent::Get();
    consent.RequestConsentInfoUpdate([this, alive](const std::optional<std::string>& error) {
        if (!alive) return;
        if (error) {
            LogManager::LogWarning(*error);
            InitAdmob();
            return;
        }
        services::UserConsent::Get().LoadAndShowConsentFormIfRequired(
            [this, alive](const std::optional<std::string>& formError) {
                if (!alive) return;
                if (formError) {
                    LogManager::LogWarning(*formError);
                    InitAdmob();
                    return;
                }
                auto& answer = services::UserConsent::Get();
                // The mediation service hears a refusal too, so that no later rule takes it for consent.
                if (answer.Refused()) services::Mediation::Get().SetHasUserConsent(false);
                // Without permission to request ads the app-open network is not started in this
                // session, and its agent never loads.
                if (!answer.CanRequestAds()) return;
                services::AppOpenNetwork::Get().Initialize([this, alive](const std::vector<services::AdapterStatus>&) {
                    if (alive) InitAdmob();
                });
            });
    });
}

// Reached after a consent error as well as after a completed form. The adapter states are only
// logged; the agent starts even if some adapter is not ready.
void ADs::InitAdmob() {
    LogManager::Log("Admob InitAdmob");
    const engine::Ref<const engine::Lifetime> alive(this);
    services::AppOpenNetwork::Get().Initialize([this, alive](const std::vector<services::AdapterStatus>& adapters) {
        if (!alive) return;
        for (const auto& adapter : adapters) {
            LogManager::Log("Admob Adapter: " + adapter.name + (adapter.ready ? " is initialized." : " is not ready."));
        }
        InitAdmobAgents();
    });
}

void ADs::InitAdmobAgents() { InitAgent(AdmobAppOpen.get()); }

void ADs::InitMax() {
    auto& mediation = services::Mediation::Get();
    const engine::Ref<const engine::Lifetime> alive(this);
    // The listener is registered before Initialize, so an answer that comes at once is not missed.
    mediation.OnInitialized([this, alive] {
        if (alive) OnMaxInitialized();
    });
    mediation.Initialize();
    mediation.SetVerboseLogging(false);
    mediation.SetCreativeDebuggerEnabled(false);
    // Read now: before the service knows the country this is empty and nothing is set.
    if (mediation.CountryCode() == "BR" && !services::UserConsent::Get().Refused()) mediation.SetHasUserConsent(true);
}

void ADs::OnMaxInitialized() {
    engine::log::Info("Pelko mediation SDK initialized");
    // Once the region has been reported the key exists, and later launches start no poll.
    if (!engine::Settings::HasKey(kRegionReportedKey)) {
        CacheReprotTimerId = TimerManager::Instance().Interval(
            kRegionPollSeconds, [this] { TryReportMaxRegionBack(); }, this);
    }
    InitMaxAgents();
}

void ADs::InitMaxAgents() {
    InitAgent(MaxAppOpenNative.get());
    InitAgent(MaxBanner.get());
    InitAgent(MaxInter.get());
    InitAgent(MaxRv.get());
    for (const auto& native : MaxNatives) InitAgent(native.get());
}

// A switched-off agent stays in the processors' lists but is never initialised, so it does not
// load from here.
void ADs::InitAgent(BaseADAgent* agent) {
    if (agent && !FormatOff(agent->Format)) agent->Init();
}

// Runs on every poll tick until the service knows the country, then reports it once with the whole
// seconds since the first launch: 7.9 seconds counts as 7, and a missing or unreadable stamp as 0.
void ADs::TryReportMaxRegionBack() {
    const std::string country = services::Mediation::Get().CountryCode();
    if (country.empty() || engine::Settings::HasKey(kRegionReportedKey)) return;
    const auto first = FirstLaunch();
    const int duration = first ? static_cast<int>(std::trunc(engine::Clock::Now().SecondsSince(*first))) : 0;
    AnalyticsUtility::Track_Max_Region_Back(country, duration);
    // The key marks the report as done for later launches; stopping the timer ends the poll in
    // this one.
    engine::Settings::SetInt(kRegionReportedKey, 1);
    TimerManager::Instance().Stop(CacheReprotTimerId);
}
