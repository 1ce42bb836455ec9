#pragma once
// An operation that finishes in a later frame: a scene load, an asset load, a download.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class AsyncOperation : public Lifetime {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return done_ && !error_.empty(); }
    // Why it failed; empty on success.
    const std::string& error() const { return error_; }
    // Runs once when done (at once if it is); skipped when the owner has gone by then.
    void OnCompleted(const Lifetime& owner, std::function<void()> callback);

    void SetProgress(float p) { progress_ = p; }
    // Finishes the operation and runs the callbacks; an empty error is success.
    void Finish(std::string error = {});

    // `co_await op` on a named operation resumes once it is done (see Routine.h on temporaries).
    struct Awaiter {
        const AsyncOperation* op;
        bool await_ready() const noexcept { return op->isDone(); }
        void await_suspend(detail::RoutineHandle h) const {
            detail::Suspend(h, {detail::WaitKind::Poll, 0, 0,
                                [](const void* o) { return static_cast<const AsyncOperation*>(o)->isDone(); }, op});
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const& noexcept { return {this}; }

private:
    struct Callback {
        Ref<const Lifetime> owner;
        std::function<void()> run;
    };
    float progress_ = 0;
    bool done_ = false;
    std::string error_;
    std::vector<Callback> callbacks_;
};

}  // namespace engine
