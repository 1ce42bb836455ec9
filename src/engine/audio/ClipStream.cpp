/*
 * Passes decoded audio from one worker thread to one mixing thread through a ring without locks.
 * Fill writes a chunk and then raises head_; Ready and Pull read chunks and raise tail_, which
 * gives slots back. Restart hands the worker a generation and start frame under a mutex that the
 * mixing side never takes. The end of the data travels in the ring as well, as an empty chunk
 * marked end.
 */
#include "engine/audio/ClipStream.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine::audio {

ClipStream::ClipStream(std::shared_ptr<const AudioClip> clip)
    : clip_(std::move(clip)), channels_(clip_->channels()), chunks_(new Chunk[kChunks]) {}

ClipStream::~ClipStream() = default;

// Frame and generation change under one lock, so Fill can't pair a new generation with an old
// frame. The generation is atomic as well, for Fill's check between chunks without the lock.
void ClipStream::Restart(std::uint32_t generation, long long frame) {
    std::lock_guard lock(requestMutex_);
    requestedFrame_ = frame;
    requestedGeneration_.store(generation, std::memory_order_release);
}

// The caller must have found room first. The release store of head_ comes last, so a reader that
// sees the new count also sees the finished chunk.
bool ClipStream::Push(std::uint32_t generation, int frames, bool end) {
    const std::uint32_t head = head_.load(std::memory_order_relaxed);
    Chunk& c = Slot(head);
    c.generation = generation;
    c.frames = frames;
    c.end = end;
    head_.store(head + 1, std::memory_order_release);
    return true;
}

bool ClipStream::Fill() {
    std::uint32_t generation;
    long long frame;
    {
        std::lock_guard lock(requestMutex_);
        generation = requestedGeneration_.load(std::memory_order_relaxed);
        frame = requestedFrame_;
    }
    if (generation == 0) return false;

    if (generation != producing_) {
        producing_ = generation;
        producedEnd_ = false;
        if (!file_ && !openFailed_) {
            std::string error;
            file_ = SoundFile::Open(clip_->source(), &error);
            if (!file_) {
                openFailed_ = true;
                log::Warn("streamed clip {} plays silent: {}", clip_->name(), error);
            }
        }
        if (file_ && !file_->Seek(frame)) {
            log::Warn("streamed clip {}: cannot seek to frame {}", clip_->name(), frame);
            file_.reset();
            openFailed_ = true;
        }
    }

    bool produced = false;
    bool rewound = false;
    // Both counts may wrap; unsigned subtraction still gives the fill level, as with head 2 and
    // tail 4294967294, which makes 4.
    while (!producedEnd_ && head_.load(std::memory_order_relaxed) - tail_.load(std::memory_order_acquire) < kChunks) {
        // A newer restart makes the rest of this generation worthless.
        if (requestedGeneration_.load(std::memory_order_acquire) != generation) break;
        produced = true;
        if (!file_) {
            producedEnd_ = Push(generation, 0, true);
            break;
        }
        Chunk& c = Slot(head_.load(std::memory_order_relaxed));
        const long long got = file_->Read(c.data, kChunkFrames);
        if (got > 0) {
            Push(generation, static_cast<int>(got), false);
            rewound = false;
        }
        // A short read means the end: 2500 frames arrive as 1024, 1024 and 452.
        if (got == kChunkFrames) continue;
        if (got < 0) log::Warn("streamed clip {}: damaged data, the rest plays silent", clip_->name());
        // At the end: round again when looping (a clip that yields nothing after a rewind ends).
        if (got >= 0 && loop_.load(std::memory_order_relaxed) && !rewound && file_->Seek(0)) {
            rewound = true;
            continue;
        }
        // The short chunk may have taken the last slot. The end mark then waits for a later call,
        // since pushing it now would overwrite a chunk not yet consumed.
        if (head_.load(std::memory_order_relaxed) - tail_.load(std::memory_order_acquire) >= kChunks) break;
        producedEnd_ = Push(generation, 0, true);
    }
    return produced;
}

void ClipStream::DropStale(std::uint32_t generation) {
    std::uint32_t tail = tail_.load(std::memory_order_relaxed);
    const std::uint32_t head = head_.load(std::memory_order_acquire);
    while (tail != head && Older(Slot(tail).generation, generation)) {
        ++tail;
        readOffset_ = 0;
    }
    tail_.store(tail, std::memory_order_release);
}

bool ClipStream::Ready(std::uint32_t generation, long long frames) {
    DropStale(generation);
    const std::uint32_t head = head_.load(std::memory_order_acquire);
    // With 1000 frames already taken from the first of two full chunks, 24 + 1024 = 1048 remain.
    long long available = -readOffset_;
    for (std::uint32_t i = tail_.load(std::memory_order_relaxed); i != head; ++i) {
        const Chunk& c = Slot(i);
        if (c.generation != generation) return false;
        if (c.end) return true;
        available += c.frames;
        if (available >= frames) return true;
    }
    return false;
}

void ClipStream::Pull(std::uint32_t generation, float* frame) {
    frame[0] = frame[1] = 0.0f;
    DropStale(generation);
    const std::uint32_t tail = tail_.load(std::memory_order_relaxed);
    if (tail == head_.load(std::memory_order_acquire)) return;
    const Chunk& c = Slot(tail);
    // An end chunk is not consumed, so it keeps giving silence until a newer generation drops it.
    if (c.generation != generation || c.end) return;
    const float* f = c.data + static_cast<size_t>(readOffset_) * static_cast<size_t>(channels_);
    frame[0] = f[0];
    frame[1] = channels_ == 2 ? f[1] : f[0];
    if (++readOffset_ == c.frames) {
        readOffset_ = 0;
        tail_.store(tail + 1, std::memory_order_release);
    }
}

}  // namespace engine::audio
