#pragma once
// The store's in-app review flow: a request for the review information, then the launch of the
// flow with it. Each step completes on the main thread with an error code (0 when it went well);
// the store decides alone whether anything is shown, so a finished launch says nothing about a
// rating.

#include <functional>
#include <memory>
#include <string>

namespace services {

// What a request hands to the launch.
struct ReviewInfo {
    std::string token;
};

class StoreReview {
public:
    using Requested = std::function<void(int error, const ReviewInfo& info)>;
    using Launched = std::function<void(int error)>;

    virtual ~StoreReview() = default;
    virtual void RequestReviewFlow(Requested done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, Launched done) = 0;

    // The one in use; the stand-in unless another was installed. A runtime reset brings a fresh
    // stand-in.
    static StoreReview& Get();
    static void Use(std::unique_ptr<StoreReview> implementation);
};

}  // namespace services
