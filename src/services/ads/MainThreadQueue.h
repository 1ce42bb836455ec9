#pragma once
// Hands work from any thread to the main thread: what is posted runs there in the next update
// step's async phase, in the order posted. This is how an SDK's callbacks that arrive on a thread
// of their own reach the game. A runtime reset drops what is pending.

#include <functional>

namespace services {

class MainThreadQueue {
public:
    // Safe from any thread.
    static void Post(std::function<void()> call);
    // Makes sure the main thread drains the queue; call once from the main thread before another
    // thread may post.
    static void Attach();
    // Calls waiting to run.
    static int Pending();
};

}  // namespace services
