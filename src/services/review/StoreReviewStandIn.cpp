#include "services/review/StoreReviewStandIn.h"

#include "services/Reports.h"
#include "services/ads/Installed.h"
#include "services/ads/StandInClock.h"

namespace services {

using Implementation = standin::Installed<StoreReview, StoreReviewStandIn>;

StoreReview& StoreReview::Get() { return Implementation::Get(); }

void StoreReview::Use(std::unique_ptr<StoreReview> implementation) { Implementation::Use(std::move(implementation)); }

StoreReviewStandIn* StoreReviewStandIn::Current() { return dynamic_cast<StoreReviewStandIn*>(&StoreReview::Get()); }

void StoreReviewStandIn::RequestReviewFlow(Requested done) {
    // The outcome is decided at the call, so changing failure during the delay affects later calls
    // only.
    const int error = failure == Failure::Request ? kRequestError : 0;
    standin::Clock::Get().After(
        kStepSeconds,
        [error, done = std::move(done)] {
            Reports::Append("review", "request", {{"error", std::int64_t{error}}});
            if (done) done(error, ReviewInfo{error == 0 ? "stand-in" : ""});
        },
        *this);
}

void StoreReviewStandIn::LaunchReviewFlow(const ReviewInfo& info, Launched done) {
    // After a failed request (error 1, empty token) the launch answers 2 even with failure at
    // None.
    const int error = failure == Failure::Launch || info.token.empty() ? kLaunchError : 0;
    standin::Clock::Get().After(
        kStepSeconds,
        [error, done = std::move(done)] {
            Reports::Append("review", "launch", {{"error", std::int64_t{error}}});
            if (done) done(error);
        },
        *this);
}

}  // namespace services
