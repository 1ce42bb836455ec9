#pragma once
// The device's native-ad plugin: one plugin object per ad unit, made by class name with the
// current activity and a callback object, as the device's classes are. The plugin calls back on a
// thread of its own, with JSON payloads of the form
//   {"network": "...", "revenue": 0.01, "precision": "...", "part": "...", "distance": 0}
// A call that cannot be made throws DeviceCallError.
//
// The stand-in serves placeholder native ads (AdStandIns.h) from a real second thread.

#include <memory>
#include <string>
#include <string_view>

#include "services/DeviceBridge.h"

namespace services {

// The plugin's callback interface; every member is called on the plugin's thread.
class NativeAdCallback {
public:
    virtual ~NativeAdCallback() = default;
    virtual void onRevenuePaid(const std::string& payload) = 0;
    virtual void onNativeAdLoaded(const std::string& payload) = 0;
    virtual void onNativeAdLoadFailed(const std::string& error) = 0;
    virtual void onNativeAdClicked(const std::string& payload) = 0;
    virtual void onAdClosed(bool byUser) = 0;
    virtual void onNativeAdExpired() = 0;
};

// One plugin object; called on the main thread.
class NativeAdObject {
public:
    virtual ~NativeAdObject() = default;
    virtual void load() = 0;
    virtual bool canShow() = 0;
    virtual void show() = 0;
};

class NativeAdPlugin {
public:
    static constexpr std::string_view kClass = "com.pelkogames.ads.NativeAD";
    static constexpr std::string_view kCallbackInterface = "com.pelkogames.ads.MaxNativeCallBack";

    virtual ~NativeAdPlugin() = default;
    // The plugin object of class `className` for `unitId`; throws DeviceCallError for an unknown class.
    virtual std::unique_ptr<NativeAdObject> Create(std::string_view className, const std::string& unitId,
                                                   const DeviceObject& activity,
                                                   std::shared_ptr<NativeAdCallback> callback) = 0;

    // The one in use; the stand-in unless another was installed. A runtime reset brings a fresh stand-in.
    static NativeAdPlugin& Get();
    static void Use(std::unique_ptr<NativeAdPlugin> implementation);
};

}  // namespace services
