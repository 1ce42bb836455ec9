#pragma once
// Chooses, for one kind of placement, which of its ready ads to show: the one expected to pay
// most. An agent is a candidate when it can show and its revenue is not exactly 0; the list order
// breaks ties. Every choice also yields a short result type, `ctype`, for analytics.

#include <string>
#include <vector>

#include "engine/core/Ref.h"

class BaseADAgent;

// A lifetime, so that its timers end with it.
class BiddingProcessor : public engine::Lifetime {
public:
    BiddingProcessor() = default;
    BiddingProcessor(const BiddingProcessor&) = delete;
    BiddingProcessor& operator=(const BiddingProcessor&) = delete;
    ~BiddingProcessor() override = default;

    // Appends the agent unless the list already holds it.
    void AddAgent(BaseADAgent* agent);
    // Some agent can show, and no full-screen ad is starting or on screen.
    virtual bool CanShow();
    // The winner or none; `ctype` is "PriceSuc" when there is none.
    virtual BaseADAgent* GetBiddingWiner(std::string& ctype);
    // Resets every agent's back-off and loads at once those waiting for a retry.
    virtual void RestRetryAttemptAndLoad();
    // The ready agents as "unit:revenue" joined by "|"; empty when none is ready.
    std::string GetDetail();

    std::vector<BaseADAgent*> Agents;

protected:
    std::vector<BaseADAgent*> Candidates();
    // Every agent's diagnostic text, joined by ", \n".
    std::string Diagnostics();
    static std::string Diagnostics(const std::vector<BaseADAgent*>& agents);
    void LogChoice(const char* heading, const std::string& diagnostics, BaseADAgent* winner);
    // The ready agents with revenue 0 served by Meta whose unit has never shown a Meta ad.
    std::vector<BaseADAgent*> UnshownMeta();
    // The choice by revenue, with `own`'s revenue scaled by `scale`: "Only" for a single
    // candidate, "PriceSucDiscountNative" when the scaling changed the winner's format.
    BaseADAgent* ScaledWinner(std::string& ctype, const BaseADAgent* own, float scale);
    // The native candidate with the highest revenue, or none.
    BaseADAgent* BestNative();
};
