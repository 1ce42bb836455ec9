/*
 * Encodes stereo audio to Ogg Vorbis and decodes sound files, wholly in memory. Both directions
 * hand libsndfile a MemoryFile through the kMemoryIo callbacks, which share its byte string and
 * its position. After encoding, the finished stream is walked page by page to replace the serial
 * number and recompute each checksum, which is what makes equal input give equal bytes.
 */
#include "OggEncode.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

namespace bake {

namespace {

// A growable block of bytes behind libsndfile's virtual file calls.
struct MemoryFile {
    std::string bytes;
    // One position serves reading and writing, as in an ordinary file.
    sf_count_t at = 0;
};

sf_count_t Length(void* user) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size()); }

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    const sf_count_t base = whence == SEEK_SET   ? 0
                            : whence == SEEK_CUR ? f->at
                                                 : static_cast<sf_count_t>(f->bytes.size());
    // A position before the start is clamped to 0. One past the end is kept: a later Write fills
    // the gap with zero bytes.
    f->at = std::max<sf_count_t>(0, base + offset);
    return f->at;
}

sf_count_t Read(void* out, sf_count_t count, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    // Near the end this returns what is left, and at or past the end 0, which libsndfile takes as
    // end of file.
    const sf_count_t n = std::clamp<sf_count_t>(static_cast<sf_count_t>(f->bytes.size()) - f->at, 0, count);
    std::memcpy(out, f->bytes.data() + f->at, static_cast<size_t>(n));
    f->at += n;
    return n;
}

sf_count_t Write(const void* in, sf_count_t count, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    const auto end = static_cast<size_t>(f->at + count);
    // Grows only when the write passes the end, so going back to overwrite earlier bytes keeps
    // what follows them.
    if (f->bytes.size() < end) f->bytes.resize(end);
    std::memcpy(f->bytes.data() + f->at, in, static_cast<size_t>(count));
    f->at += count;
    return count;
}

sf_count_t Tell(void* user) { return static_cast<MemoryFile*>(user)->at; }

// The order must match the fields of SF_VIRTUAL_IO: length, seek, read, write, tell.
SF_VIRTUAL_IO kMemoryIo{Length, Seek, Read, Write, Tell};

std::uint32_t OggCrc(const unsigned char* data, size_t size) {
    // Built once, on first use: entry i is the remainder after shifting byte i through eight
    // steps, highest bit first.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    // Ogg's checksum starts at 0 and has no final inversion, so the common zlib CRC-32 would not
    // match.
    std::uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xff];
    return crc;
}

// Gives every page the same serial number and a checksum to match.
void FixSerial(std::string& bytes) {
    constexpr std::uint32_t kSerial = 0x4d524d42;  // any fixed value
    size_t at = 0;
    // A page header has 27 fixed bytes, and the last of them, byte 26, counts the segment sizes
    // that follow.
    while (at + 27 <= bytes.size() && bytes.compare(at, 4, "OggS") == 0) {
        auto* page = reinterpret_cast<unsigned char*>(bytes.data() + at);
        const size_t segments = page[26];
        if (at + 27 + segments > bytes.size()) break;
        size_t body = 0;
        // The segment sizes add up to the body: two segments of 255 and 10 bytes make a page of 27
        // + 2 + 265 = 294 bytes.
        for (size_t i = 0; i < segments; ++i) body += page[27 + i];
        const size_t size = 27 + segments + body;
        if (at + size > bytes.size()) break;
        // The serial number sits at bytes 14 to 17, lowest byte first.
        for (int i = 0; i < 4; ++i) page[14 + i] = static_cast<unsigned char>(kSerial >> (8 * i));
        // The checksum covers the whole page with its own field set to zero, so clear it after the
        // serial is written and before computing.
        std::memset(page + 22, 0, 4);
        const std::uint32_t crc = OggCrc(page, size);
        for (int i = 0; i < 4; ++i) page[22 + i] = static_cast<unsigned char>(crc >> (8 * i));
        at += size;
    }
    // The loop also stops at a page that is cut short or lacks its marker; bytes left over then
    // mean the stream did not parse to its end.
    if (at != bytes.size()) throw std::runtime_error("the encoder wrote a damaged Ogg stream");
}

}  // namespace

std::string EncodeOgg(const Audio& audio, double quality) {
    MemoryFile file;
    SF_INFO info{};
    info.samplerate = Audio::kRate;
    info.channels = 2;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* sf = sf_open_virtual(&kMemoryIo, SFM_WRITE, &info, &file);
    if (!sf) throw std::runtime_error(std::string("cannot start the Ogg encoder: ") + sf_strerror(nullptr));
    // The quality must be set before the first write, since the encoder is set up by then.
    sf_command(sf, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    // Written a block at a time: the encoder fails on a whole song in one call.
    constexpr long long kBlock = 4096;
    std::vector<float> interleaved(2 * kBlock);
    for (long long start = 0; start < audio.frames(); start += kBlock) {
        // The last block may be short: 10000 frames go out as 4096, 4096 and 1808.
        const long long n = std::min(kBlock, audio.frames() - start);
        for (long long i = 0; i < n; ++i) {
            interleaved[static_cast<size_t>(2 * i)] =
                std::clamp(audio.left[static_cast<size_t>(start + i)], -1.0f, 1.0f);
            interleaved[static_cast<size_t>(2 * i + 1)] =
                std::clamp(audio.right[static_cast<size_t>(start + i)], -1.0f, 1.0f);
        }
        if (sf_writef_float(sf, interleaved.data(), n) != n) {
            // Copied while the handle is still open, because the message may live inside it.
            const std::string error = sf_strerror(sf);
            sf_close(sf);
            throw std::runtime_error("the Ogg encoder failed: " + error);
        }
    }
    // Closing writes the encoder's remaining pages into `file`, so the serials can be fixed only
    // after this.
    if (sf_close(sf) != 0) throw std::runtime_error("the Ogg encoder failed to finish");
    FixSerial(file.bytes);
    return std::move(file.bytes);
}

Audio DecodeSound(const std::string& bytes) {
    MemoryFile file{bytes, 0};
    // For reading, libsndfile wants the format field zero and fills in the rest from the file.
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&kMemoryIo, SFM_READ, &info, &file);
    if (!sf) throw std::runtime_error(std::string("not a sound file: ") + sf_strerror(nullptr));
    Audio audio;
    std::vector<float> block(static_cast<size_t>(4096 * info.channels));
    for (sf_count_t n; (n = sf_readf_float(sf, block.data(), 4096)) > 0;) {
        for (sf_count_t i = 0; i < n; ++i) {
            audio.left.push_back(block[static_cast<size_t>(i * info.channels)]);
            // Mono goes to both sides; with more than two channels, only the first two are kept.
            audio.right.push_back(block[static_cast<size_t>(i * info.channels + (info.channels > 1 ? 1 : 0))]);
        }
    }
    sf_close(sf);
    return audio;
}

}  // namespace bake
