#pragma once
// The mobile-analytics service with its messaging: a dependency check that must pass before the
// service is used, events with parameters, and the messaging token.
//
// The stand-in writes each event as a line of events.jsonl under "mobile_analytics" and gives its
// answers (the check's status, the token) in the next frame.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/Reports.h"

namespace services {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther
};
std::string_view DependencyStatusName(DependencyStatus status);

// The service's default app: there once the dependencies are available.
struct MobileAnalyticsApp {
    std::string name;
};

class MobileAnalytics {
public:
    using TokenHandler = std::function<void(const std::string& token)>;

    virtual ~MobileAnalytics() = default;
    // Checks and where it can fixes what the service needs on the device; `done` runs later, on
    // the main thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual std::shared_ptr<MobileAnalyticsApp> DefaultApp() = 0;
    virtual void LogEvent(std::string_view name, const Properties& parameters) = 0;
    // `handler` runs on the main thread for the device's messaging token and for every new one;
    // the number returned ends the subscription.
    virtual int SubscribeTokenReceived(TokenHandler handler) = 0;
    virtual void UnsubscribeTokenReceived(int subscription) = 0;

    // The one in use; the stand-in unless another was installed. A runtime reset brings a fresh stand-in.
    static MobileAnalytics& Get();
    static void Use(std::unique_ptr<MobileAnalytics> implementation);
};

class MobileAnalyticsStandIn final : public MobileAnalytics {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    std::shared_ptr<MobileAnalyticsApp> DefaultApp() override { return app_; }
    void LogEvent(std::string_view name, const Properties& parameters) override;
    int SubscribeTokenReceived(TokenHandler handler) override;
    void UnsubscribeTokenReceived(int subscription) override;

    // What the next dependency check answers.
    void SetDependencyStatus(DependencyStatus status) { status_ = status; }
    // A new token, as the messaging service hands one out; the subscribers hear of it next frame.
    void RefreshToken(std::string token);

private:
    struct Subscribers {
        std::vector<std::pair<int, TokenHandler>> handlers;
        std::string token = "stand-in-messaging-token";
    };
    void Deliver(int subscription);

    std::shared_ptr<MobileAnalyticsApp> app_ = std::make_shared<MobileAnalyticsApp>(MobileAnalyticsApp{"default"});
    std::shared_ptr<Subscribers> subscribers_ = std::make_shared<Subscribers>();
    DependencyStatus status_ = DependencyStatus::Available;
    int nextSubscription_ = 1;
};

}  // namespace services
