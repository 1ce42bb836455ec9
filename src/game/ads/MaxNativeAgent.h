#pragma once
// A native ad agent.
//
// Incomplete: the ad mediation issue loads and shows native ads.

class MaxNativeAgent {
public:
    // True while a full-screen native ad is on screen.
    static inline bool showing = false;
};
