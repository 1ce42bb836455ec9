#pragma once
// The maker's native tools plugin: the device's CPU description.

#include <string>

#include "services/DeviceBridge.h"

class MPNative {
public:
    static inline services::DeviceObject nativeToolsClass;
    static inline services::DeviceObject currentActivity;

    static void Init();
    // "" when the plugin is missing, fails or answers nothing.
    static std::string GetCPU();
};
