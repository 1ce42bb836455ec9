/*
 * Serves placeholder native ads and makes their callbacks on a real second thread. An ad goes from
 * None through Loading and Ready to Showing and back to None, driven by Clock timers on the main
 * thread. Each result is posted as a task to the one PluginThread, which calls the game's callback
 * there. At the end of each tick the main thread waits for that queue to empty, so a callback must
 * never block on the main thread.
 */
#include "services/ads/NativeAdPluginStandIn.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include <nlohmann/json.hpp>

#include "services/ads/AdStandIns.h"
#include "services/ads/Installed.h"
#include "services/ads/PlaceholderCard.h"
#include "services/ads/StandInClock.h"

namespace services {

namespace standin {

// The plugin's own thread: runs what the main thread hands it, in order.
class PluginThread {
public:
    PluginThread() : thread_([this] { Loop(); }) {}
    // Loop() returns only once the queue is empty, so tasks posted before the stop still run
    // before join() returns.
    ~PluginThread() {
        {
            std::lock_guard lock(guard_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    PluginThread(const PluginThread&) = delete;
    PluginThread& operator=(const PluginThread&) = delete;

    void Post(std::function<void()> task) {
        {
            std::lock_guard lock(guard_);
            tasks_.push_back(std::move(task));
        }
        wake_.notify_all();
    }
    // Until every task posted so far has run.
    void WaitIdle() {
        // busy_ is checked as well as the queue, because a running task has already been taken off
        // it. Calling this from a task would wait for ever, since busy_ stays true until that task
        // returns.
        std::unique_lock lock(guard_);
        idle_.wait(lock, [this] { return tasks_.empty() && !busy_; });
    }
    std::thread::id id() const { return thread_.get_id(); }

private:
    void Loop() {
        std::unique_lock lock(guard_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || !tasks_.empty(); });
            if (tasks_.empty()) return;  // stopping, with nothing left
            std::function<void()> task = std::move(tasks_.front());
            tasks_.pop_front();
            busy_ = true;
            // The lock is let go while the task runs, so that the main thread can post more
            // meanwhile.
            lock.unlock();
            task();
            lock.lock();
            busy_ = false;
            if (tasks_.empty()) idle_.notify_all();
        }
    }

    std::mutex guard_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> tasks_;
    bool busy_ = false, stop_ = false;
    // Declared last, so that the mutex, the conditions, the queue and the flags exist before the
    // thread starts running Loop().
    std::thread thread_;
};

}  // namespace standin

using standin::Clock;
using standin::PlaceholderCard;
using standin::PluginThread;

namespace {

constexpr const char* kNetwork = "Placeholder";

// Payload(0.01) gives
// {"network":"Placeholder","revenue":0.01,"precision":"estimated","part":"","distance":0.0};
// ordered_json keeps the members in the order written here.
std::string Payload(double revenue, const std::string& part = {}, float distance = 0) {
    return nlohmann::ordered_json{
        {"network", kNetwork}, {"revenue", revenue}, {"precision", "estimated"}, {"part", part}, {"distance", distance}}
        .dump();
}

// One unit's plugin object. Its state lives on the main thread; only the callbacks cross over.
class PlaceholderNativeAd final : public NativeAdObject, public engine::Lifetime {
public:
    PlaceholderNativeAd(std::shared_ptr<PluginThread> thread, std::shared_ptr<NativeAdCallback> callback)
        : thread_(std::move(thread)), callback_(std::move(callback)) {}
    // Queued tasks hold the callback and not this object; the wait makes sure that the game hears
    // nothing more from this ad once it is destroyed. It must not run inside a callback, which
    // would wait for its own end.
    ~PlaceholderNativeAd() override { thread_->WaitIdle(); }

    void load() override {
        if (state_ == State::Loading || state_ == State::Showing) return;
        state_ = State::Loading;
        // A reload of a Ready ad drops the old expiry, which would otherwise end the new ad early.
        // Before the first load expiry_ is 0, which no timer has, as Clock counts its ids from 1.
        Clock::Get().Cancel(expiry_);
        Clock& clock = Clock::Get();
        clock.After(
            clock.Uniform(AdStandIns::kLoadSecondsMin, AdStandIns::kLoadSecondsMax),
            [this] {
                if (AdStandIns::Mode() == AdMode::Empty) {
                    state_ = State::None;
                    Deliver([](NativeAdCallback& c) { c.onNativeAdLoadFailed("No fill"); });
                    return;
                }
                state_ = State::Ready;
                revenue_ = Clock::Get().Uniform(0.002, 0.03);
                // The payload is made on the main thread and carried by value, so the plugin's
                // thread reads none of this object's state.
                Deliver([payload = Payload(revenue_)](NativeAdCallback& c) { c.onNativeAdLoaded(payload); });
                expiry_ = Clock::Get().After(
                    NativeAdPluginStandIn::kExpirySeconds,
                    [this] {
                        state_ = State::None;
                        Deliver([](NativeAdCallback& c) { c.onNativeAdExpired(); });
                    },
                    *this);
            },
            *this);
    }

