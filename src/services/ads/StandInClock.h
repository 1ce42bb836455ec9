#pragma once
// Internal to the ad stand-ins: their timers on unscaled game time and their seeded draws. Timers
// run in the late-update phase of the step in which they fall due, after the game's own updates,
// so that an answer lands at the same point of a frame whatever the machine.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "services/ads/AdStandIns.h"

namespace services::standin {

class Clock final : public engine::System {
public:
    static Clock& Get();

    // Runs `call` once `seconds` have passed, in a late-update phase; 0 means later in this step
    // (or in the next one, when this step's timers have run). Dropped once `owner` is gone.
    int After(double seconds, std::function<void()> call, const engine::Lifetime& owner);
    void Cancel(int id);
    // Runs at the end of every late-update phase, after the timers, for as long as `owner` lives.
    void AtEndOfTick(std::function<void()> hook, const engine::Lifetime& owner);

    double Now() const { return now_; }
    AdMode mode = AdMode::Fill;
    // Seeded from the game's randomness the first time it is asked after a reset.
    double Uniform(double min, double max);

    void OnPhase(engine::Phase phase) override;
    void Reset() override;

private:
    struct Timer {
        double due = 0;
        long long order = 0;
        int id = 0;
        std::function<void()> call;
        engine::Ref<const engine::Lifetime> owner;
    };
    void RunDue();

    double now_ = 0;
    int nextId_ = 0;
    long long nextOrder_ = 0;
    std::vector<Timer> timers_;
    struct Hook {
        std::function<void()> call;
        engine::Ref<const engine::Lifetime> owner;
    };
    std::vector<Hook> endHooks_;
    bool seeded_ = false;
    std::uint64_t state_ = 0;
};

}  // namespace services::standin
