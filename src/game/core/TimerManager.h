#pragma once
// One-shot and repeating timers on scaled game time for plain objects, cancelled by id. A hidden
// "TimerRunner" object drives them once per frame.

#include <functional>
#include <set>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

class TimerManager : public Singleton<TimerManager> {
public:
    using Callback = std::function<void()>;

    struct TimerEvent {
        float Timeout = 0;  // on the timer clock
        Callback Action;
        int TimerId = 0;
        engine::Ref<const engine::Lifetime> Owner;
        bool hasOwner = false;
        int CompareTo(const TimerEvent& other) const {
            return Timeout < other.Timeout ? -1 : (Timeout > other.Timeout);
        }
    };

    struct LoopTimerEvent {
        LoopTimerEvent(float interval, Callback action, int timerId, const engine::Lifetime* owner);
        float Time = 0;  // seconds since the last firing
        float Interval = 0;
        Callback Action;
        int TimerId = 0;
        engine::Ref<const engine::Lifetime> Owner;
        bool hasOwner = false;
    };

    TimerManager();

    // Both return the new id, or -1 when the callback is missing or the app is quitting. With an
    // owner, the timer is dropped unfired once the owner has been destroyed.
    int Delay(float delay, Callback callback, const engine::Lifetime* owner = nullptr);
    int Interval(float interval, Callback callback, const engine::Lifetime* owner = nullptr);
    void Stop(int timerId);
    void UpdateInternal(float now, float delta);

private:
    friend class TimerRunner;
    static Callback Wrap(Callback callback, const engine::Lifetime* owner);
    static bool OwnerGone(bool hasOwner, const engine::Ref<const engine::Lifetime>& owner);
    static void RunGuarded(const Callback& action);
    int NextId();

    int _nextTimerId = 0;
    float _time = 0;
    std::vector<TimerEvent> _timerEvents;  // by Timeout
    std::vector<LoopTimerEvent> _loopTimerEvents;
    std::set<int> _removeEvents;
    bool _isPaused = false;
    bool _isShuttingDown = false;
};
