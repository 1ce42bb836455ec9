#include "services/analytics/Attribution.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "services/analytics/LaterCalls.h"

namespace services {

namespace {

constexpr std::string_view kService = "attribution";

// Values nested deeper than any real one are dropped as they are read: writing one out again
// recurses once a level and would run out of stack.
constexpr int kDeepest = 64;
bool Shallow(int depth, nlohmann::json::parse_event_t, nlohmann::json&) { return depth <= kDeepest; }

std::unique_ptr<Attribution>& Current() {
    static std::unique_ptr<Attribution> current = [] {
        // Registered once, while `current` is first made; the hook runs at a later reset, when
        // `current` exists, and so may call Current() itself.
        LaterCalls::OnReset([] { Current() = std::make_unique<AttributionStandIn>(); });
        return std::make_unique<AttributionStandIn>();
    }();
    return current;
}

}  // namespace

Attribution& Attribution::Get() { return *Current(); }
// Destroys the former object, so references from an earlier Get() end here. Null must not be
// passed, as Get() dereferences it.
void Attribution::Use(std::unique_ptr<Attribution> implementation) { Current() = std::move(implementation); }

std::map<std::string, std::string> Attribution::ParseConversionData(std::string_view text) {
    std::map<std::string, std::string> out;
    // With exceptions off, malformed text gives a discarded value, which is no object, so the
    // result is an empty map.
    const auto json = nlohmann::json::parse(text, Shallow, false);
    if (!json.is_object()) return out;
    for (const auto& [key, value] : json.items()) {
        // {"a":"x","b":true,"c":null} becomes the texts x, true and null; only a string loses its
        // quotes.
        out[key] = value.is_string() ? value.get<std::string>()
                                     : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return out;
}

void AttributionStandIn::SetCustomerUserId(const std::string& id) {
    Reports::Append(kService, "set_customer_user_id", {{"id", id}});
}

void AttributionStandIn::Init(const std::string& devKey, const std::string& appId, AttributionListener* listener) {
    listening_->listener = listener;
    // The keys are configuration: only whether they are there is reported.
    Reports::Append(kService, "init",
                    {{"configured", !devKey.empty() && !appId.empty()},
                     {"debug", debug_},
                     {"conversionListener", listener != nullptr}});
}

void AttributionStandIn::RemoveListener(const AttributionListener* listener) {
    // Compared first, so that an owner going late does not remove a listener registered after its
    // own.
    if (listening_->listener == listener) listening_->listener = nullptr;
}

void AttributionStandIn::Start() {
    Reports::Append(kService, "start");
    // The data is copied now and the listener read later: SetConversionData() after Start() does
    // not change this answer, while an Init() before delivery changes who gets it.
    LaterCalls::Post([weak = std::weak_ptr<Listening>(listening_), data = conversionData_] {
        const auto listening = weak.lock();
        if (!listening || !listening->listener) return;
        if (data) {
            listening->listener->onConversionDataSuccess(*data);
        } else {
            listening->listener->onConversionDataFail("no conversion data");
        }
    });
}

void AttributionStandIn::SendEvent(std::string_view name, const Properties& values) {
    Reports::Append(kService, name, values);
}

void AttributionStandIn::LogAdRevenue(const AttributionAdRevenue& revenue) {
    Properties props{{"monetizationNetwork", revenue.monetizationNetwork},
                     {"mediationNetwork", std::int64_t{revenue.mediationNetwork}},
                     {"currency", revenue.currency},
                     {"revenue", revenue.revenue}};
    // The caller's extra properties follow the four fixed ones.
    props.insert(props.end(), revenue.extra.begin(), revenue.extra.end());
    Reports::Append(kService, "ad_revenue", props);
}

void AttributionStandIn::UpdateServerUninstallToken(const std::string& token) {
    // The token identifies the device to the messaging service: kept out of the reports.
    Reports::Append(kService, "uninstall_token", {{"present", !token.empty()}});
}

void AttributionStandIn::Log(std::string_view tag, std::string_view text) {
    if (debug_) engine::log::Debug("attribution {}: {}", tag, text);
}

}  // namespace services
