#pragma once
// The one door through which screens ask for ads: a rewarded video that pays out a reward, an
// interstitial between screens, or a native ad on a screen. Every request ends exactly once:
// a rewarded video with its hide (or its failure), an interstitial with its continuation, a native
// ad with its close; the spinner is then off and the game's time scale back at 1. A request made
// while another full-screen ad is starting or on screen finds nothing ready.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ads/RewardADScene.h"

class AdvertisingVideoController : public engine::Component {
public:
    using Callback = std::function<void()>;

    // The newest controller.
    static inline engine::Ref<AdvertisingVideoController> Instance;

    // The analytics context of the next rewarded video: its placement, the videos the offer needs
    // and how many were watched towards it before this one.
    void PlayAdvertisingDataTrack(const std::string& adsType, int adsNumAll, int adsNumNow);
    // `rewards` runs when the reward is earned; `filail` when no video can be shown; `display` when
    // one starts; `hide` when it closes; `displayFilail` when it fails to start. Each may be empty.
    void PlayAdvertising(RewardADScene scene, Callback rewards, Callback filail = nullptr, Callback display = nullptr,
                         Callback hide = nullptr, Callback displayFilail = nullptr);
    // The continuation runs exactly once, whether the ad shows, fails or is missing.
    void PlayInsetScreenAdvertising(InterstitialADScene scene, const std::string& adtype,
                                    Callback insetScreenReward = nullptr);
    // `onClose` runs when the ad closes, or at once when none can be shown.
    void PlayNativeAd(const std::string& adsType, Callback onClose);

    void Track_Ads_Click(const std::string& ad_progress, const std::string& ad_progress_detail);
    void Track_Ads_Suc(const std::string& Ad_format, const std::string& AdFrom, const std::string& ad_unit_name,
                       const std::string& ad_progress_detail, double ad_revenue, const std::string& ctype);
    void Track_Ads_Return(const std::string& ctype);

    void ShowLoad();
    void HideLoad();

    std::string adsType;
    int adsNumAll = 0;
    int adsNumNow = 0;

protected:
    void Awake() override { Instance = this; }
};
