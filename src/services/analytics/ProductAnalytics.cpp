/*
 * Turns analytics calls into report lines and keeps the installation's id on disk. Track merges
 * the caller's properties with those read from the registered provider at that moment. DistinctId
 * remembers its answer in memory, so the file is touched only until an id is known. A runtime
 * reset replaces the instance behind Get, which drops the provider and the remembered id but
 * leaves the file.
 */
#include "services/analytics/ProductAnalytics.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "services/analytics/LaterCalls.h"

namespace services {

namespace {

constexpr std::string_view kService = "analytics";

std::unique_ptr<ProductAnalytics>& Current() {
    // The reset hook is registered inside the initialiser so that it is added once; it replaces
    // whatever Use installed.
    static std::unique_ptr<ProductAnalytics> current = [] {
        LaterCalls::OnReset([] { Current() = std::make_unique<ProductAnalyticsStandIn>(); });
        return std::make_unique<ProductAnalyticsStandIn>();
    }();
    return current;
}

// An empty result means there is no data folder; DistinctId then skips both reading and writing.
std::string IdPath() {
    const std::string& folder = engine::Application::dataPath();
    return folder.empty() ? std::string() : folder + "/analytics-id";
}

// Accepts 1 to 64 characters, hex digits or dashes, so an empty, damaged or overlong file is
// refused. The cast matters because isxdigit is undefined for negative char values.
bool IsId(const std::string& text) {
    return !text.empty() && text.size() <= 64 && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) || c == '-';
    });
}

Properties SuperProperties(DynamicSuperPropertiesProvider* provider) {
    Properties out;
    if (!provider) return out;
    for (const auto& [key, value] : provider->GetDynamicSuperProperties()) out.emplace_back(key, value);
    return out;
}

}  // namespace

ProductAnalytics& ProductAnalytics::Get() { return *Current(); }
void ProductAnalytics::Use(std::unique_ptr<ProductAnalytics> implementation) { Current() = std::move(implementation); }

void ProductAnalyticsStandIn::Init(const ProductAnalyticsConfig& config) {
    // The app id and the collector are configuration: only whether they are there is reported.
    Reports::Append(kService, "init",
                    {{"configured", !config.appId.empty() && !config.serverUrl.empty()},
                     {"mode", config.debugMode ? "debug" : "normal"},
                     {"timeZone", config.timeZone.empty() ? "local" : config.timeZone}});
}

void ProductAnalyticsStandIn::EnableThirdPartySharing(SharingPartner) {
    Reports::Append(kService, "enable_third_party_sharing", {{"partner", "attribution"}});
}

std::string ProductAnalyticsStandIn::DistinctId() {
    if (!distinctId_.empty()) return distinctId_;
    const std::string path = IdPath();
    if (!path.empty()) {
        // A missing file leaves the string empty, which IsId rejects, so that case and a damaged
        // file both fall through to a new id.
        std::ifstream in(path);
        std::string stored;
        std::getline(in, stored);
        if (IsId(stored)) return distinctId_ = stored;
    }
    // The installation's first start names it: unique enough for one device, and the same under a
    // virtual clock, so that a scripted launch is reproduced exactly.
    char id[40];
    // Sixteen zero-padded hex digits: 1000 ms gives 00000000000003e8, which passes IsId when it is
    // read back.
    std::snprintf(id, sizeof id, "%016llx", static_cast<unsigned long long>(engine::Clock::Now().Milliseconds()));
    distinctId_ = id;
    if (!path.empty()) std::ofstream(path, std::ios::trunc) << distinctId_ << '\n';
    return distinctId_;
}

void ProductAnalyticsStandIn::EnableAutoTrack(int events) {
    Reports::Append(kService, "enable_auto_track", {{"events", std::int64_t{events}}});
}

void ProductAnalyticsStandIn::SetDynamicSuperProperties(DynamicSuperPropertiesProvider* provider) {
    // Null is allowed: the registration is then reported without properties, and later events
    // carry only their own.
    provider_ = provider;
    Reports::Append(kService, "register_super_properties", SuperProperties(provider_));
}

void ProductAnalyticsStandIn::Track(std::string_view event, const Properties& properties) {
    // An event's own property wins over a super property of the same key.
    Properties record = properties;
    // With level=3 in the event and level=1, vip=true from the provider, the record is level=3,
    // vip=true.
    for (auto& super : SuperProperties(provider_)) {
        const auto same = [&](const auto& p) { return p.first == super.first; };
        if (std::none_of(properties.begin(), properties.end(), same)) record.push_back(std::move(super));
    }
    Reports::Append(kService, event, record);
}

void ProductAnalyticsStandIn::Flush() { Reports::Append(kService, "flush"); }
void ProductAnalyticsStandIn::UserSet(const Properties& properties) {
    Reports::Append(kService, "user_set", properties);
}
void ProductAnalyticsStandIn::UserSetOnce(const Properties& properties) {
    Reports::Append(kService, "user_set_once", properties);
}
void ProductAnalyticsStandIn::UserAdd(const Properties& properties) {
    Reports::Append(kService, "user_add", properties);
}

}  // namespace services
