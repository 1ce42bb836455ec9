#pragma once
// The asset system's part in the frame: hands finished work back to its operations in the async
// step, and owns the worker threads and the state behind Assets. Internal to the engine.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetOperation.h"
#include "engine/assets/AssetSettings.h"
#include "engine/assets/CatalogSet.h"
#include "engine/assets/Transfers.h"
#include "engine/assets/WorkerPool.h"
#include "engine/core/Runtime.h"

namespace engine {

// One read or download with its parse, shared by every load of the same asset that overlaps it.
struct LoadJob {
    std::shared_ptr<Task> task = std::make_shared<Task>();
    // Written by the workers before the task is done.
    std::shared_ptr<void> asset;
    std::string error;
    RemoteFailure remote;
    std::string warning;
    // Frame loop only.
    std::shared_ptr<Transfer> transfer;
    std::int64_t size = 0;
    std::vector<std::shared_ptr<LoadOperation>> ops;
};

class AssetSystem final : public System {
public:
    using AssetKey = std::tuple<std::type_index, std::string, std::string>;  // type, address, SHA-256

    static AssetSystem& Get();

    void OnPhase(Phase phase) override;
    void Reset() override;

    // `deliver` runs in a later frame's async step. Work on this device (`join`) is delivered in
    // the next frame, waiting for `task` if it has not finished; a download's once its task is done,
    // with `progress` called every frame until then. No task: the next frame.
    void Queue(std::shared_ptr<Task> task, bool join, std::function<void()> deliver,
               std::function<void()> progress = {});
    void QueueNext(std::function<void()> deliver) { Queue(nullptr, true, std::move(deliver)); }

    WorkerPool& pool();
    Transfers& transfers();

    // Reads the catalogues on first use.
    CatalogSet& catalogs();
    void ForgetExpired();

    AssetSettings settings;
    std::vector<std::string> initErrors;
    std::map<std::string, Catalog> fetched;  // by the last check, not yet in use
    std::map<AssetKey, std::shared_ptr<LoadJob>> inflight;
    std::map<AssetKey, std::weak_ptr<void>> loaded;

private:
    struct Pending {
        long long frame;
        std::shared_ptr<Task> task;
        bool join;
        std::function<void()> deliver;
        std::function<void()> progress;
    };
    AssetSystem() = default;
    void Deliver();
    void Shutdown();

    CatalogSet catalogs_;
    std::vector<Pending> pending_;
    std::unique_ptr<WorkerPool> pool_;
    std::unique_ptr<Transfers> transfers_;
};

}  // namespace engine
