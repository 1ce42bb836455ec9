/*
 * Polls the device for its audio route and passes changes to analytics. InitAudioMethod sets the
 * starting route without tracking a change; after that Update runs AudioMethod about once a
 * second, which reports only when the route differs from the stored one.
 */
#include "game/platform/HeadphoneCheckController.h"

#include "engine/core/Time.h"
#include "game/analytics/AnalyticsUtility.h"
#include "services/DeviceBridge.h"

HeadphoneCheckController::HeadsetType HeadphoneCheckController::Detect() {
    try {
        const int route =
            services::DeviceBridge::Get().CallStaticInt(services::DeviceBridge::kHeadsetDetector, "Detect");
        // Unknown route numbers and failed device calls both become None, so a failure after a
        // wired reading is reported as a change to "normal".
        return route == 1 ? HeadsetType::Wired : route == 2 ? HeadsetType::Bluetooth : HeadsetType::None;
    } catch (const services::DeviceCallError&) {
        return HeadsetType::None;
    }
}

std::string HeadphoneCheckController::RouteName(HeadsetType type) {
    switch (type) {
        case HeadsetType::Wired: return "usb";
        case HeadsetType::Bluetooth: return "bluetooth";
        case HeadsetType::None: break;
    }
    return "normal";
}

void HeadphoneCheckController::InitAudioMethod() {
    headsetType = Detect();
    AnalyticsUtility::SetAudio(RouteName(headsetType));
}

void HeadphoneCheckController::Update() {
    numbner += engine::Time::deltaTime();
    if (numbner >= 1.0f) {
        numbner = 0;
        AudioMethod();
    }
}

void HeadphoneCheckController::AudioMethod() {
    const HeadsetType route = Detect();
    if (route == headsetType) return;
    headsetType = route;
    AnalyticsUtility::Track_AudioChange(RouteName(route));
    AnalyticsUtility::SetAudio(RouteName(route));
}
