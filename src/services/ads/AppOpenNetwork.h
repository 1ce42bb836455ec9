#pragma once
// The app-open ad network: its start-up with the state of its adapters, app-open ads, and the
// app's foreground and background notifications. Callbacks come on the main thread.
//
// The stand-in serves placeholder app-open ads (AdStandIns.h) and needs an app id under
// "ads.appOpenAppId" in services.json.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace services {

enum class AdValuePrecision { Unknown, Estimated, PublisherProvided, Precise };

struct AdapterStatus {
    std::string name;
    bool ready = false;
};

// Who answered an ad request.
struct AdResponseInfo {
    std::string mediationAdapterClassName;
    std::string text;  // the whole answer, for a log line
};

// One loaded app-open ad.
class AppOpenAd {
public:
    struct Handlers {
        // The value in millionths of the currency.
        std::function<void(std::int64_t valueMicros, const std::string& currencyCode, AdValuePrecision precision)> paid;
        std::function<void()> closed;
        std::function<void(const std::string& error)> failedToShow;
    };

    virtual ~AppOpenAd() = default;
    virtual bool CanShowAd() = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
    virtual std::optional<AdResponseInfo> GetResponseInfo() = 0;
    virtual void SetHandlers(Handlers handlers) = 0;
};

class AppOpenNetwork {
public:
    using LoadDone = std::function<void(std::shared_ptr<AppOpenAd> ad, const std::string& error)>;

    virtual ~AppOpenNetwork() = default;
    virtual void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) = 0;
    // Either an ad or, without one, the reason.
    virtual void LoadAppOpenAd(const std::string& unitId, LoadDone done) = 0;
    // Called with true when the app comes to the foreground and false when it goes to the background.
    virtual void OnAppStateChanged(std::function<void(bool foreground)> handler) = 0;

    // The one in use; the stand-in unless another was installed. A runtime reset brings a fresh stand-in.
    static AppOpenNetwork& Get();
    static void Use(std::unique_ptr<AppOpenNetwork> implementation);
};

}  // namespace services
