#pragma once
// A decoder over an encoded sound (Ogg Vorbis, WAV, FLAC...) on disk or in memory.
// Every read of the encoded bytes is counted, and so is any made while mixing, which must be none.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

// Where a clip's encoded bytes live: a file, or a block in memory.
struct EncodedSource {
    std::string path;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
};

class SoundFile {
public:
    // Null, with the reason in `error`, when the source is missing or not a sound we can decode.
    static std::unique_ptr<SoundFile> Open(const EncodedSource& source, std::string* error);
    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    int frequency() const { return frequency_; }
    // Channels delivered by Read: the file's, at most two (further channels are dropped).
    int channels() const { return channels_; }
    long long frames() const { return frames_; }

    // Decodes up to `count` frames into `out` (count × channels() floats); returns the frames read,
    // fewer at the end, or -1 when the data is damaged.
    long long Read(float* out, long long count);
    bool Seek(long long frame);

    // Reads of encoded bytes since start-up, in all and from inside the mixing function.
    static long long readsTotal();
    static long long readsWhileMixing();

private:
    struct Io;
    SoundFile() = default;

    std::unique_ptr<Io> io_;
    void* file_ = nullptr;  // SNDFILE*
    int frequency_ = 0;
    int channels_ = 0;
    int fileChannels_ = 0;
    long long frames_ = 0;
    std::vector<float> wide_;  // for files with more than two channels
};

}  // namespace engine::audio
