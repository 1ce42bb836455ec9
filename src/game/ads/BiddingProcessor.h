#pragma once
// Chooses the ready ad expected to pay most among its agents.
//
// Incomplete: the ad mediation issue fills in the agents and the choice.

class BiddingProcessor {
public:
    virtual ~BiddingProcessor() = default;
    // Resets every agent's retry count and loads at once those waiting for a retry.
    virtual void RestRetryAttemptAndLoad() {}
    virtual bool CanShow() const { return false; }
};
