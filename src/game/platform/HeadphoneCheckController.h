#pragma once
// Reports the audio route (speaker, wired, bluetooth) and notices changes once a second.

#include <string>

#include "engine/core/Component.h"

class HeadphoneCheckController : public engine::Component {
public:
    enum class HeadsetType { None = 0, Wired = 1, Bluetooth = 2 };

    float numbner = 0;  // seconds since the last poll
    HeadsetType headsetType = HeadsetType::None;

    void InitAudioMethod();
    void AudioMethod();
    static std::string RouteName(HeadsetType type);

protected:
    void Update() override;

private:
    static HeadsetType Detect();
};
