/*
 * Gathers calls under a mutex and runs them from an engine system in the Async phase. Post only
 * appends; it is Attach that asks for the Drain system which empties the list.
 */
#include "services/ads/MainThreadQueue.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"

namespace services {

namespace {

struct Queue {
    std::mutex guard;
    std::vector<std::function<void()>> pending;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

class Drain final : public engine::System {
public:
    void OnPhase(engine::Phase phase) override {
        if (phase != engine::Phase::Async) return;
        std::vector<std::function<void()>> due;
        {
            std::lock_guard lock(TheQueue().guard);
            // The swap takes the whole list so that the lock is free again before the calls run; a
            // call that posts would otherwise lock the same non-recursive mutex twice.
            due.swap(TheQueue().pending);
        }
        // Calls posted while these run wait for the next step.
        for (auto& call : due) engine::Runtime::Get().Guard("main-thread call", call);
    }
    void Reset() override {
        std::lock_guard lock(TheQueue().guard);
        TheQueue().pending.clear();
    }
};

}  // namespace

void MainThreadQueue::Post(std::function<void()> call) {
    if (!call) return;
    std::lock_guard lock(TheQueue().guard);
    TheQueue().pending.push_back(std::move(call));
}

void MainThreadQueue::Attach() { engine::SystemInstance<Drain>(); }

// Calls already taken by a running drain are not counted.
int MainThreadQueue::Pending() {
    std::lock_guard lock(TheQueue().guard);
    return static_cast<int>(TheQueue().pending.size());
}

}  // namespace services
