#pragma once
// Small routines that a component starts on itself: next frame, after a delay, per frame for a time.

#include <functional>

#include "engine/routine/Routine.h"

class XTimer {
public:
    static engine::Routine FrameNext(std::function<void()> tick);
    static engine::Routine Timing(float time, std::function<void()> _tick);
    // `_tick` gets the elapsed scaled time each frame, first in the starting frame; `_end` runs in
    // the frame after the last tick.
    static engine::Routine InTimingPa(float _time, std::function<void(float)> _tick, std::function<void()> _end);
};
