/*
 * Runs one placeholder ad as a set of Clock timers around a shared Showing record, which the
 * timers and the card's handlers keep alive. The close control, the end timer and the Instant and
 * Skip modes all lead to Finish(), which lets the first of them win. The card's handlers only set
 * timers, so the caller's events come from the clock.
 */
#include "services/ads/PlaceholderCard.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "services/ads/AdStandIns.h"
#include "services/ads/StandInClock.h"

namespace services::standin {

namespace {

struct Showing {
    PlaceholderCard::Events events;
    bool rewarded = false;
    bool over = false;
    std::optional<AdScreens::CardId> card;
    std::vector<int> timers;
};

// `over` is set before any callback, so a close press and the end timer falling in one step give a
// single `ended`.
void Finish(const std::shared_ptr<Showing>& s, PlaceholderCard::End end) {
    if (s->over) return;
    s->over = true;
    // Cancelling the timer that is running this very call does nothing, as the clock has already
    // taken it off its list.
    for (int id : s->timers) Clock::Get().Cancel(id);
    if (s->card) {
        if (AdScreens* screens = AdScreens::Current()) screens->CloseCard(*s->card);
    }
    if (end == PlaceholderCard::End::SeenThrough && s->rewarded && s->events.rewarded) s->events.rewarded();
    if (s->events.ended) s->events.ended(end);
}

}  // namespace

void PlaceholderCard::Run(const AdCardLook& look, Events events, const engine::Lifetime& owner) {
    auto showing = std::make_shared<Showing>();
    showing->events = std::move(events);
    showing->rewarded = look.rewarded;
    Clock& clock = Clock::Get();
    const AdMode mode = AdStandIns::Mode();
    if (mode == AdMode::Instant || mode == AdMode::Skip) {
        const End end = mode == AdMode::Instant ? End::SeenThrough : End::ClosedEarly;
        clock.After(
            0, [showing, end] { Finish(showing, end); }, owner);
        return;
    }

    const float length = look.rewarded ? AdStandIns::kRewardSeconds : AdStandIns::kCardSeconds;
    // With no screens the ad still runs its length unseen and ends as seen through.
    if (AdScreens* screens = AdScreens::Current()) {
        AdScreens::CardEvents cardEvents;
        // A press ends the card in this frame's late update, where every other answer lands too.
        const engine::Ref<const engine::Lifetime> alive(&owner);
        cardEvents.closePressed = [showing, alive] {
            if (!alive || showing->over) return;
            Clock::Get().After(
                0, [showing] { Finish(showing, End::ClosedEarly); }, *alive);
        };
        cardEvents.clicked = [showing, alive](const std::string& part, float distance) {
            if (!alive || showing->over || !showing->events.clicked) return;
            Clock::Get().After(
                0,
                [showing, part, distance] {
                    if (!showing->over) showing->events.clicked(part, distance);
                },
                *alive);
        };
        showing->card = screens->OpenCard(look, std::move(cardEvents));
        screens->ShowCountdown(*showing->card, static_cast<int>(std::ceil(length)));
        // For a length of 3 the card shows 3 at once, 2 after 1 s and 1 after 2 s; the end timer
        // below closes it at 3 s.
        for (int left = static_cast<int>(std::ceil(length)) - 1; left >= 1; --left) {
            showing->timers.push_back(clock.After(
                length - left,
                [showing, left] {
                    if (showing->card && AdScreens::Current())
                        AdScreens::Current()->ShowCountdown(*showing->card, left);
                },
                owner));
        }
    }
    showing->timers.push_back(clock.After(
        length, [showing] { Finish(showing, End::SeenThrough); }, owner));
}

}  // namespace services::standin
