#pragma once
// The local stand-in of the app-open ad network: placeholder app-open ads on the stand-ins' clock,
// and the app's foreground and background as the engine reports them.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "services/ads/AppOpenNetwork.h"

namespace engine {
class GameObject;
}

namespace services {

class AppOpenNetworkStandIn final : public AppOpenNetwork, public engine::Lifetime {
public:
    static constexpr float kStartSeconds = 0.2f;

    void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) override;
    void LoadAppOpenAd(const std::string& unitId, LoadDone done) override;
    void OnAppStateChanged(std::function<void(bool foreground)> handler) override;

private:
    void Notify(bool foreground);

    std::vector<std::function<void(bool)>> appState_;
    engine::Ref<engine::GameObject> watcher_;
};

}  // namespace services
