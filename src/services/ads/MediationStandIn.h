#pragma once
// The local stand-in of the mediation service: placeholder banner, interstitial and rewarded ads
// on the stand-ins' clock. It starts only with a key under "ads.mediationKey" in services.json.

#include <map>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "services/ads/Mediation.h"

namespace services {

class MediationStandIn final : public Mediation, public engine::Lifetime {
public:
    // A banner is replaced this often while it is up, in seconds.
    static constexpr float kBannerRefreshSeconds = 30.0f;
    // How long the service takes to start.
    static constexpr float kStartSeconds = 0.3f;

    void OnInitialized(std::function<void()> handler) override { initialized_ = std::move(handler); }
    void Initialize() override;
    bool IsInitialized() override { return started_; }
    void SetVerboseLogging(bool) override {}
    void SetCreativeDebuggerEnabled(bool) override {}
    void SetHasUserConsent(bool consent) override;
    std::string CountryCode() override { return started_ ? country_ : std::string(); }

    void SetBannerCallbacks(BannerCallbacks callbacks) override { banner_ = std::move(callbacks); }
    void CreateBanner(const std::string& unitId) override;
    void SetBannerPlacement(const std::string&, const std::string&) override {}
    void SetBannerBackgroundColor(const std::string&, engine::Color) override {}
    void StartBannerAutoRefresh(const std::string& unitId) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;

    void SetInterstitialCallbacks(InterstitialCallbacks callbacks) override { inter_ = std::move(callbacks); }
    void LoadInterstitial(const std::string& unitId) override { Load(unitId, "INTER"); }
    bool IsInterstitialReady(const std::string& unitId) override { return IsReady(unitId); }
    void ShowInterstitial(const std::string& unitId) override;

    void SetRewardedCallbacks(RewardedCallbacks callbacks) override { rewarded_ = std::move(callbacks); }
    void LoadRewardedAd(const std::string& unitId) override { Load(unitId, "REWARDED"); }
    bool IsRewardedAdReady(const std::string& unitId) override { return IsReady(unitId); }
    void ShowRewardedAd(const std::string& unitId) override;

    void ShowMediationDebugger() override;

    // What the player last answered, as the service was told; none before.
    std::optional<bool> consent() const { return consent_; }

private:
    enum class State { None, Loading, Ready, Showing, Failed };
    struct Unit {
        std::string format;
        State state = State::None;
        MediationAdInfo info;
        std::string error;
        bool bannerShown = false;
        bool refreshing = false;
    };

    void Load(const std::string& unitId, const char* format);
    bool IsReady(const std::string& unitId);
    // The full-screen show shared by interstitials and rewarded ads.
    struct ShowHandlers {
        AdHandler displayed, hidden, revenuePaid, rewardReceived;
        ErrorHandler displayFailed;
    };
    void ShowFullScreen(const std::string& unitId, const char* kind, bool rewarded, const ShowHandlers& handlers);
    void RefreshBanner(const std::string& unitId);
    void DrawBanner();
    MediationAdInfo NewAd() const;

    std::function<void()> initialized_;
    bool starting_ = false, started_ = false;
    std::string country_;
    std::optional<bool> consent_;
    BannerCallbacks banner_;
    InterstitialCallbacks inter_;
    RewardedCallbacks rewarded_;
    std::map<std::string, Unit> units_;
};

}  // namespace services
