#pragma once
// A control's event (a click, a new value): listeners that end with their owners.
//
//   button.onClick.AddListener(*this, [this] { Close(); });

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace engine::ui {

template <class... Args>
class UiEvent {
public:
    // The listener is skipped, and dropped, once its owner has been destroyed.
    void AddListener(const Lifetime& owner, std::function<void(Args...)> listener) {
        listeners_.push_back({Ref<const Lifetime>(&owner), std::move(listener)});
    }
    void RemoveListeners(const Lifetime& owner) {
        std::erase_if(listeners_, [&](const Listener& l) { return l.owner.Get() == &owner || !l.owner; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const {
        int n = 0;
        for (const Listener& l : listeners_) n += l.owner ? 1 : 0;
        return n;
    }

    // Listeners added while it runs wait for the next call; an escaping error is reported, and the rest still run.
    void Invoke(Args... args) {
        std::erase_if(listeners_, [](const Listener& l) { return !l.owner; });
        const std::vector<Listener> now = listeners_;
        for (const Listener& l : now) {
            if (!l.owner) continue;
            Runtime::Get().Guard("UI event", [&] { l.run(args...); });
        }
    }

private:
    struct Listener {
        Ref<const Lifetime> owner;
        std::function<void(Args...)> run;
    };
    std::vector<Listener> listeners_;
};

}  // namespace engine::ui
