#pragma once
// Internal to the ad services: the one implementation of an interface in use, the stand-in unless
// another was installed. A runtime reset stands for a new process and brings a fresh stand-in.

#include <memory>

#include "engine/core/Runtime.h"

namespace services::standin {

template <class Interface, class StandIn>
class Installed final : public engine::System {
public:
    static Interface& Get() {
        auto& self = engine::SystemInstance<Installed>();
        if (!self.current_) self.current_ = std::make_unique<StandIn>();
        return *self.current_;
    }
    static void Use(std::unique_ptr<Interface> implementation) {
        engine::SystemInstance<Installed>().current_ = std::move(implementation);
    }

    void OnPhase(engine::Phase) override {}
    void Reset() override { current_.reset(); }

private:
    std::unique_ptr<Interface> current_;
};

}  // namespace services::standin
