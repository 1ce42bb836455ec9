#pragma once
// The local stand-in of the store's review flow. There is no store here, so nothing is shown: each
// step answers after a short delay and reports itself. A test or the test host can make a step
// fail.

#include "engine/core/Ref.h"
#include "services/review/StoreReview.h"

namespace services {

class StoreReviewStandIn final : public StoreReview, public engine::Lifetime {
public:
    // Which step answers with an error.
    enum class Failure { None, Request, Launch };
    static constexpr double kStepSeconds = 0.4;
    static constexpr int kRequestError = 1;
    static constexpr int kLaunchError = 2;

    void RequestReviewFlow(Requested done) override;
    void LaunchReviewFlow(const ReviewInfo& info, Launched done) override;

    Failure failure = Failure::None;

    // The stand-in in use, or none when another implementation was installed.
    static StoreReviewStandIn* Current();
};

}  // namespace services
