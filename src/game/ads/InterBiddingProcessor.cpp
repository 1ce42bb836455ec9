/*
 * Finds the interstitial agent whose revenue is to be scaled, lets the base class choose, and
 * starts the winner through the call that its type needs.
 */
#include "game/ads/InterBiddingProcessor.h"

#include "game/ads/MaxInterAgent.h"
#include "game/ads/MaxNativeAgent.h"
#include "game/data/bd_const.h"

BaseADAgent* InterBiddingProcessor::GetBiddingWiner(std::string& ctype) {
    const BaseADAgent* own = nullptr;
    for (BaseADAgent* agent : Agents) {
        if (dynamic_cast<MaxInterAgent*>(agent)) own = agent;
    }
    return ScaledWinner(ctype, own, bd_const::MaxInterRevenueScale);
}

bool InterBiddingProcessor::Show(Callback onDisplay, Callback onDisplayFilail, Callback onHide) {
    std::string ctype;
    BaseADAgent* winner = GetBiddingWiner(ctype);
    // A null winner fails both casts and ends in false. The interstitial keeps `onDisplay` for the
    // service's callback, while the native agent runs it before its show.
    if (auto* inter = dynamic_cast<MaxInterAgent*>(winner)) {
        inter->Show(std::move(onDisplay), std::move(onDisplayFilail), std::move(onHide));
        return true;
    }
    if (auto* native = dynamic_cast<MaxNativeAgent*>(winner)) {
        native->ShowAsInter(onDisplay, onDisplayFilail, std::move(onHide), ctype);
        return true;
    }
    return false;
}
