#pragma once
// The product-analytics service: events, the super properties it attaches to each of them, the
// user profile, and the sharing of its user id with the attribution service.
//
// The stand-in writes each call as a line of events.jsonl under "analytics": an event under its
// own name with its properties followed by the super properties it does not set itself, and the
// profile calls as "user_set", "user_set_once" and "user_add".

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/Reports.h"

namespace services {

using PropertyMap = std::map<std::string, Value, std::less<>>;

// Super properties that the service reads again for every event it records.
class DynamicSuperPropertiesProvider {
public:
    virtual ~DynamicSuperPropertiesProvider() = default;
    virtual const PropertyMap& GetDynamicSuperProperties() = 0;
};

struct ProductAnalyticsConfig {
    std::string appId;      // 32 lower-case hexadecimal digits
    std::string serverUrl;  // the collector
    bool debugMode = false;
    std::string timeZone;  // empty: the device's own zone
};

// What the service learns about the device by itself.
struct PresetProperties {
    std::string deviceModel;
    std::string osVersion;
};

enum class SharingPartner { Attribution };

class ProductAnalytics {
public:
    // The automatic events, as bits of the mask EnableAutoTrack takes.
    static constexpr int kAppStart = 1;
    static constexpr int kAppEnd = 2;
    static constexpr int kAppCrash = 16;
    static constexpr int kAppInstall = 32;
    static constexpr int kSceneLoaded = 64;
    static constexpr int kSceneUnloaded = 128;
    static constexpr int kAllAutoEvents = kAppStart | kAppEnd | kAppCrash | kAppInstall | kSceneLoaded | kSceneUnloaded;

    virtual ~ProductAnalytics() = default;
    virtual void Init(const ProductAnalyticsConfig& config) = 0;
    virtual void EnableThirdPartySharing(SharingPartner partner) = 0;
    // The id under which this installation's events are recorded.
    virtual std::string DistinctId() = 0;
    virtual void EnableAutoTrack(int events) = 0;
    // The provider is read at every later event; it must outlive its registration.
    virtual void SetDynamicSuperProperties(DynamicSuperPropertiesProvider* provider) = 0;
    virtual void Track(std::string_view event, const Properties& properties) = 0;
    // Sends what is queued at once instead of on the service's own schedule.
    virtual void Flush() = 0;
    virtual void UserSet(const Properties& properties) = 0;
    virtual void UserSetOnce(const Properties& properties) = 0;
    virtual void UserAdd(const Properties& properties) = 0;
    // None when the service has not gathered them.
    virtual std::optional<PresetProperties> GetPresetProperties() = 0;

    // The one in use; the stand-in unless another was installed. A runtime reset brings a fresh stand-in.
    static ProductAnalytics& Get();
    static void Use(std::unique_ptr<ProductAnalytics> implementation);
};

class ProductAnalyticsStandIn final : public ProductAnalytics {
public:
    void Init(const ProductAnalyticsConfig& config) override;
    void EnableThirdPartySharing(SharingPartner partner) override;
    // Kept in the data folder, so that it lasts from one launch to the next.
    std::string DistinctId() override;
    void EnableAutoTrack(int events) override;
    void SetDynamicSuperProperties(DynamicSuperPropertiesProvider* provider) override;
    void Track(std::string_view event, const Properties& properties) override;
    void Flush() override;
    void UserSet(const Properties& properties) override;
    void UserSetOnce(const Properties& properties) override;
    void UserAdd(const Properties& properties) override;
    std::optional<PresetProperties> GetPresetProperties() override { return preset_; }

    void SetPresetProperties(std::optional<PresetProperties> preset) { preset_ = std::move(preset); }

private:
    DynamicSuperPropertiesProvider* provider_ = nullptr;
    std::string distinctId_;
    std::optional<PresetProperties> preset_ = PresetProperties{"desktop", "linux"};
};

}  // namespace services
