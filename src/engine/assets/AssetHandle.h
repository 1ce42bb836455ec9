#pragma once
// A typed handle on one load. Copies share the load; Release lets go of the asset for all of them.
// Assets are shared: whoever still holds the asset itself (a playing clip, say) keeps it alive.
//
//   AssetHandle<TextAsset> table = Assets::LoadAsync<TextAsset>("Tables/levels.json");
//   co_await table;   // a named handle: g++ 12 mishandles temporaries inside co_await
//   if (table.status() == AsyncStatus::Succeeded) Use(table.result()->text());
//   table.Release();

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AssetOperation.h"

namespace engine {

namespace detail {
// Done and failed: what an empty handle waits on.
const AsyncOperation& NothingLoaded();
}  // namespace detail

template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<LoadOperation> op) : op_(std::move(op)) {}

    // False before a load and after Release.
    bool IsValid() const { return op_ && !op_->released(); }
    AsyncStatus status() const { return op_ ? op_->status() : AsyncStatus::None; }
    bool isDone() const { return op_ && op_->isDone(); }
    float progress() const { return op_ ? op_->progress() : 0.0f; }
    // Why the load failed; empty while it runs, on success and before a load.
    const std::string& error() const {
        static const std::string none;
        return op_ ? op_->error() : none;
    }
    const RemoteFailure& remoteFailure() const {
        static const RemoteFailure none;
        return op_ ? op_->remoteFailure() : none;
    }
    std::shared_ptr<T> result() const { return op_ ? std::static_pointer_cast<T>(op_->result()) : nullptr; }
    const std::string& address() const {
        static const std::string none;
        return op_ ? op_->address() : none;
    }

    // Runs once the load is done; skipped if the owner has gone by then.
    void OnCompleted(const Lifetime& owner, std::function<void()> callback) const {
        if (op_) op_->OnCompleted(owner, std::move(callback));
    }
    void Release() {
        if (op_) op_->Release();
    }

    AsyncOperation::Awaiter operator co_await() const& noexcept {
        return {op_ ? static_cast<const AsyncOperation*>(op_.get()) : &detail::NothingLoaded()};
    }
    void operator co_await() && = delete;

private:
    std::shared_ptr<LoadOperation> op_;
};

}  // namespace engine
