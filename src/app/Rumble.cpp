/*
 * Maps each of the engine's haptic pulses to a rumble on an SDL haptic device. InstallRumble tries
 * the devices in index order, keeps the first that can rumble and gives the engine a callback that
 * holds its handle. The callback looks up level and length in StrengthOf each time a pulse is
 * played.
 */
#include "app/Rumble.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/input/Haptics.h"

namespace app {

namespace {
struct Strength {
    float level;  // 0 to 1
    unsigned ms;
};

Strength StrengthOf(engine::HapticPulse pulse) {
    using engine::HapticPulse;
    switch (pulse) {
        case HapticPulse::Selection: return {0.2f, 10};
        case HapticPulse::LightImpact: return {0.3f, 15};
        case HapticPulse::SoftImpact: return {0.4f, 20};
        case HapticPulse::MediumImpact: return {0.6f, 25};
        case HapticPulse::HeavyImpact: return {0.9f, 35};
        case HapticPulse::Success: return {0.5f, 40};
        case HapticPulse::Failure: return {0.8f, 60};
    }
    // Reached only by a value outside the listed enumerators.
    return {0.4f, 20};
}
}  // namespace

bool InstallRumble() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return false;
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* device = SDL_HapticOpen(i);
        if (!device) continue;
        // SDL needs the rumble set up before it can be played, so a device counts only when both
        // calls succeed.
        if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0) {
            engine::log::Info("vibration on {}", SDL_HapticName(i) ? SDL_HapticName(i) : "a rumble device");
            // The device stays open for the life of the process.
            engine::Haptics::SetPlayer([device](engine::HapticPulse pulse) {
                const Strength s = StrengthOf(pulse);
                SDL_HapticRumblePlay(device, s.level, s.ms);
            });
            return true;
        }
        SDL_HapticClose(device);
    }
    return false;
}

}  // namespace app
