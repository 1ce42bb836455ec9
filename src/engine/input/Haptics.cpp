/*
 * Counts each pulse, remembers the last one and hands it to the installed player, if there is one.
 * The static functions all work on one shared state.
 */
#include "engine/input/Haptics.h"

#include "engine/core/Runtime.h"

namespace engine {

namespace {
struct State {
    Haptics::Player player;
    int played = 0;
    HapticPulse last = HapticPulse::Selection;
} haptics;

struct HapticsReset final : System {
    void OnPhase(Phase) override {}
    void Reset() override {
        // The player stays installed here, whereas Haptics::Reset drops it as well.
        haptics.played = 0;
        haptics.last = HapticPulse::Selection;
    }
};
}  // namespace

void Haptics::SetPlayer(Player player) { haptics.player = std::move(player); }

void Haptics::Play(HapticPulse pulse) {
    SystemInstance<HapticsReset>();
    ++haptics.played;
    haptics.last = pulse;
    if (haptics.player) Runtime::Get().Guard("haptics", [&] { haptics.player(pulse); });
}

int Haptics::playedCount() { return haptics.played; }
HapticPulse Haptics::lastPulse() { return haptics.last; }
void Haptics::Reset() { haptics = {}; }

}  // namespace engine
