#pragma once
// The thread that decodes streamed clips ahead of the mixer. Streams are added and removed from
// the main thread; the worker wakes when asked and otherwise every few milliseconds, since the
// device callback must not signal it.

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::audio {

class ClipStream;

class StreamWorker {
public:
    static StreamWorker& Get();

    void Add(std::shared_ptr<ClipStream> stream);
    void Remove(const ClipStream* stream);
    // Asks for a pass now (after a restart, say).
    void Wake();

    // Waits until `ready()` holds, waking the worker, for the virtual clock, which must never mix
    // ahead of decoding; false after `timeout`.
    template <class Ready>
    bool WaitUntil(Ready&& ready, std::chrono::milliseconds timeout) {
        if (ready()) return true;
        Wake();
        std::unique_lock lock(mutex_);
        return produced_.wait_for(lock, timeout, [&] { return ready(); });
    }

private:
    StreamWorker();
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable produced_;
    bool woken_ = false;
    std::vector<std::shared_ptr<ClipStream>> streams_;
    std::thread thread_;
};

}  // namespace engine::audio
