#pragma once
// The ad mediation service with its networks: one banner, interstitial and rewarded unit each,
// its start-up with the player's region and consent, and its debugger. Every callback comes on
// the main thread, in a later frame than the call that caused it.
//
// The stand-in serves placeholder ads (AdStandIns.h) and knows the region from services.json's
// "ads.country" once it has started.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace services {

// What the service tells of an ad it loaded or was paid for.
struct MediationAdInfo {
    std::string networkName;
    double revenue = 0;  // USD
    std::string revenuePrecision;
};

class Mediation {
public:
    using AdHandler = std::function<void(const std::string& unitId, const MediationAdInfo& info)>;
    using ErrorHandler = std::function<void(const std::string& unitId, const std::string& message)>;
    using UnitHandler = std::function<void(const std::string& unitId)>;

    struct BannerCallbacks {
        AdHandler loaded;
        ErrorHandler loadFailed;
        AdHandler revenuePaid;
    };
    struct InterstitialCallbacks {
        AdHandler loaded;
        ErrorHandler loadFailed;
        AdHandler displayed;
        AdHandler clicked;
        AdHandler hidden;
        ErrorHandler displayFailed;
        AdHandler revenuePaid;
    };
    struct RewardedCallbacks {
        AdHandler loaded;
        ErrorHandler loadFailed;
        AdHandler displayed;
        AdHandler clicked;
        AdHandler hidden;
        ErrorHandler displayFailed;
        AdHandler rewardReceived;
        AdHandler revenuePaid;
    };

    virtual ~Mediation() = default;

    // Called once the service has started.
    virtual void OnInitialized(std::function<void()> handler) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() = 0;
    virtual void SetVerboseLogging(bool on) = 0;
    virtual void SetCreativeDebuggerEnabled(bool on) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    // The player's country as the service detected it; empty until it knows.
    virtual std::string CountryCode() = 0;

    virtual void SetBannerCallbacks(BannerCallbacks callbacks) = 0;
    // A banner at the bottom centre of the screen.
    virtual void CreateBanner(const std::string& unitId) = 0;
    virtual void SetBannerPlacement(const std::string& unitId, const std::string& placement) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unitId, engine::Color color) = 0;
    // Loads the banner and then a fresh one at the service's refresh interval.
    virtual void StartBannerAutoRefresh(const std::string& unitId) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;

    virtual void SetInterstitialCallbacks(InterstitialCallbacks callbacks) = 0;
    virtual void LoadInterstitial(const std::string& unitId) = 0;
    virtual bool IsInterstitialReady(const std::string& unitId) = 0;
    virtual void ShowInterstitial(const std::string& unitId) = 0;

    virtual void SetRewardedCallbacks(RewardedCallbacks callbacks) = 0;
    virtual void LoadRewardedAd(const std::string& unitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& unitId) = 0;
    virtual void ShowRewardedAd(const std::string& unitId) = 0;

    // A list of the units and their states, over the game.
    virtual void ShowMediationDebugger() = 0;

    // The one in use; the stand-in unless another was installed. A runtime reset brings a fresh stand-in.
    static Mediation& Get();
    static void Use(std::unique_ptr<Mediation> implementation);
};

}  // namespace services
