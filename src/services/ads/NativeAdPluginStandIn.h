#pragma once
// The local stand-in of the native-ad plugin. Ads and their shows are timed on the main thread by
// the stand-ins' clock; each callback is then made on the plugin's own thread, and the main
// thread waits at the end of that late-update phase until the thread has made them. So the game
// receives them at the next frame's hand-over however the threads are scheduled.

#include <memory>
#include <string>
#include <thread>

#include "engine/core/Ref.h"
#include "services/ads/NativeAdPlugin.h"

namespace services {

namespace standin {
class PluginThread;
}

class NativeAdPluginStandIn final : public NativeAdPlugin, public engine::Lifetime {
public:
    // A loaded ad that is not shown expires after this long.
    static constexpr float kExpirySeconds = 3600.0f;

    NativeAdPluginStandIn();
    ~NativeAdPluginStandIn() override;

    std::unique_ptr<NativeAdObject> Create(std::string_view className, const std::string& unitId,
                                           const DeviceObject& activity,
                                           std::shared_ptr<NativeAdCallback> callback) override;

    // The thread the callbacks are made on.
    std::thread::id CallbackThread() const;

private:
    std::shared_ptr<standin::PluginThread> thread_;
};

}  // namespace services
