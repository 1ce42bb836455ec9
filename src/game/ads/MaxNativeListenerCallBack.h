#pragma once
// The native-ad plugin's callback object. The plugin calls it on a thread of its own; each call is
// handed, with its payload, to the main thread and reaches its handler there in the next frame.

#include <functional>
#include <string>

#include "services/ads/NativeAdPlugin.h"

class MaxNativeListenerCallBack final : public services::NativeAdCallback {
public:
    using TextAction = std::function<void(const std::string&)>;

    MaxNativeListenerCallBack(TextAction onRevenuePaid, TextAction onNativeAdLoaded, TextAction onNativeAdLoadFailed,
                              TextAction onNativeAdClicked, std::function<void(bool)> onAdClosed,
                              std::function<void()> onNativeAdExpired);

    void onRevenuePaid(const std::string& payload) override;
    void onNativeAdLoaded(const std::string& payload) override;
    void onNativeAdLoadFailed(const std::string& error) override;
    void onNativeAdClicked(const std::string& payload) override;
    void onAdClosed(bool byUser) override;
    void onNativeAdExpired() override;

    // Set once, before the plugin can call; only read after.
    const TextAction OnRevenuePaid, OnNativeAdLoaded, OnNativeAdLoadFailed, OnNativeAdClicked;
    const std::function<void(bool)> OnAdClosed;
    const std::function<void()> OnNativeAdExpired;
};
