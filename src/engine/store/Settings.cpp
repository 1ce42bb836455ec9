/*
 * Holds the one process-wide store in a function-local static, and creates a memory store on first
 * use when no file is open.
 */
#include "engine/store/Settings.h"

#include <memory>

#include "engine/core/Runtime.h"

namespace engine {

namespace {

std::unique_ptr<Store>& Current() {
    static std::unique_ptr<Store> store;
    return store;
}

// Empties the memory store between tests; a file stays as the host opened it.
class SettingsReset final : public System {
public:
    // The static flag registers the system once, however many memory stores are created.
    static void Ensure() {
        static const bool registered = [] {
            static SettingsReset reset;
            Runtime::Get().AddSystem(&reset);
            return true;
        }();
        (void)registered;
    }
    void OnPhase(Phase) override {}
    void Reset() override {
        if (Current() && !Current()->isPersistent()) Current().reset();
    }
};

}  // namespace

void Settings::Open(const std::string& path) {
    // Built before the swap, so that a throwing constructor leaves the current store in place.
    auto opened = std::make_unique<Store>(path);
    Current() = std::move(opened);
}

void Settings::Close() { Current().reset(); }

bool Settings::IsPersistent() { return Current() && Current()->isPersistent(); }

Store& Settings::store() {
    auto& current = Current();
    if (!current) {
        SettingsReset::Ensure();
        current = Store::InMemory();
    }
    return *current;
}

}  // namespace engine
