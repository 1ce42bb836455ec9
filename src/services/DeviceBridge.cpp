#include "services/DeviceBridge.h"

#include <cstdlib>
#include <fstream>

namespace services {

namespace {

std::unique_ptr<DeviceBridge>& Current() {
    static std::unique_ptr<DeviceBridge> current = std::make_unique<DeviceBridgeStandIn>();
    return current;
}

// What the machine says its processor is, in the form a phone's tools plugin would answer.
std::string CpuDescription() {
    // Where this file cannot be opened the loop does not run and the result is empty.
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("model name", 0) == 0) {
            const auto colon = line.find(':');
            // Skips the colon and the space after it. A line that ends at the colon fails the size
            // test, as substr would throw for a start past the end.
            if (colon != std::string::npos && colon + 2 <= line.size()) return line.substr(colon + 2);
        }
    }
    return {};
}

}  // namespace

DeviceBridge& DeviceBridge::Get() { return *Current(); }
// Destroys the previous bridge, so references taken from Get earlier dangle. The new one must not
// be null, because Get dereferences it.
void DeviceBridge::Use(std::unique_ptr<DeviceBridge> implementation) { Current() = std::move(implementation); }

DeviceObject DeviceBridgeStandIn::GetStaticObject(std::string_view className, std::string_view field) {
    if (className == kActivityClass && field == "currentActivity") return {std::string(className) + ".activity"};
    throw DeviceCallError("no static field " + std::string(field) + " in " + std::string(className));
}

std::string DeviceBridgeStandIn::CallStaticString(std::string_view className, std::string_view method,
                                                  const DeviceObject& argument) {
    if (className == kNativeTools && !nativeToolsMissing_ && method == "GetCPU") {
        if (!argument) throw DeviceCallError("GetCPU needs the activity");
        return CpuDescription();
    }
    throw DeviceCallError("no static method " + std::string(method) + " in " + std::string(className));
}

int DeviceBridgeStandIn::CallStaticInt(std::string_view className, std::string_view method) {
    if (className == kHeadsetDetector && method == "Detect") return headsetRoute_;
    throw DeviceCallError("no static method " + std::string(method) + " in " + std::string(className));
}

std::string DeviceBridgeStandIn::SystemLanguage() {
    // LC_ALL overrides the other two, as POSIX has it, and an empty variable counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return "en";
}

}  // namespace services
