/*
 * Holds the registered drop callbacks in one process-wide list and runs them in registration order
 * at each runtime reset.
 */
#include "game/core/StaticState.h"

#include <vector>

#include "engine/core/Runtime.h"

namespace StaticState {

namespace {

class Resetter final : public engine::System {
public:
    void OnPhase(engine::Phase) override {}
    void Reset() override {
        for (auto& drop : drops) drop();
    }
    std::vector<std::function<void()>> drops;
};

Resetter& Get() {
    static Resetter resetter;
    // The static initialiser runs once, so the resetter joins the runtime at the first
    // registration and is not added again.
    static const bool added = (engine::Runtime::Get().AddSystem(&resetter), true);
    (void)added;
    return resetter;
}

}  // namespace

void OnReset(std::function<void()> drop) { Get().drops.push_back(std::move(drop)); }

}  // namespace StaticState
