/*
 * Decides whether the loop must sleep after a swap and until when, by comparing the time since the
 * frame began with the period from FramePeriod.
 */
#include "engine/render/FramePacing.h"

#include <algorithm>

namespace engine {

namespace {
// A swap that returns within this share of the period did not wait for the display.
constexpr double kEarlySwap = 0.5;
constexpr int kFallbackRefreshRate = 60;
}  // namespace

double FramePeriod(int refreshRate, int targetFrameRate) {
    const int refresh = refreshRate > 0 ? refreshRate : kFallbackRefreshRate;
    // A target can only slow the loop: 30 on a 60 Hz display gives 1/30 s, 144 gives 1/60 s.
    const int rate = targetFrameRate > 0 ? std::min(targetFrameRate, refresh) : refresh;
    return 1.0 / rate;
}

std::optional<FrameClock::time_point> PacingDeadline(FrameClock::time_point frameStart, FrameClock::time_point swapped,
                                                     int refreshRate, int targetFrameRate, bool vsync) {
    const double period = FramePeriod(refreshRate, targetFrameRate);
    const double took = std::chrono::duration<double>(swapped - frameStart).count();
    const bool lowerTarget = targetFrameRate > 0 && targetFrameRate < std::max(1, refreshRate);
    // At 60 Hz, 8.3 ms or more counts as the display's own wait. A lower target skips this test,
    // since a swap that waits one refresh is still too short.
    if (vsync && !lowerTarget && took >= kEarlySwap * period) return std::nullopt;
    if (took >= period) return std::nullopt;
    return frameStart + std::chrono::duration_cast<FrameClock::duration>(std::chrono::duration<double>(period));
}

}  // namespace engine
