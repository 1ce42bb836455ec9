/*
 * Makes one plugin object in the constructor and turns a DeviceCallError from its later calls into
 * a plain result: a failed load becomes a load-failed report, a failed canShow or show becomes
 * false. Events travel the other way, from the plugin through the callback object to the handlers
 * given here.
 */
#include "game/ads/MaxNativeAndroid.h"

#include "game/core/LogManager.h"
#include "services/ServiceConfig.h"

MaxNativeAndroid::MaxNativeAndroid(const std::string& unitId, MaxNativeListenerCallBack::TextAction onRevenuePaid,
                                   MaxNativeListenerCallBack::TextAction onLoaded,
                                   MaxNativeListenerCallBack::TextAction onLoadFailed,
                                   MaxNativeListenerCallBack::TextAction onClicked, std::function<void(bool)> onClosed,
                                   std::function<void()> onExpired)
    : ID(unitId) {
    auto& device = services::DeviceBridge::Get();
    playerClass = {std::string(services::DeviceBridge::kActivityClass)};
    const services::DeviceObject activity =
        device.GetStaticObject(services::DeviceBridge::kActivityClass, "currentActivity");
    // Made before the plugin, which receives it in Create; Load also uses it to report a load that
    // threw.
    nativeCallBack = std::make_shared<MaxNativeListenerCallBack>(std::move(onRevenuePaid), std::move(onLoaded),
                                                                 std::move(onLoadFailed), std::move(onClicked),
                                                                 std::move(onClosed), std::move(onExpired));
    // A throw here leaves the constructor, so no half-made wrapper remains.
    plugin = services::NativeAdPlugin::Get().Create(services::NativeAdPlugin::kClass, ID, activity, nativeCallBack);
}

void MaxNativeAndroid::Load() {
    try {
        plugin->load();
    } catch (const services::DeviceCallError& e) {
        // As a failed load, so that the back-off tries again.
        nativeCallBack->onNativeAdLoadFailed(e.what());
    }
}

bool MaxNativeAndroid::CanShow() {
    try {
        return plugin->canShow();
    } catch (const services::DeviceCallError&) {
        return false;
    }
}

bool MaxNativeAndroid::Show() {
    try {
        // Asked right before showing, since an ad seen by an earlier CanShow may have expired and
        // show itself gives no answer.
        if (plugin->canShow()) {
            plugin->show();
            // True means that show returned without throwing, not that the ad has appeared.
            return true;
        }
        LogManager::LogWarning("TarnAds  MaxNative " + services::ServiceConfig::Masked(ID) +
                               " show: no ad can be shown");
    } catch (const services::DeviceCallError& e) {
        LogManager::LogWarning("TarnAds  MaxNative " + services::ServiceConfig::Masked(ID) + " show: " + e.what());
    }
    return false;
}
