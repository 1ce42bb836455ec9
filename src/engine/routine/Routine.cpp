/*
 * Runs coroutines from two phases of the frame loop. Starting a routine wraps its handle in a task
 * and resumes it at once; when it reaches a wait, Suspend records that wait on the task through
 * the promise's task pointer. A later Routines or EndOfFrame phase tests the wait and resumes the
 * innermost frame. A routine awaited by another shares its task, whose current handle moves down
 * to the child and back to the parent. Stopping destroys the frames at once, or after the next
 * suspension if the routine is executing.
 */
#include "engine/routine/Routine.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace detail {

struct RoutineTask {
    RoutineId id = 0;
    Ref<const Lifetime> owner;
    Ref<GameObject> activeOwner;
    // Tells a routine started without an object from one whose object is gone, since activeOwner
    // tests empty in both cases.
    bool hasActiveOwner = false;
    RoutineHandle root;
    // Innermost frame, the one to resume. If A awaits B and B awaits C, root is A and current is
    // C.
    RoutineHandle current;
    Wait wait;
    bool running = false;
    bool finished = false;
};

namespace {

class Scheduler final : public System {
public:
    static Scheduler& Get() { return SystemInstance<Scheduler>(); }

    RoutineId Start(const Lifetime& owner, Routine routine, GameObject* activeOwner) {
        RoutineHandle h = routine.handle();
        if (!h) return 0;
        auto task = std::make_unique<RoutineTask>();
        // Ids begin at 1, which leaves 0 to mean that nothing was started.
        task->id = ++lastId_;
        task->owner = Ref<const Lifetime>(&owner);
        task->hasActiveOwner = activeOwner != nullptr;
        task->activeOwner = activeOwner;
        task->root = h;
        task->current = h;
        // Must precede Resume, because the first wait finds its task through this pointer.
        h.promise().task = task.get();
        RoutineTask* t = task.get();
        tasks_.push_back(std::move(task));
        Resume(*t);
        // Still valid when the routine ended in its first step: finished tasks stay in the list
        // until Collect.
        return t->id;
    }

    void Stop(RoutineId id) {
        for (auto& t : tasks_) {
            if (t->id == id) Kill(*t);
        }
    }

    void StopOwner(const Lifetime& owner) {
        for (auto& t : tasks_) {
            if (t->owner.Get() == &owner) Kill(*t);
        }
    }

    bool Running(RoutineId id) const {
        return std::any_of(tasks_.begin(), tasks_.end(), [&](const auto& t) { return t->id == id && !t->finished; });
    }

    int Count() const {
        return static_cast<int>(
            std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->finished; }));
    }

    long long endOfFrameCount() const { return endOfFrames_; }

    void OnPhase(Phase phase) override {
        if (phase == Phase::Routines) {
            StepTasks(false);
        } else if (phase == Phase::EndOfFrame) {
            StepTasks(true);
            ++endOfFrames_;
        }
    }

    void Reset() override {
        for (auto& t : tasks_) Kill(*t);
        // lastId_ is not rewound, so an id kept from before the reset does not match a later
        // routine.
        Collect();
        endOfFrames_ = 0;
    }

private:
    bool Ready(const RoutineTask& t, bool endOfFrame) const {
        const Wait& w = t.wait;
        const long long frame = Time::frameCount();
        switch (w.kind) {
            case WaitKind::EndOfFrame: return endOfFrame && w.frame <= endOfFrames_;
            // A wait made in frame 10 is met in frame 11, even if the routine phase of frame 10 is
            // still to come.
            case WaitKind::NextFrame: return !endOfFrame && frame > w.frame;
            // The frame test makes a wait of 0 seconds last until the next frame too.
            case WaitKind::GameSeconds: return !endOfFrame && frame > w.frame && Time::timePrecise() >= w.until;
            case WaitKind::RealSeconds:
                return !endOfFrame && frame > w.frame && Time::realtimeSinceStartup() >= w.until;
            case WaitKind::Poll: return !endOfFrame && w.poll(w.context);
            // A task that suspended without recording a wait is not resumed from here.
            case WaitKind::None: return false;
        }
        return false;
    }

    void StepTasks(bool endOfFrame) {
        // Routines started during the pass are appended behind this count; they have already run
        // to their first wait and are first tested in a later pass. The index survives the vector
        // growing, and the reference below does too, as tasks sit behind pointers.
        const size_t count = tasks_.size();
        for (size_t i = 0; i < count; ++i) {
            RoutineTask& t = *tasks_[i];
            if (t.finished) continue;
            if (!t.owner || (t.hasActiveOwner && (!t.activeOwner || !t.activeOwner->activeInHierarchy()))) {
                Kill(t);
                continue;
            }
            bool ready = false;
            // Cleared only once Ready has returned, so it stays true when the condition throws.
            bool threw = true;
            Runtime::Get().Guard("routine wait", [&] {
                ready = Ready(t, endOfFrame);
                threw = false;
            });
            // A condition that throws would throw every frame: the routine ends at the first.
            if (threw) {
                Kill(t);
            } else if (ready) {
                Resume(t);
            }
        }
        Collect();
    }

    void Resume(RoutineTask& t) {
        // Clears the old wait first, so that the new suspension cannot be judged by it.
        t.wait = {};
        t.running = true;
        t.current.resume();
        t.running = false;
        if (t.root.done()) {
            // The promise has caught the exception, so resume does not throw; an error from an
            // awaited routine gets here only if no parent caught it.
            if (t.root.promise().error) {
                try {
                    std::rethrow_exception(t.root.promise().error);
                } catch (const std::exception& e) {
                    Runtime::Get().ReportError("routine", e.what());
                } catch (...) {
                    Runtime::Get().ReportError("routine", "unknown exception");
                }
            }
            Destroy(t);
        } else if (t.finished) {
            // Stopped from inside its own step: the frames can go now that it has suspended.
            Destroy(t);
        }
    }

    void Kill(RoutineTask& t) {
        // The frames are already gone. A finished task that still has a root is one stopped during
        // its own step.
        if (t.finished && !t.root) return;
        t.finished = true;
        if (!t.running) Destroy(t);
    }

    void Destroy(RoutineTask& t) {
        t.finished = true;
        // Innermost first; each frame's awaiter holds no resources of its own.
        RoutineHandle h = t.current;
        while (h) {
            // Read before destroy, because the link lives in the frame being freed.
            RoutineHandle parent = h.promise().parent;
            h.destroy();
            h = parent;
        }
        t.root = {};
        t.current = {};
    }

    void Collect() {
        tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(),
                                    [](const auto& t) { return t->finished && !t->running && !t->root; }),
                     tasks_.end());
    }

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    RoutineId lastId_ = 0;
    long long endOfFrames_ = 0;
};

}  // namespace

