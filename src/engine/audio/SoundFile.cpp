/*
 * Decodes sounds to float frames through libsndfile, from an open file or a block of bytes. The
 * library reaches the data only through the callbacks of Io, which hide the difference and count
 * each read. Open checks the format and hands back a sound of one or two channels; Read and Seek
 * then work on its single position, so two users of one object would disturb each other.
 */
#include "engine/audio/SoundFile.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>

#include <sndfile.h>

#include "engine/audio/MixingThread.h"

namespace engine::audio {

namespace {

std::atomic<long long> readsTotalCount{0};
std::atomic<long long> readsWhileMixingCount{0};

// Counts calls to the read callback, not bytes or frames. Relaxed order is enough because no other
// data depends on the counts.
void CountRead() {
    readsTotalCount.fetch_add(1, std::memory_order_relaxed);
    if (IsMixing()) readsWhileMixingCount.fetch_add(1, std::memory_order_relaxed);
}

// Inclusive limits for what Open accepts.
constexpr int kMaxFileChannels = 16;
constexpr int kMinRate = 1000;
constexpr int kMaxRate = 384000;

}  // namespace

// The bytes behind the decoder: an open file or a block in memory.
struct SoundFile::Io {
    std::FILE* file = nullptr;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    sf_count_t offset = 0;

    ~Io() {
        if (file) std::fclose(file);
    }

    static Io& Of(void* user) { return *static_cast<Io*>(user); }

    static sf_count_t Length(void* user) {
        Io& io = Of(user);
        if (io.bytes) return static_cast<sf_count_t>(io.bytes->size());
        const off_t here = ftello(io.file);
        fseeko(io.file, 0, SEEK_END);
        const off_t end = ftello(io.file);
        // Puts the position back, so that asking for the length does not move the next read.
        fseeko(io.file, here, SEEK_SET);
        return end;
    }
    static sf_count_t Seek(sf_count_t offset, int whence, void* user) {
        Io& io = Of(user);
        if (io.file) {
            if (fseeko(io.file, static_cast<off_t>(offset), whence) != 0) return -1;
            return ftello(io.file);
        }
        const sf_count_t size = static_cast<sf_count_t>(io.bytes->size());
        sf_count_t target = offset;
        if (whence == SEEK_CUR) target += io.offset;
        if (whence == SEEK_END) target += size;
        // The end itself is a valid position, where reads return 0. With 100 bytes, -10 from the
        // end gives 90, and 101 from the start is refused without moving.
        if (target < 0 || target > size) return -1;
        io.offset = target;
        return io.offset;
    }
    static sf_count_t Read(void* out, sf_count_t count, void* user) {
        CountRead();
        Io& io = Of(user);
        if (io.file) return static_cast<sf_count_t>(std::fread(out, 1, static_cast<size_t>(count), io.file));
        const sf_count_t size = static_cast<sf_count_t>(io.bytes->size());
        // A read past the end is cut short: at offset 90 of 100 bytes, a request for 64 copies 10.
        const sf_count_t n = std::clamp<sf_count_t>(size - io.offset, 0, count);
        if (n > 0) std::memcpy(out, io.bytes->data() + io.offset, static_cast<size_t>(n));
        io.offset += n;
        return n;
    }
    static sf_count_t Write(const void*, sf_count_t, void*) { return 0; }
    static sf_count_t Tell(void* user) {
        Io& io = Of(user);
        return io.file ? ftello(io.file) : io.offset;
    }
};

std::unique_ptr<SoundFile> SoundFile::Open(const EncodedSource& source, std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<SoundFile> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    auto io = std::make_unique<Io>();
    if (source.bytes) {
        io->bytes = source.bytes;
    } else {
        io->file = std::fopen(source.path.c_str(), "rb");
        if (!io->file) return fail("cannot open " + source.path + ": " + std::strerror(errno));
    }
    const std::string label = source.bytes ? std::string("sound in memory") : source.path;

    static SF_VIRTUAL_IO callbacks{&Io::Length, &Io::Seek, &Io::Read, &Io::Write, &Io::Tell};
    // Zeroed because libsndfile expects an empty format field when it opens a file for reading.
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&callbacks, SFM_READ, &info, io.get());
    if (!file) return fail(label + " is not a readable sound: " + sf_strerror(nullptr));

    std::unique_ptr<SoundFile> sound(new SoundFile);
    // Moving the owner does not move the Io object, so the pointer already given to the decoder
    // stays valid.
    sound->io_ = std::move(io);
    sound->file_ = file;
    // Tested once the sound owns both decoder and data, so its destructor releases them on
    // failure.
    if (info.channels < 1 || info.channels > kMaxFileChannels || info.samplerate < kMinRate ||
        info.samplerate > kMaxRate || info.frames <= 0) {
        return fail(label + " has no usable audio (" + std::to_string(info.channels) + " channels, " +
                    std::to_string(info.samplerate) + " Hz, " + std::to_string(info.frames) + " frames)");
    }
    sound->frequency_ = info.samplerate;
    sound->fileChannels_ = info.channels;
    sound->channels_ = std::min(info.channels, 2);
    sound->frames_ = info.frames;
    return sound;
}

// The decoder is closed here, before the members go, while the data its callbacks use still
// exists.
SoundFile::~SoundFile() {
    if (file_) sf_close(static_cast<SNDFILE*>(file_));
}

// Needs room for count times channels_ floats. Fewer frames than asked for means the data ended;
// an error gives -1 even if some frames were already written.
long long SoundFile::Read(float* out, long long count) {
    auto* file = static_cast<SNDFILE*>(file_);
    long long got = 0;
    if (fileChannels_ == channels_) {
        got = sf_readf_float(file, out, count);
    } else {
        constexpr long long kPiece = 1024;
        // Wider files are decoded in pieces: 2500 frames take 1024, 1024 and 452.
        wide_.resize(static_cast<size_t>(kPiece * fileChannels_));
        while (got < count) {
            const long long n = sf_readf_float(file, wide_.data(), std::min(kPiece, count - got));
            if (n <= 0) break;
            for (long long i = 0; i < n; ++i) {
                // Keeps the first two channels and drops the rest: with 6 channels, frame 2 of the
                // first piece goes from wide_[12] and wide_[13] to out[4] and out[5].
                out[(got + i) * 2] = wide_[static_cast<size_t>(i * fileChannels_)];
                out[(got + i) * 2 + 1] = wide_[static_cast<size_t>(i * fileChannels_ + 1)];
            }
            got += n;
        }
    }
    if (sf_error(file) != SF_ERR_NO_ERROR) return -1;
    return got;
}

// True only when the decoder lands on exactly the frame asked for.
bool SoundFile::Seek(long long frame) { return sf_seek(static_cast<SNDFILE*>(file_), frame, SEEK_SET) == frame; }

long long SoundFile::readsTotal() { return readsTotalCount.load(std::memory_order_relaxed); }
long long SoundFile::readsWhileMixing() { return readsWhileMixingCount.load(std::memory_order_relaxed); }

}  // namespace engine::audio
