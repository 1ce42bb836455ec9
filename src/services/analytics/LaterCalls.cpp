/*
 * Keeps callbacks in one engine system and runs them in its async phase, each through the
 * runtime's guard. Post and OnReset append to two lists of that same instance.
 */
#include "services/analytics/LaterCalls.h"

#include <utility>
#include <vector>

#include "engine/core/Runtime.h"

namespace services {

namespace {

class LaterCallsSystem final : public engine::System {
public:
    void OnPhase(engine::Phase phase) override {
        if (phase != engine::Phase::Async || pending.empty()) return;
        // Calls posted while these run wait for the next frame.
        std::vector<std::function<void()>> due;
        due.swap(pending);
        for (auto& call : due) engine::Runtime::Get().Guard("service callback", call);
    }
    void Reset() override {
        pending.clear();
        // The list is kept, unlike the pending calls, so one registration serves every later
        // reset.
        for (auto& reset : resets) reset();
    }

    std::vector<std::function<void()>> pending;
    std::vector<std::function<void()>> resets;
};

}  // namespace

void LaterCalls::Post(std::function<void()> call) {
    engine::SystemInstance<LaterCallsSystem>().pending.push_back(std::move(call));
}

void LaterCalls::OnReset(std::function<void()> reset) {
    engine::SystemInstance<LaterCallsSystem>().resets.push_back(std::move(reset));
}

}  // namespace services
