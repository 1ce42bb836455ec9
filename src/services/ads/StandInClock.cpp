/*
 * Keeps one list of timers and one of end-of-tick hooks and runs both in the late-update phase.
 * Each such phase moves the time on, runs the due timers and then the hooks, so a hook sees the
 * effects of that step's timers. Each entry holds a reference to its owner and is passed over once
 * the owner is gone.
 */
#include "services/ads/StandInClock.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace services::standin {

Clock& Clock::Get() { return engine::SystemInstance<Clock>(); }

int Clock::After(double seconds, std::function<void()> call, const engine::Lifetime& owner) {
    const int id = ++nextId_;
    timers_.push_back({now_ + std::max(0.0, seconds), nextOrder_++, id, std::move(call),
                       engine::Ref<const engine::Lifetime>(&owner)});
    return id;
}

void Clock::Cancel(int id) {
    std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

void Clock::AtEndOfTick(std::function<void()> hook, const engine::Lifetime& owner) {
    endHooks_.push_back({std::move(hook), engine::Ref<const engine::Lifetime>(&owner)});
}

double Clock::Uniform(double min, double max) {
    if (!seeded_) {
        state_ = engine::Random::NextBits();
        seeded_ = true;
    }
    // splitmix64, so that the stand-ins' draws do not move the game's own sequence after the seed.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    // The top 53 bits, as many as a double holds exactly, give a unit from 0 up to but not
    // including 1; a unit of 0.5 between 2 and 4 gives 3.
    const double unit = static_cast<double>(z >> 11) / static_cast<double>(1ULL << 53);
    return min + (max - min) * unit;
}

void Clock::OnPhase(engine::Phase phase) {
    if (phase != engine::Phase::LateUpdate) return;
    now_ += engine::Time::unscaledDeltaTime();
    RunDue();
    std::erase_if(endHooks_, [](const Hook& h) { return !h.owner; });
    for (size_t i = 0; i < endHooks_.size(); ++i) {
        if (!endHooks_[i].owner) continue;
        const auto call = endHooks_[i].call;  // a hook may add hooks
        engine::Runtime::Get().Guard("ad stand-in", call);
    }
}

void Clock::RunDue() {
    // Timers set by these calls for "now" wait for the next step, so that a chain cannot spin.
    const long long last = nextOrder_;
    // The list is searched afresh each time, since a call may add or cancel timers.
    for (;;) {
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            // The small margin takes up rounding in the summed frame times.
            if (it->due > now_ + 1e-9 || it->order >= last) continue;
            if (next == timers_.end() || it->due < next->due || (it->due == next->due && it->order < next->order)) {
                next = it;
            }
        }
        if (next == timers_.end()) return;
        Timer timer = std::move(*next);
        timers_.erase(next);
        if (timer.owner) engine::Runtime::Get().Guard("ad stand-in", timer.call);
    }
}

// The id counter is left running, so an id kept from before the reset cannot cancel a newer timer.
void Clock::Reset() {
    now_ = 0;
    timers_.clear();
    endHooks_.clear();
    seeded_ = false;
    mode = AdMode::Fill;
}

}  // namespace services::standin
