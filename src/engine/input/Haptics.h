#pragma once
// Short vibrations of the device. The host installs the player that drives its hardware; without
// one (no rumble device, or the test host) pulses are only counted.

#include <functional>

namespace engine {

enum class HapticPulse { Selection, LightImpact, SoftImpact, MediumImpact, HeavyImpact, Success, Failure };

class Haptics {
public:
    using Player = std::function<void(HapticPulse)>;
    static void SetPlayer(Player player);
    static void Play(HapticPulse pulse);
    // Pulses asked for since start-up (or the last reset), for tests and the test host.
    static int playedCount();
    static HapticPulse lastPulse();
    static void Reset();
};

}  // namespace engine
