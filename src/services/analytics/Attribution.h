#pragma once
// The attribution service: install attribution, milestone events, ad revenue and the uninstall
// token.
//
// The stand-in writes each call as a line of events.jsonl under "attribution" (an event under its
// own name) and, once started, answers the conversion-data listener in the next frame.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/Reports.h"

namespace services {

// How the service answers about this install and the links that opened the app; each gets the
// service's JSON text.
class AttributionListener {
public:
    virtual ~AttributionListener() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

// One paid ad impression.
struct AttributionAdRevenue {
    std::string monetizationNetwork;
    int mediationNetwork = 0;  // the service's number for the mediation that served it
    std::string currency;
    double revenue = 0;
    Properties extra;
};

class Attribution {
public:
    // The service's numbers for the two mediations the game uses.
    static constexpr int kAppOpenNetwork = 1;
    static constexpr int kMediationNetwork = 3;

    virtual ~Attribution() = default;
    virtual void SetIsDebug(bool debug) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    // The keys are configuration; `listener` may be null, and must outlive its registration.
    virtual void Init(const std::string& devKey, const std::string& appId, AttributionListener* listener) = 0;
    // Forgets the listener if it is this one, as its owner goes.
    virtual void RemoveListener(const AttributionListener* listener) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(std::string_view name, const Properties& values = {}) = 0;
    virtual void LogAdRevenue(const AttributionAdRevenue& revenue) = 0;
    virtual void UpdateServerUninstallToken(const std::string& token) = 0;
    // The service's own debug log.
    virtual void Log(std::string_view tag, std::string_view text) = 0;

    // The members of a JSON object as texts (a string as it is, anything else as JSON); empty for
    // text that is not a JSON object.
    static std::map<std::string, std::string> ParseConversionData(std::string_view text);

    // The one in use; the stand-in unless another was installed. A runtime reset brings a fresh stand-in.
    static Attribution& Get();
    static void Use(std::unique_ptr<Attribution> implementation);
};

class AttributionStandIn final : public Attribution {
public:
    void SetIsDebug(bool debug) override { debug_ = debug; }
    void SetCustomerUserId(const std::string& id) override;
    void Init(const std::string& devKey, const std::string& appId, AttributionListener* listener) override;
    void RemoveListener(const AttributionListener* listener) override;
    void Start() override;
    void SendEvent(std::string_view name, const Properties& values = {}) override;
    void LogAdRevenue(const AttributionAdRevenue& revenue) override;
    void UpdateServerUninstallToken(const std::string& token) override;
    void Log(std::string_view tag, std::string_view text) override;

    // What the listener is told after Start: the conversion data, or with none a failure.
    void SetConversionData(std::optional<std::string> data) { conversionData_ = std::move(data); }

private:
    struct Listening {
        AttributionListener* listener = nullptr;
    };
    // Shared with the answer posted for the next frame, which finds it gone if the stand-in is.
    std::shared_ptr<Listening> listening_ = std::make_shared<Listening>();
    bool debug_ = false;
    std::optional<std::string> conversionData_ = std::string(R"({"af_status":"Organic","is_first_launch":true})");
};

}  // namespace services
