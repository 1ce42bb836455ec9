/*
 * Asks a native Android class for a CPU description, fetching the activity on first use and
 * keeping it for later calls.
 */
#include "game/platform/MPNative.h"

#include <exception>

void MPNative::Init() {
    if (nativeToolsClass && currentActivity) return;
    currentActivity =
        services::DeviceBridge::Get().GetStaticObject(services::DeviceBridge::kActivityClass, "currentActivity");
    // Set last, so if fetching the activity throws, the next call tries again.
    nativeToolsClass = {std::string(services::DeviceBridge::kNativeTools)};
}

std::string MPNative::GetCPU() {
    try {
        Init();
        return services::DeviceBridge::Get().CallStaticString(nativeToolsClass.className, "GetCPU", currentActivity);
    } catch (const std::exception&) {
        return {};
    }
}
