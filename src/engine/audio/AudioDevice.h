#pragma once
// The sound device: SDL's default output, opened in the mixer's format, pulling blocks from the
// mixer on SDL's audio thread.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Mixer;
}

namespace engine::audio {

class AudioDevice {
public:
    // Null, with the reason, when there is no device to open. It stays silent until Start.
    static std::unique_ptr<AudioDevice> Open(Mixer& mixer, std::string* error);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // SDL double-buffers: a block waits one buffer before it plays, and takes one to play.
    double delaySeconds() const { return 2.0 * bufferFrames_ / rate_; }
    int bufferFrames() const { return bufferFrames_; }

    void Start();
    // Holds the output (silence, no callbacks) or lets it go on from where it stopped.
    void SetPaused(bool paused);
    // SDL's id, as its device events name it.
    std::uint32_t id() const { return id_; }
    // Holds the device callback off, for the rare changes that swap the mixer's buffers.
    void Lock();
    void Unlock();

private:
    AudioDevice() = default;

    std::uint32_t id_ = 0;
    int bufferFrames_ = 0;
    int rate_ = 1;
};

}  // namespace engine::audio
