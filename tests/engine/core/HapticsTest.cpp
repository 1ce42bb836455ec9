/*
 * Plays one pulse with no player installed and one through a recording player, checking the count,
 * the last pulse and that a runtime reset zeroes the count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Haptics.h"

using namespace engine;

TEST(HapticsTest, PulsesReachTheInstalledPlayerAndAreCountedWithoutOne) {
    Runtime::Get().Reset();
    Haptics::Reset();
    Haptics::Play(HapticPulse::SoftImpact);
    EXPECT_EQ(Haptics::playedCount(), 1);

    std::vector<HapticPulse> felt;
    // The player writes to felt by reference, so it must not be called after this test returns.
    Haptics::SetPlayer([&](HapticPulse p) { felt.push_back(p); });
    Haptics::Play(HapticPulse::HeavyImpact);
    EXPECT_EQ(felt, std::vector<HapticPulse>{HapticPulse::HeavyImpact});
    EXPECT_EQ(Haptics::lastPulse(), HapticPulse::HeavyImpact);
    Runtime::Get().Reset();
    EXPECT_EQ(Haptics::playedCount(), 0);
    Haptics::Reset();
}
