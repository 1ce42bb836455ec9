#pragma once
// What the asset system's operations give back: a status, a result and, after a remote step
// failed, what the server answered.

#include <memory>
#include <string>
#include <utility>

#include "engine/core/AsyncOperation.h"

namespace engine {

enum class AsyncStatus { None, Succeeded, Failed };

// The server's side of a failure: the HTTP status (-1 when none came) and the URL asked for.
struct RemoteFailure {
    long responseCode = -1;
    std::string url;
};

template <class T>
class AssetOperation : public AsyncOperation {
public:
    AsyncStatus status() const {
        if (!isDone()) return AsyncStatus::None;
        return failed() ? AsyncStatus::Failed : AsyncStatus::Succeeded;
    }
    const T& result() const { return result_; }
    const RemoteFailure& remoteFailure() const { return remote_; }

    // Both finish the operation and run its callbacks; a finished operation ignores them.
    void Succeed(T value) {
        if (isDone()) return;
        result_ = std::move(value);
        Finish();
    }
    void Fail(std::string reason, RemoteFailure remote = {}) {
        if (isDone()) return;
        remote_ = std::move(remote);
        Finish(reason.empty() ? std::string("failed") : std::move(reason));
    }

protected:
    T result_{};
    RemoteFailure remote_;
};

// One load of an asset by address; its result is the asset, of the type that was asked for.
class LoadOperation final : public AssetOperation<std::shared_ptr<void>> {
public:
    explicit LoadOperation(std::string address) : address_(std::move(address)) {}
    const std::string& address() const { return address_; }
    bool released() const { return released_; }
    // Lets go of the asset; a load still running ends as failed.
    void Release() {
        released_ = true;
        result_.reset();
        if (!isDone()) Fail("released before it finished loading");
    }

private:
    std::string address_;
    bool released_ = false;
};

}  // namespace engine
