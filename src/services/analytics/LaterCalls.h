#pragma once
// Answers that a service's SDK gives in a later frame, on the main thread: a stand-in posts them
// here and they run in the next frame's async step, in the order posted. A runtime reset drops
// what is pending and runs each stand-in's reset, as a new process would start them afresh.

#include <functional>

namespace services {

class LaterCalls {
public:
    static void Post(std::function<void()> call);
    // Runs `reset` at every runtime reset from now on; register once per holder.
    static void OnReset(std::function<void()> reset);
};

}  // namespace services
