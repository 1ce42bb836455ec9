#pragma once
// The wrapper of one native-ad plugin object: made with the unit id, the current activity and the
// callback object, it forwards "load", "canShow" and "show". The plugin itself reports no failure to
// show, so Show says whether the show was asked for.

#include <memory>
#include <string>

#include "game/ads/MaxNativeListenerCallBack.h"
#include "services/DeviceBridge.h"

class MaxNativeAndroid {
public:
    // Throws services::DeviceCallError when the plugin object cannot be made.
    MaxNativeAndroid(const std::string& unitId, MaxNativeListenerCallBack::TextAction onRevenuePaid,
                     MaxNativeListenerCallBack::TextAction onLoaded, MaxNativeListenerCallBack::TextAction onLoadFailed,
                     MaxNativeListenerCallBack::TextAction onClicked, std::function<void(bool)> onClosed,
                     std::function<void()> onExpired);

    void Load();
    bool CanShow();
    // False when no ad could be shown: the plugin had none ready, or its call failed.
    bool Show();

    services::DeviceObject playerClass;  // the host's activity class
    std::unique_ptr<services::NativeAdObject> plugin;
    std::shared_ptr<MaxNativeListenerCallBack> nativeCallBack;
    std::string ID;
};
