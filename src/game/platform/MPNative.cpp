#include "game/platform/MPNative.h"

#include <exception>

namespace {
constexpr const char* kNativeTools = "com.tonvale.library.android.NativeTools";
}  // namespace

void MPNative::Init() {
    if (nativeToolsClass && currentActivity) return;
    currentActivity =
        services::DeviceBridge::Get().GetStaticObject(services::DeviceBridge::kActivityClass, "currentActivity");
    nativeToolsClass = {kNativeTools};
}

std::string MPNative::GetCPU() {
    try {
        Init();
        return services::DeviceBridge::Get().CallStaticString(nativeToolsClass.className, "GetCPU", currentActivity);
    } catch (const std::exception&) {
        return {};
    }
}
