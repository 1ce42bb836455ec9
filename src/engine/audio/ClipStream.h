#pragma once
// One playback of a streamed clip: the worker thread decodes ahead into a ring of chunks, and the
// mixing thread takes frames from it. The mixing side touches nothing but the ring.
//
// A restart (play from a position, seek, stop) starts a new generation: the worker seeks and
// decodes from there, and the reader drops every chunk of an older generation it meets.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/audio/SoundFile.h"

namespace engine {
class AudioClip;
}

namespace engine::audio {

class ClipStream {
public:
    static constexpr int kChunkFrames = 1024;
    // About 0.7 s ahead at 48 kHz: enough for the fastest pitch between two worker passes.
    static constexpr int kChunks = 32;

    explicit ClipStream(std::shared_ptr<const AudioClip> clip);
    ~ClipStream();
    ClipStream(const ClipStream&) = delete;
    ClipStream& operator=(const ClipStream&) = delete;

    // Main thread.
    void Restart(std::uint32_t generation, long long frame);
    void SetLoop(bool loop) { loop_.store(loop, std::memory_order_relaxed); }

    // Worker thread: decodes while the ring has room; true when it produced anything.
    bool Fill();

    // Mixing thread. Whether `frames` frames of `generation` can be pulled without a gap (always
    // true once the data has ended: what follows the end is silence).
    bool Ready(std::uint32_t generation, long long frames);
    // The next frame of `generation`, as two channels; silence past the end or when none is ready.
    void Pull(std::uint32_t generation, float* frame);

private:
    struct Chunk {
        std::uint32_t generation = 0;
        int frames = 0;
        bool end = false;
        float data[kChunkFrames * 2];
    };
    static bool Older(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b) < 0; }
    void DropStale(std::uint32_t generation);
    Chunk& Slot(std::uint32_t index) { return chunks_[index % kChunks]; }
    bool Push(std::uint32_t generation, int frames, bool end);

    std::shared_ptr<const AudioClip> clip_;
    const int channels_;
    std::unique_ptr<Chunk[]> chunks_;
    std::atomic<std::uint32_t> head_{0};  // chunks written (worker)
    std::atomic<std::uint32_t> tail_{0};  // chunks consumed (mixing thread)
    int readOffset_ = 0;                  // frames taken from the chunk at tail_ (mixing thread)

    std::mutex requestMutex_;
    std::atomic<std::uint32_t> requestedGeneration_{0};
    long long requestedFrame_ = 0;
    std::atomic<bool> loop_{false};

    // Worker thread only.
    std::unique_ptr<SoundFile> file_;
    bool openFailed_ = false;
    std::uint32_t producing_ = 0;
    bool producedEnd_ = false;
};

}  // namespace engine::audio
