#pragma once
// The app-open placements: at launch, once an ad is ready, and on every return to the
// foreground. The app-open network's ad goes first while it has no known revenue.

#include <optional>

#include "game/ads/BiddingProcessor.h"

class AppOpenBiddingProcessor : public BiddingProcessor {
public:
    // How often the launch poll looks for a ready ad, in seconds of game time.
    static constexpr float kPollSeconds = 0.2f;

    // Listens for the app's foreground; after the first-run tutorial, starts the launch poll.
    AppOpenBiddingProcessor();

    bool CanShow() override { return BiddingProcessor::CanShow(); }
    // Shows the chosen ad under the trigger `adsType` ("AdSplashLogin", "AdSplashBack").
    void Show(const std::string& adsType);
    // Polls until an ad is ready and shows it at launch, unless a run has started by then.
    void TryPlayFirstAppOpenAD();
    void OnAppStateChanged(bool foreground);

    std::optional<int> checkTimerId;

private:
    void PollStep();
};