Routine RoutinePromise::get_return_object() noexcept { return Routine(RoutineHandle::from_promise(*this)); }

std::coroutine_handle<> RoutinePromise::FinalAwaiter::await_suspend(RoutineHandle h) noexcept {
    RoutinePromise& p = h.promise();
    if (p.parent) {
        if (p.task) p.task->current = p.parent;
        // Handing back the parent continues it within the same step, so finishing a child costs no
        // extra frame. A root has no parent and returns control to Resume.
        return p.parent;
    }
    return std::noop_coroutine();
}

void Suspend(RoutineHandle h, const Wait& wait) {
    RoutineTask* task = h.promise().task;
    if (!task) return;
    task->wait = wait;
    if (wait.kind == WaitKind::EndOfFrame) {
        // End-of-frame waits compare against their own counter, the others against the frame
        // number.
        task->wait.frame = Scheduler::Get().endOfFrameCount();
    } else {
        task->wait.frame = Time::frameCount();
    }
}

}  // namespace detail

std::coroutine_handle<> Routine::Awaiter::await_suspend(detail::RoutineHandle parent) noexcept {
    detail::RoutinePromise& p = child.promise();
    p.parent = parent;
    // Sharing the task lets waits at any depth reach the same scheduler entry. Returning the child
    // then runs it at once, as it was created suspended.
    p.task = parent.promise().task;
    if (p.task) p.task->current = child;
    return child;
}

void Routine::Awaiter::await_resume() {
    if (!child) return;
    // Copied out first, since the promise holding the error dies with the frame. The child is
    // freed here, so a routine can be awaited only once.
    std::exception_ptr error = child.promise().error;
    child.destroy();
    if (error) std::rethrow_exception(error);
}

void NextFrame::await_suspend(detail::RoutineHandle h) const { detail::Suspend(h, {detail::WaitKind::NextFrame}); }

void EndOfFrame::await_suspend(detail::RoutineHandle h) const { detail::Suspend(h, {detail::WaitKind::EndOfFrame}); }

void Seconds::await_suspend(detail::RoutineHandle h) const {
    // Started at time 12.0, a wait of 1.5 seconds is due at 13.5. Suspend fills in the frame.
    detail::Suspend(h, {detail::WaitKind::GameSeconds, 0, Time::timePrecise() + static_cast<double>(seconds)});
}

void SecondsRealtime::await_suspend(detail::RoutineHandle h) const {
    detail::Suspend(h, {detail::WaitKind::RealSeconds, 0, Time::realtimeSinceStartup() + static_cast<double>(seconds)});
}

RoutineId StartRoutine(const Lifetime& owner, Routine routine, GameObject* activeOwner) {
    return detail::Scheduler::Get().Start(owner, routine, activeOwner);
}

void StopRoutine(RoutineId id) { detail::Scheduler::Get().Stop(id); }
void StopRoutinesOf(const Lifetime& owner) { detail::Scheduler::Get().StopOwner(owner); }
bool IsRoutineRunning(RoutineId id) { return detail::Scheduler::Get().Running(id); }
int RunningRoutineCount() { return detail::Scheduler::Get().Count(); }

RoutineId Component::StartRoutine(Routine routine) {
    if (!gameObject().activeInHierarchy()) {
        // As with the object switched off mid-way: nothing runs, and the frame is freed.
        if (routine) routine.handle().destroy();
        return 0;
    }
    // Qualified because the member function hides the free one of the same name.
    return engine::StartRoutine(*this, routine, &gameObject());
}

void Component::StopRoutine(RoutineId id) { engine::StopRoutine(id); }
void Component::StopAllRoutines() { engine::StopRoutinesOf(*this); }

}  // namespace engine
