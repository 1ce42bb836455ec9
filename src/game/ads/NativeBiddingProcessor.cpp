/*
 * Picks the native ad for a screen and shows it: the first agent from UnshownMeta wins outright
 * with the ctype "ADD", and the base class bids only when that list is empty.
 */
#include "game/ads/NativeBiddingProcessor.h"

#include "game/ads/MaxNativeAgent.h"

BaseADAgent* NativeBiddingProcessor::GetBiddingWiner(std::string& ctype) {
    const auto meta = UnshownMeta();
    if (meta.empty()) return BiddingProcessor::GetBiddingWiner(ctype);
    ctype = "ADD";
    LogChoice("TarnAds Bidding Info For Meta", Diagnostics(meta), meta.front());
    return meta.front();
}

bool NativeBiddingProcessor::Show(const std::string& nativeType, std::function<void()> closedEvent) {
    std::string ctype;
    // The cast gives null both for no winner and for a winner of another kind, so either ends in
    // false.
    auto* native = dynamic_cast<MaxNativeAgent*>(GetBiddingWiner(ctype));
    if (!native) return false;
    native->ShowNative(nativeType, std::move(closedEvent), ctype);
    return true;
}
