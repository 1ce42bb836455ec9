#pragma once
// The banner agent of the ad manager.
//
// Incomplete: this issue brings what the player state calls; the ad mediation issue loads and
// shows the banner.

class MaxBannerAgent {
public:
    virtual ~MaxBannerAgent() = default;
    // Shows the banner of the agent's unit and reports it; nothing happens without a loaded banner.
    virtual void Show();
    virtual void Hide();

    int cacheCount = 0;  // banner loads so far
    bool showing = false;
};
