#pragma once
// The social network's app events: initialised once per launch, then events with a value to sum
// and parameters.
//
// The stand-in writes each call as a line of events.jsonl under "social"; an event's value to sum
// is its property "valueToSum".

#include <memory>
#include <optional>
#include <string_view>

#include "services/Reports.h"

namespace services {

class SocialAppEvents {
public:
    virtual ~SocialAppEvents() = default;
    virtual void Init() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const Properties& parameters) = 0;

    // The one in use; the stand-in unless another was installed. A runtime reset brings a fresh stand-in.
    static SocialAppEvents& Get();
    static void Use(std::unique_ptr<SocialAppEvents> implementation);
};

class SocialAppEventsStandIn final : public SocialAppEvents {
public:
    void Init() override;
    bool IsInitialized() const override { return initialized_; }
    // Events before Init are dropped, as the network's SDK drops them.
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const Properties& parameters) override;

private:
    bool initialized_ = false;
};

}  // namespace services