    // In Fail mode this can still answer true: the failure comes out of show() itself.
    bool canShow() override { return state_ == State::Ready && AdStandIns::Mode() != AdMode::Empty; }

    void show() override {
        if (!canShow()) throw DeviceCallError("show: no native ad is ready");
        if (AdStandIns::Mode() == AdMode::Fail) {
            state_ = State::None;
            throw DeviceCallError("show: the placeholder native ad failed to show");
        }
        state_ = State::Showing;
        Clock::Get().Cancel(expiry_);
        const double revenue = revenue_;
        // Set before the card's own timers: timers due at the same moment run in the order they
        // were set, so even in Instant mode onRevenuePaid comes before onAdClosed.
        Clock::Get().After(
            0, [this, revenue] { Deliver([p = Payload(revenue)](NativeAdCallback& c) { c.onRevenuePaid(p); }); },
            *this);
        PlaceholderCard::Events events;
        events.clicked = [this, revenue](const std::string& part, float distance) {
            Deliver([p = Payload(revenue, part, distance)](NativeAdCallback& c) { c.onNativeAdClicked(p); });
        };
        // Seen to its end counts as closed by the player; cut short, as not.
        events.ended = [this](PlaceholderCard::End end) {
            state_ = State::None;
            const bool byUser = end == PlaceholderCard::End::SeenThrough;
            Deliver([byUser](NativeAdCallback& c) { c.onAdClosed(byUser); });
        };
        PlaceholderCard::Run({"Native", kNetwork, false, true}, std::move(events), *this);
    }

private:
    enum class State { None, Loading, Ready, Showing };

    void Deliver(std::function<void(NativeAdCallback&)> call) {
        // The task keeps its own share of the callback, which therefore lives until the call is
        // made.
        thread_->Post([callback = callback_, call = std::move(call)] { call(*callback); });
    }

    std::shared_ptr<PluginThread> thread_;
    std::shared_ptr<NativeAdCallback> callback_;
    State state_ = State::None;
    double revenue_ = 0;
    int expiry_ = 0;
};

}  // namespace

NativeAdPlugin& NativeAdPlugin::Get() { return standin::Installed<NativeAdPlugin, NativeAdPluginStandIn>::Get(); }

void NativeAdPlugin::Use(std::unique_ptr<NativeAdPlugin> implementation) {
    standin::Installed<NativeAdPlugin, NativeAdPluginStandIn>::Use(std::move(implementation));
}

NativeAdPluginStandIn::NativeAdPluginStandIn() : thread_(std::make_shared<PluginThread>()) {
    // The hook runs after the step's timers, so callbacks they posted are finished before the tick
    // ends. It holds the thread and not `this`.
    Clock::Get().AtEndOfTick([thread = thread_] { thread->WaitIdle(); }, *this);
}

NativeAdPluginStandIn::~NativeAdPluginStandIn() = default;

std::unique_ptr<NativeAdObject> NativeAdPluginStandIn::Create(std::string_view className, const std::string& unitId,
                                                              const DeviceObject& activity,
                                                              std::shared_ptr<NativeAdCallback> callback) {
    if (className != kClass) throw DeviceCallError("no class " + std::string(className));
    if (!activity) throw DeviceCallError(std::string(className) + " needs the activity");
    if (!callback) throw DeviceCallError(std::string(className) + " needs a " + std::string(kCallbackInterface));
    (void)unitId;  // the stand-in serves every unit alike
    // All ads of this plugin share one thread, so their callbacks never overlap and come in the
    // order posted.
    return std::make_unique<PlaceholderNativeAd>(thread_, std::move(callback));
}

std::thread::id NativeAdPluginStandIn::CallbackThread() const { return thread_->id(); }

}  // namespace services
