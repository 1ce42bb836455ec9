#pragma once
// Calls into the device's native classes by class and method name, as the phone's plugins offer
// them. The stand-in answers for the two plugins the game uses: the native tools' CPU text and the
// headset detector's audio route.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace services {

// The native call failed: no such class or method, or it threw.
class DeviceCallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A handle on a native object; empty when there is none.
struct DeviceObject {
    std::string className;
    explicit operator bool() const { return !className.empty(); }
};

class DeviceBridge {
public:
    virtual ~DeviceBridge() = default;
    // The static field `field` of `className` (the current activity, say).
    virtual DeviceObject GetStaticObject(std::string_view className, std::string_view field) = 0;
    // Static calls; throw DeviceCallError when the call cannot be made.
    virtual std::string CallStaticString(std::string_view className, std::string_view method,
                                         const DeviceObject& argument) = 0;
    virtual int CallStaticInt(std::string_view className, std::string_view method) = 0;
    // The device's language code, such as "en" or "pt_BR".
    virtual std::string SystemLanguage() = 0;

    // The host activity class whose static "currentActivity" is the running activity.
    static constexpr std::string_view kActivityClass = "app.marimbola.GameActivity";
    // The plugins the game calls: the native tools (GetCPU) and the headset detector (Detect).
    static constexpr std::string_view kNativeTools = "com.tonvale.library.android.NativeTools";
    static constexpr std::string_view kHeadsetDetector = "com.deg.headsetdetector.HeadsetDetector";

    static DeviceBridge& Get();
    static void Use(std::unique_ptr<DeviceBridge> implementation);
};

class DeviceBridgeStandIn final : public DeviceBridge {
public:
    DeviceObject GetStaticObject(std::string_view className, std::string_view field) override;
    std::string CallStaticString(std::string_view className, std::string_view method,
                                 const DeviceObject& argument) override;
    int CallStaticInt(std::string_view className, std::string_view method) override;
    // From the locale variables of the environment.
    std::string SystemLanguage() override;

    // 0 none, 1 wired, 2 bluetooth.
    void SetHeadsetRoute(int route) { headsetRoute_ = route; }
    // Makes the native tools plugin absent, as on a device without it.
    void SetNativeToolsMissing(bool missing) { nativeToolsMissing_ = missing; }

private:
    int headsetRoute_ = 0;
    bool nativeToolsMissing_ = false;
};

}  // namespace services
