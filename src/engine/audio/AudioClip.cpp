/*
 * Builds clips either decoded whole into pcm_ or streamed, where only the encoded source is kept
 * for later reading. Load and FromMemory wrap a path or a byte buffer in an EncodedSource and meet
 * in FromSource, which opens it, copies its format, chooses between the two forms and decodes at
 * least some audio before handing the clip out. FromSamples skips decoding and takes finished
 * samples. Failure gives a null clip.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <new>

namespace engine {

namespace {
// Frames decoded at load to tell a damaged stream from a good one before it is played.
constexpr long long kProbeFrames = 4096;
// Half an hour at 48 kHz.
constexpr long long kMaxDecodedFrames = 48000LL * 60 * 30;
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path, LoadMode mode, std::string* error) {
    audio::EncodedSource source;
    source.path = path;
    return FromSource(std::filesystem::path(path).stem().string(), std::move(source), mode, error);
}

std::shared_ptr<AudioClip> AudioClip::FromMemory(std::string name, std::vector<std::uint8_t> bytes, LoadMode mode,
                                                 std::string* error) {
    audio::EncodedSource source;
    // Copies of the source share this one buffer instead of duplicating the encoded bytes.
    source.bytes = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    return FromSource(std::move(name), std::move(source), mode, error);
}

std::shared_ptr<AudioClip> AudioClip::FromSource(std::string name, audio::EncodedSource source, LoadMode mode,
                                                 std::string* error) {
    auto file = audio::SoundFile::Open(source, error);
    if (!file) return nullptr;
    auto fail = [&](const std::string& why) -> std::shared_ptr<AudioClip> {
        if (error) *error = (source.bytes ? name : source.path) + ": " + why;
        return nullptr;
    };

    std::shared_ptr<AudioClip> clip(new AudioClip);
    clip->name_ = std::move(name);
    clip->frequency_ = file->frequency();
    clip->channels_ = file->channels();
    clip->frames_ = file->frames();
    // Modes other than Stream and Auto decode whole, whatever the length.
    clip->streamed_ = mode == LoadMode::Stream || (mode == LoadMode::Auto && clip->length() > kStreamAbove);

    if (clip->streamed_) {
        // Sized for interleaved samples: 4096 frames of stereo need 8192 floats. A clip shorter
        // than the probe passes too, as one decoded frame is enough.
        std::vector<float> probe(static_cast<size_t>(kProbeFrames * clip->channels_));
        if (file->Read(probe.data(), kProbeFrames) <= 0) return fail("damaged audio data");
        clip->source_ = std::move(source);
        return clip;
    }

    // The header's length is not to be trusted: a damaged one may claim more than memory holds.
    if (clip->frames_ > kMaxDecodedFrames) return fail("too long to decode whole (stream it)");
    // Even a length within the cap can be too much: 86,400,000 stereo frames take 172,800,000
    // floats, about 691 MB. Running out of memory then becomes an ordinary load error.
    try {
        clip->pcm_.resize(static_cast<size_t>(clip->frames_ * clip->channels_));
    } catch (const std::bad_alloc&) {
        return fail("too long to decode whole (stream it)");
    }
    const long long got = file->Read(clip->pcm_.data(), clip->frames_);
    if (got <= 0) return fail("damaged audio data");
    // A file cut short decodes to fewer frames than its header promised; keep what is there.
    clip->frames_ = got;
    // Keeps pcm_ in step with frames_: if 48000 stereo frames were promised and 30000 read, 60000
    // floats stay.
    clip->pcm_.resize(static_cast<size_t>(got * clip->channels_));
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int frequency, int channels,
                                                  std::vector<float> interleaved) {
    // Channels are checked before the modulo, so it never divides by zero. Five samples in stereo
    // are refused, since 5 % 2 leaves half a frame.
    if (frequency <= 0 || (channels != 1 && channels != 2) || interleaved.empty() ||
        interleaved.size() % static_cast<size_t>(channels) != 0) {
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip);
    clip->name_ = std::move(name);
    clip->frequency_ = frequency;
    clip->channels_ = channels;
    clip->frames_ = static_cast<long long>(interleaved.size() / static_cast<size_t>(channels));
    clip->pcm_ = std::move(interleaved);
    return clip;
}

}  // namespace engine
