#pragma once
// Routines: C++20 coroutines resumed by the frame loop.
//
//   Routine Panel::Blink() {
//       co_await Seconds(1.0f);
//       co_await Until([&] { return ready; });
//       co_await NextFrame();
//   }
//   StartRoutine(Blink());
//
// A routine runs to its first wait at once and ends with its owner, or when the owner's object is
// switched off. Every awaitable here is trivially destructible: g++ 12 mishandles temporaries with
// destructors inside a co_await expression, so an operation with state (an asset load, say) is bound
// to a local and awaited by name.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Routine;

namespace detail {

struct RoutineTask;

enum class WaitKind { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Poll };

struct Wait {
    WaitKind kind = WaitKind::None;
    long long frame = 0;  // frame or end-of-frame count at suspension
    double until = 0;     // for the two kinds of seconds
    bool (*poll)(const void*) = nullptr;
    const void* context = nullptr;
};

struct RoutinePromise {
    RoutineTask* task = nullptr;
    std::coroutine_handle<RoutinePromise> parent;
    std::exception_ptr error;

    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

using RoutineHandle = std::coroutine_handle<RoutinePromise>;

// Records what the innermost routine waits for.
void Suspend(RoutineHandle h, const Wait& wait);

}  // namespace detail

class [[nodiscard]] Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    explicit Routine(detail::RoutineHandle h) : handle_(h) {}
    // Deliberately no destructor: the frame belongs to whoever starts or awaits the routine.

    detail::RoutineHandle handle() const { return handle_; }
    explicit operator bool() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it as part of the awaiting one; its errors pass up.
    struct Awaiter {
        detail::RoutineHandle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(detail::RoutineHandle parent) noexcept;
        void await_resume();
    };
    Awaiter operator co_await() const noexcept { return {handle_}; }

private:
    detail::RoutineHandle handle_;
};

static_assert(std::is_trivially_destructible_v<Routine>);

// Resumes in the next frame's routine step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(detail::RoutineHandle h) const;
    void await_resume() const noexcept {}
};

// Resumes after this frame's late updates.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(detail::RoutineHandle h) const;
    void await_resume() const noexcept {}
};

// Waits scaled game time: it stands still while the time scale is 0.
struct Seconds {
    float seconds;
    explicit Seconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(detail::RoutineHandle h) const;
    void await_resume() const noexcept {}
};

// Waits unscaled time.
struct SecondsRealtime {
    float seconds;
    explicit SecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(detail::RoutineHandle h) const;
    void await_resume() const noexcept {}
};

// Resumes at once when the condition holds, else in the first routine step in which it does.
template <class F>
struct Until {
    F condition;
    explicit Until(F f) : condition(std::move(f)) {}
    bool await_ready() { return static_cast<bool>(condition()); }
    void await_suspend(detail::RoutineHandle h) {
        detail::Suspend(h, {detail::WaitKind::Poll, 0, 0,
                            [](const void* self) {
                                auto* me = static_cast<Until*>(const_cast<void*>(self));
                                return static_cast<bool>(me->condition());
                            },
                            this});
    }
    void await_resume() const noexcept {}
};

// Waits while the condition holds.
template <class F>
struct While {
    F condition;
    explicit While(F f) : condition(std::move(f)) {}
    bool await_ready() { return !condition(); }
    void await_suspend(detail::RoutineHandle h) {
        detail::Suspend(h, {detail::WaitKind::Poll, 0, 0,
                            [](const void* self) {
                                auto* me = static_cast<While*>(const_cast<void*>(self));
                                return !me->condition();
                            },
                            this});
    }
    void await_resume() const noexcept {}
};

// Starts a routine owned by any object with a lifetime (a component, a plain service).
// `activeOwner`, when given, also stops it when that object is switched off.
RoutineId StartRoutine(const Lifetime& owner, Routine routine, GameObject* activeOwner = nullptr);
void StopRoutine(RoutineId id);
void StopRoutinesOf(const Lifetime& owner);
bool IsRoutineRunning(RoutineId id);
// Routines alive right now (for tests and diagnostics).
int RunningRoutineCount();

}  // namespace engine
