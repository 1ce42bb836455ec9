/*
 * Keeps one-shot timers in a list sorted by due time and repeating timers in a second list, both
 * advanced from the frame update of a TimerRunner object that outlives scene loads. Each frame
 * UpdateInternal adds the frame's delta to the timer clock, fires the one-shots that are due from
 * the front, then walks the repeating ones. Stopping only records an id, which the next pass over
 * that timer consumes.
 */
#include "game/core/TimerManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/core/TimerRunner.h"

TimerManager::LoopTimerEvent::LoopTimerEvent(float interval, Callback action, int timerId,
                                             const engine::Lifetime* owner)
    : Interval(interval), Action(std::move(action)), TimerId(timerId), Owner(owner), hasOwner(owner != nullptr) {}

TimerManager::TimerManager() {
    auto& go = engine::GameObject::Create("TimerRunner");
    engine::SceneManager::DontDestroyOnLoad(go);
    go.AddComponent<TimerRunner>().Action = [this](float now, float delta) { UpdateInternal(now, delta); };
}

void TimerRunner::Update() {
    if (Action) Action(engine::Time::time(), engine::Time::deltaTime());
}

// From here on Delay and Interval return -1 and UpdateInternal does nothing, so no timer fires
// while the app quits.
void TimerRunner::OnApplicationQuit() { TimerManager::Instance()._isShuttingDown = true; }

TimerManager::Callback TimerManager::Wrap(Callback callback, const engine::Lifetime* owner) {
    if (!owner) return callback;
    return [callback = std::move(callback), owner = engine::Ref<const engine::Lifetime>(owner)] {
        // The owner is checked again at the call itself, so a callback that was already taken from
        // its list still does nothing once the owner is gone.
        if (owner) callback();
    };
}

bool TimerManager::OwnerGone(bool hasOwner, const engine::Ref<const engine::Lifetime>& owner) {
    // An empty reference alone could also mean that no owner was given, so hasOwner tells a
    // destroyed owner from an absent one.
    return hasOwner && !owner;
}

// A throwing callback is logged and reported, and the other timers still run.
void TimerManager::RunGuarded(const Callback& action) { engine::Runtime::Get().Guard("timer", action); }

int TimerManager::NextId() { return ++_nextTimerId; }

int TimerManager::Delay(float delay, Callback callback, const engine::Lifetime* owner) {
    if (!callback || _isShuttingDown) return -1;
    const int id = NextId();
    TimerEvent event{_time + delay, Wrap(std::move(callback), owner), id, engine::Ref<const engine::Lifetime>(owner),
                     owner != nullptr};
    // Equal due times go in front of those already queued: with 1, 2, 2 in the list, a new 2 lands
    // at index 1 and fires before the older two.
    const auto at = std::lower_bound(_timerEvents.begin(), _timerEvents.end(), event,
                                     [](const TimerEvent& a, const TimerEvent& b) { return a.CompareTo(b) < 0; });
    _timerEvents.insert(at, std::move(event));
    return id;
}

int TimerManager::Interval(float interval, Callback callback, const engine::Lifetime* owner) {
    if (!callback || _isShuttingDown) return -1;
    const int id = NextId();
    _loopTimerEvents.emplace_back(interval, Wrap(std::move(callback), owner), id, owner);
    return id;
}

// The timer stays in its list until UpdateInternal reaches it; a one-shot is dropped only when it
// comes to the front.
void TimerManager::Stop(int timerId) { _removeEvents.insert(timerId); }

void TimerManager::UpdateInternal(float /*now*/, float delta) {
    if (_isPaused || _isShuttingDown) return;
    _time += delta;

    while (!_timerEvents.empty()) {
        TimerEvent& head = _timerEvents.front();
        // Tested before the due time, so a stopped or ownerless timer is dropped even in the frame
        // it would have fired.
        if (_removeEvents.count(head.TimerId) || OwnerGone(head.hasOwner, head.Owner)) {
            _removeEvents.erase(head.TimerId);
            _timerEvents.erase(_timerEvents.begin());
            continue;
        }
        if (head.Timeout > _time) break;
        // The callback is moved out and its entry erased before the call, because the callback may
        // add a timer and so shift or reallocate the list. A Delay of 0 made there is due at once
        // and fires in this same loop.
        Callback action = std::move(head.Action);
        _timerEvents.erase(_timerEvents.begin());
        RunGuarded(action);
    }

    for (size_t i = 0; i < _loopTimerEvents.size();) {
        LoopTimerEvent& loop = _loopTimerEvents[i];
        if (_removeEvents.count(loop.TimerId) || OwnerGone(loop.hasOwner, loop.Owner)) {
            _removeEvents.erase(loop.TimerId);
            _loopTimerEvents.erase(_loopTimerEvents.begin() + static_cast<std::ptrdiff_t>(i));
            // The next entry has moved into index i, so i is not advanced.
            continue;
        }
        loop.Time += delta;
        if (loop.Interval <= loop.Time) {
            // The callback may add timers, which can move the list.
            const int id = loop.TimerId;
            Callback action = loop.Action;
            RunGuarded(action);
            // The entry is found again by id because the reference may be stale. Subtracting the
            // interval keeps the remainder: an interval of 1 reached at 1.25 leaves 0.25. A timer
            // fires at most once per frame, and any larger excess carries over to the following
            // frames.
            for (auto& l : _loopTimerEvents) {
                if (l.TimerId == id) l.Time -= l.Interval;
            }
        }
        ++i;
    }
}
