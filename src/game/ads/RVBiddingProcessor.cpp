/*
 * Chooses between the rewarded unit and the native units, then hands the caller's callbacks to the
 * winner through the show method of its kind.
 */
#include "game/ads/RVBiddingProcessor.h"

#include "game/ads/MaxNativeAgent.h"
#include "game/ads/MaxRVAgent.h"
#include "game/data/bd_const.h"

BaseADAgent* RVBiddingProcessor::GetBiddingWiner(std::string& ctype) {
    // Stays null when Agents holds no MaxRVAgent; with several, the last one is the unit whose
    // revenue is scaled.
    const BaseADAgent* own = nullptr;
    for (BaseADAgent* agent : Agents) {
        if (dynamic_cast<MaxRVAgent*>(agent)) own = agent;
    }
    return ScaledWinner(ctype, own, bd_const::MaxRVRevenueScale);
}

bool RVBiddingProcessor::Show(Callback onDisplay, Callback onDisplayFilail, Callback onHide, Callback onRewarded) {
    std::string ctype;
    BaseADAgent* winner = GetBiddingWiner(ctype);
    if (auto* rv = dynamic_cast<MaxRVAgent*>(winner)) {
        rv->Show(std::move(onDisplay), std::move(onDisplayFilail), std::move(onHide), std::move(onRewarded));
        return true;
    }
    if (auto* native = dynamic_cast<MaxNativeAgent*>(winner)) {
        native->ShowAsRv(onDisplay, onDisplayFilail, std::move(onHide), std::move(onRewarded), ctype);
        return true;
    }
    // Reached with no winner or one of neither kind; the callbacks have not been moved from.
    return false;
}
