#pragma once
// When the window program should start its next frame. A display that takes vsync paces the loop by
// itself; one that refuses it, or accepts it and returns at once (a virtual X server, a software GL),
// would otherwise let the loop spin as fast as the CPU goes.

#include <chrono>
#include <optional>

namespace engine {

using FrameClock = std::chrono::steady_clock;

// The period of one frame in seconds: the display's, or the target's when that is lower (0: none).
double FramePeriod(int refreshRate, int targetFrameRate);

// The time to sleep until before the next frame, given when this frame began and when its swap
// returned; none when the swap itself waited for the display.
std::optional<FrameClock::time_point> PacingDeadline(FrameClock::time_point frameStart, FrameClock::time_point swapped,
                                                     int refreshRate, int targetFrameRate, bool vsync);

}  // namespace engine
