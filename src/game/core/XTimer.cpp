/*
 * Each routine owns its callbacks by value, so they outlive the call that started it.
 */
#include "game/core/XTimer.h"

#include "engine/core/Time.h"

engine::Routine XTimer::FrameNext(std::function<void()> tick) {
    co_await engine::Seconds(0.0f);
    tick();
}

engine::Routine XTimer::Timing(float time, std::function<void()> _tick) {
    co_await engine::Seconds(time);
    _tick();
}

engine::Routine XTimer::InTimingPa(float _time, std::function<void(float)> _tick, std::function<void()> _end) {
    float elapsed = 0;
    // The last tick can pass _time: at 0.4 a frame and a _time of 1, the ticks get 0.4, 0.8 and
    // 1.2. A _time of 0 gives no tick and runs _end at once.
    while (elapsed < _time) {
        elapsed += engine::Time::deltaTime();
        _tick(elapsed);
        co_await engine::Seconds(0.0f);
    }
    _end();
}
