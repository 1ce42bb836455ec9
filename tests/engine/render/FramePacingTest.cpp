/*
 * Checks whether a frame loop should sleep after its swap and until when, using made-up time
 * points so that nothing really waits. Each row turns a swap delay into a time point, hands it to
 * PacingDeadline with the refresh rate, target and vsync flag, and compares the optional deadline
 * with the expected one.
 */
#include "engine/render/FramePacing.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(FramePacing, TheLoopSleepsToTheFrameDeadlineUnlessTheSwapWaited) {
    struct Case {
        const char* what;
        int refresh, target;
        bool vsync;
        double swapMs;         // from the frame's start to the swap's return
        double wantSleepToMs;  // the deadline from the frame's start; negative for none
    };
    // At 60 Hz a frame lasts 16.67 ms. With vsync a swap back at 16.0 ms counts as having waited,
    // one at 1.0 ms does not. A target of 30 needs 33.3 ms, so even the swap that waited leaves
    // time to sleep.
    const Case cases[] = {
        {"vsync that waits", 60, 0, true, 16.0, -1},
        {"vsync taken but ignored", 60, 0, true, 1.0, 1000.0 / 60},
        {"vsync refused", 60, 0, false, 1.0, 1000.0 / 60},
        {"a slow frame is not held back", 60, 0, false, 25.0, -1},
        {"a lower target waits on top of vsync", 60, 30, true, 16.0, 1000.0 / 30},
        {"a target above the refresh rate is the refresh rate", 60, 240, false, 2.0, 1000.0 / 60},
        {"an unknown refresh rate counts as 60", 0, 0, false, 2.0, 1000.0 / 60},
        {"a fast display", 144, 0, false, 1.0, 1000.0 / 144},
    };
    const FrameClock::time_point start{std::chrono::seconds(100)};
    for (const Case& c : cases) {
        const auto swapped = start + std::chrono::duration_cast<FrameClock::duration>(
                                         std::chrono::duration<double, std::milli>(c.swapMs));
        const auto deadline = PacingDeadline(start, swapped, c.refresh, c.target, c.vsync);
        if (c.wantSleepToMs < 0) {
            EXPECT_FALSE(deadline.has_value()) << c.what;
            continue;
        }
        ASSERT_TRUE(deadline.has_value()) << c.what;
        using Ms = std::chrono::duration<double, std::milli>;
        // The tolerance, a thousandth of a millisecond, absorbs the rounding to whole clock ticks.
        EXPECT_NEAR(Ms(*deadline - start).count(), c.wantSleepToMs, 1e-3) << c.what;
    }
}
