/*
 * Moves each plugin event from the calling thread to the main-thread queue. The constructor stores
 * the handlers and attaches the queue; after that each override passes its handler and payload to
 * HandOver, which posts a closure and returns without waiting for the handler.
 */
#include "game/ads/MaxNativeListenerCallBack.h"

#include "services/ads/MainThreadQueue.h"

namespace {

// Args are deduced as plain values, so a payload passed by reference is copied, and the closure
// holds its own copy of the handler too. It therefore stays valid after the plugin's call has
// returned and its string is gone.
template <class Action, class... Args>
void HandOver(const Action& action, Args... args) {
    // Calling an empty std::function throws, so an event without a handler is dropped before it is
    // queued.
    if (!action) return;
    services::MainThreadQueue::Post([action, args...] { action(args...); });
}

}  // namespace

MaxNativeListenerCallBack::MaxNativeListenerCallBack(TextAction onRevenuePaid, TextAction onNativeAdLoaded,
                                                     TextAction onNativeAdLoadFailed, TextAction onNativeAdClicked,
                                                     std::function<void(bool)> onAdClosed,
                                                     std::function<void()> onNativeAdExpired)
    : OnRevenuePaid(std::move(onRevenuePaid)),
      OnNativeAdLoaded(std::move(onNativeAdLoaded)),
      OnNativeAdLoadFailed(std::move(onNativeAdLoadFailed)),
      OnNativeAdClicked(std::move(onNativeAdClicked)),
      OnAdClosed(std::move(onAdClosed)),
      OnNativeAdExpired(std::move(onNativeAdExpired)) {
    // The queue must be drained before the plugin's thread first posts to it.
    services::MainThreadQueue::Attach();
}

void MaxNativeListenerCallBack::onRevenuePaid(const std::string& payload) { HandOver(OnRevenuePaid, payload); }
void MaxNativeListenerCallBack::onNativeAdLoaded(const std::string& payload) { HandOver(OnNativeAdLoaded, payload); }
void MaxNativeListenerCallBack::onNativeAdLoadFailed(const std::string& error) {
    HandOver(OnNativeAdLoadFailed, error);
}
void MaxNativeListenerCallBack::onNativeAdClicked(const std::string& payload) { HandOver(OnNativeAdClicked, payload); }
void MaxNativeListenerCallBack::onAdClosed(bool byUser) { HandOver(OnAdClosed, byUser); }
void MaxNativeListenerCallBack::onNativeAdExpired() { HandOver(OnNativeAdExpired); }
