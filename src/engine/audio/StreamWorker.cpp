#include "engine/audio/StreamWorker.h"

#include <algorithm>

#include "engine/audio/ClipStream.h"

namespace engine::audio {

namespace {
// How long the worker sleeps when nobody wakes it; well inside a stream's read-ahead.
constexpr std::chrono::milliseconds kPollInterval{4};
}  // namespace

StreamWorker& StreamWorker::Get() {
    // Never destroyed: a device callback may still be reading streams while the process exits.
    static StreamWorker* worker = new StreamWorker;
    return *worker;
}

StreamWorker::StreamWorker() : thread_([this] { Run(); }) { thread_.detach(); }

void StreamWorker::Add(std::shared_ptr<ClipStream> stream) {
    {
        std::lock_guard lock(mutex_);
        streams_.push_back(std::move(stream));
        woken_ = true;
    }
    wake_.notify_one();
}

void StreamWorker::Remove(const ClipStream* stream) {
    std::lock_guard lock(mutex_);
    streams_.erase(std::remove_if(streams_.begin(), streams_.end(), [&](const auto& s) { return s.get() == stream; }),
                   streams_.end());
}

void StreamWorker::Wake() {
    {
        std::lock_guard lock(mutex_);
        woken_ = true;
    }
    wake_.notify_one();
}

void StreamWorker::Run() {
    std::vector<std::shared_ptr<ClipStream>> pass;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait_for(lock, kPollInterval, [&] { return woken_; });
            woken_ = false;
            pass = streams_;
        }
        bool produced = false;
        for (const auto& stream : pass) produced |= stream->Fill();
        // A stream removed meanwhile is released here, off the main thread's path.
        pass.clear();
        if (produced) {
            std::lock_guard lock(mutex_);
            produced_.notify_all();
        }
    }
}

}  // namespace engine::audio
