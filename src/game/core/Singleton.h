#pragma once
// The single instance of a plain class, made on first use. Every access takes the lock, so two
// threads asking at once get the same instance.

#include <memory>
#include <mutex>

#include "game/core/StaticState.h"

template <class T>
class Singleton {
public:
    static T& Instance() {
        std::lock_guard lock(locker);
        if (!_instance) {
            // A throwing constructor leaves no instance; the next access tries again.
            _instance = std::make_unique<T>();
            static const bool hooked = (StaticState::OnReset([] {
                                            std::lock_guard relock(locker);
                                            _instance.reset();
                                        }),
                                        true);
            (void)hooked;
        }
        return *_instance;
    }

protected:
    Singleton() = default;

private:
    static inline std::unique_ptr<T> _instance;
    static inline std::mutex locker;
};
