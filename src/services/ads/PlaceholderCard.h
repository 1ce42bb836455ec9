#pragma once
// Internal to the ad stand-ins: one placeholder ad from its show to its end. In Fill mode it is a
// card on the screen for 3 s (a reward) or 2 s, with a close control that ends it early; Instant
// runs it to its end and Skip closes it early, both within the frame.

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "services/ads/AdScreens.h"

namespace services::standin {

class PlaceholderCard {
public:
    enum class End { SeenThrough, ClosedEarly };
    struct Events {
        std::function<void()> rewarded;  // for a rewarded card seen through, just before its end
        std::function<void(End)> ended;
        std::function<void(const std::string& part, float distanceToClose)> clicked;
    };

    // Starts it now; its events come in late-update phases, while `owner` lives.
    static void Run(const AdCardLook& look, Events events, const engine::Lifetime& owner);
};

}  // namespace services::standin
