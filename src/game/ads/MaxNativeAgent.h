#pragma once
// One native ad unit, shown full screen by the native-ad plugin in any of four roles: as a rewarded
// video, an interstitial, an app-open ad or a plain native ad for a screen.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/ads/BaseADAgent.h"

class MaxNativeAndroid;

class MaxNativeAgent : public BaseADAgent {
public:
    using Callback = std::function<void()>;

    // The plugin's payload. A member that is missing, or not of its kind, keeps its default.
    struct MaxNativeAdData {
        std::string network;
        double revenue = 0;  // USD
        std::string precision;
        std::string part;
        float distance = 0;

        // None for a text that is not a JSON object.
        static std::optional<MaxNativeAdData> FromJson(const std::string& text);
    };

    // Game time on the scaled clock at which the last native ad closed; 0 until one did.
    static inline float lastNativeCloseTime = 0;
    // A native ad is on screen.
    static inline bool showing = false;

    MaxNativeAgent();
    ~MaxNativeAgent() override;

    std::string AdType() const override { return "ads_native"; }
    double Revenue() override { return cacheAd ? cacheAd->revenue : 0.0; }
    std::string Network() override { return cacheAd ? cacheAd->network : std::string(); }
    void Init() override;
    bool CanShow() override;
    void Load() override;

    std::string Source() const { return cacheAd ? cacheAd->network : std::string(); }
    std::string Precision() const { return cacheAd ? cacheAd->precision : std::string(); }

    // A show that cannot happen ends, in the next frame, through `onDisplayFilail` of a rewarded or
    // interstitial show and through the close callback of a plain native one, so no caller waits.
    void ShowAsRv(const Callback& onDisplay, const Callback& onDisplayFilail, Callback onHide, Callback onRewarded,
                  const std::string& ctype);
    void ShowAsInter(const Callback& onDisplay, const Callback& onDisplayFilail, Callback onHide,
                     const std::string& ctype);
    void ShowAsAppOpen(const std::string& ctype);
    void ShowNative(const std::string& nativeType, Callback closedEvent, const std::string& ctype);

    void OnLoaded(const MaxNativeAdData& ad);
    void OnLoadFail(const std::string& error) { OnADLoadFail(error); }
    void OnStartLoad() { OnADStartLoad(); }

    std::string nativeAdsType;
    std::string nativeCtype;
    std::optional<MaxNativeAdData> cacheAd;
    std::unique_ptr<MaxNativeAndroid> maxNativeAndroid;
    Callback OnRewardHide, OnRewardRewarded, OnInterstitialHide, OnNativeClosed, OnDisplayFilail;

private:
    void ClearShowCallbacks();
    void Show();
    // Whole seconds of game time since the last native close; 0 before the first.
    static int SecondsSinceLastClose();
    void NativeLog(const std::string& text) const;

    void RevenuePaid(const std::string& payload);
    void Loaded(const std::string& payload);
    void LoadFailed(const std::string& error);
    void Clicked(const std::string& payload);
    void Closed(bool byUser);
    void ShowFailed();
    void Expired();
};
