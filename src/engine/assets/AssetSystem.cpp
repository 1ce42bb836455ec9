/*
 * Brings finished background work back to the frame loop. Queue stamps work with the current
 * frame, and Deliver, run in the async phase, picks out what is ready and calls it under the
 * runtime's guard. Threads, transfers and catalogues are made on first use. Reset drains the
 * background work and then empties the state, while Shutdown does only the draining.
 */
#include "engine/assets/AssetSystem.h"

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Reads and parses overlap with each other; more would mostly wait on the disk.
constexpr int kWorkerThreads = 2;
}  // namespace

AssetSystem& AssetSystem::Get() {
    // Allocated and not deleted, so the exit handler can still reach it.
    static AssetSystem* system = [] {
        auto* s = new AssetSystem;
        Runtime::Get().AddSystem(s);
        // Workers must be quiet before the libraries they use are torn down at exit.
        std::atexit([] { Get().Shutdown(); });
        return s;
    }();
    return *system;
}

WorkerPool& AssetSystem::pool() {
    if (!pool_) pool_ = std::make_unique<WorkerPool>(kWorkerThreads);
    return *pool_;
}

Transfers& AssetSystem::transfers() {
    if (!transfers_) transfers_ = std::make_unique<Transfers>();
    return *transfers_;
}

CatalogSet& AssetSystem::catalogs() {
    if (!catalogs_.loaded()) {
        // The errors are kept as well as logged, because Assets::Initialize reports them later.
        initErrors = catalogs_.Load(Application::contentPath(), Application::cachePath());
        for (const std::string& e : initErrors) log::Error("assets: {}", e);
    }
    return catalogs_;
}

void AssetSystem::ForgetExpired() {
    for (auto it = loaded.begin(); it != loaded.end();) {
        it = it->second.expired() ? loaded.erase(it) : std::next(it);
    }
}

void AssetSystem::Queue(std::shared_ptr<Task> task, bool join, std::function<void()> deliver,
                        std::function<void()> progress) {
    pending_.push_back({Time::frameCount(), std::move(task), join, std::move(deliver), std::move(progress)});
}

void AssetSystem::OnPhase(Phase phase) {
    if (phase == Phase::Async) Deliver();
}

void AssetSystem::Deliver() {
    const long long frame = Time::frameCount();
    std::vector<std::function<void()>> due;
    std::vector<Pending> waiting;
    for (Pending& p : pending_) {
        // Work queued in frame 10 is delivered in frame 11 at the earliest. A joined entry is then
        // ready even if its task still runs, and the Wait below blocks for it.
        const bool ready = p.frame < frame && (!p.task || p.join || p.task->IsDone());
        if (ready) {
            if (p.task) p.task->Wait();
            due.push_back(std::move(p.deliver));
        } else {
            if (p.progress) p.progress();
            waiting.push_back(std::move(p));
        }
    }
    // Swapped before any delivery runs; swapping afterwards would throw away what the deliveries
    // queue.
    pending_.swap(waiting);
    // Deliveries may start more work; it lands in pending_ for a later frame.
    for (auto& d : due) Runtime::Get().Guard("asset operation", d);
}

void AssetSystem::Reset() {
    // Transfers end first because their callbacks post to the pool, and the state goes last, once
    // nothing in the background is using it.
    if (transfers_) transfers_->CancelAllAndWait();
    if (pool_) pool_->WaitIdle();
    pending_.clear();
    catalogs_.Clear();
    settings = {};
    initErrors.clear();
    fetched.clear();
    inflight.clear();
    loaded.clear();
}

void AssetSystem::Shutdown() {
    if (transfers_) transfers_->Stop();
    if (pool_) pool_->WaitIdle();
}

}  // namespace engine
