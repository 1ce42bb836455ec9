#pragma once
// The ad manager: stamps the first launch, makes every agent and the four bidding processors, runs
// the consent step and starts the app-open network, starts the mediation service, and starts the
// agents once their SDK is ready. Unit ids come from services.json ("ads.unit.*"), and
// "ads.off" lists formats that stay switched off ("BANNER,NATIVE").

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ads/ADFromat.h"
#include "game/ads/AdmobAppOpenAgent.h"
#include "game/ads/AppOpenBiddingProcessor.h"
#include "game/ads/InterBiddingProcessor.h"
#include "game/ads/MaxBannerAgent.h"
#include "game/ads/MaxInterAgent.h"
#include "game/ads/MaxNativeAgent.h"
#include "game/ads/MaxRVAgent.h"
#include "game/ads/NativeBiddingProcessor.h"
#include "game/ads/RVBiddingProcessor.h"
#include "game/core/Singleton.h"

// A lifetime, so that its timers and SDK answers end with it.
class ADs : public Singleton<ADs>, public engine::Lifetime {
public:
    static constexpr int kGeneralNativeUnits = 10;
    // How often the region poll asks for the detected country, in seconds of game time.
    static constexpr float kRegionPollSeconds = 1.0f;

    // The start-up sequence; once. The consent step and both SDKs finish on their own later.
    void Init();

    void CheckFirstLaunch();
    void CreateAdmobAgents();
    void CreateMaxAgents();
    void CreateBiddingProcessors();
    void InitBiddingProcessors();
    void InitUMP();
    void InitMax();
    void InitAdmob();
    void InitAdmobAgents();
    void InitMaxAgents();
    void TryReportMaxRegionBack();

    // The format is switched off in services.json: its agents never start.
    static bool FormatOff(ADFromat format);

    std::unique_ptr<AppOpenBiddingProcessor> AppOpenBidding;
    std::unique_ptr<InterBiddingProcessor> InterBidding;
    std::unique_ptr<RVBiddingProcessor> RVBidding;
    // There from the start, since the idle watcher may reach it before Init.
    std::unique_ptr<NativeBiddingProcessor> NativeBidding = std::make_unique<NativeBiddingProcessor>();
    std::unique_ptr<AdmobAppOpenAgent> AdmobAppOpen;
    std::unique_ptr<MaxNativeAgent> MaxAppOpenNative;
    // There from the start, since the player state may show or hide it before Init.
    std::unique_ptr<MaxBannerAgent> MaxBanner = std::make_unique<MaxBannerAgent>();
    std::unique_ptr<MaxInterAgent> MaxInter;
    std::unique_ptr<MaxRVAgent> MaxRv;
    std::vector<std::unique_ptr<MaxNativeAgent>> MaxNatives;
    int CacheReprotTimerId = 0;

private:
    void InitAgent(BaseADAgent* agent);
    void OnMaxInitialized();
    bool initialized_ = false;
};
