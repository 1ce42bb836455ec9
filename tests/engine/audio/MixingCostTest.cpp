// The mixing function's budget: no allocation, no file read, and well inside a block's time.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "AudioTestKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixingThread.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/GameObject.h"

namespace {
// Running total for the whole program, never set back, so the test compares two readings of it.
// Atomic because allocations may come from more than one thread at once; relaxed order is enough,
// as nothing else is read on the strength of this number.
std::atomic<long long> allocationsWhileMixing{0};

// Counts the request only if IsMixing() holds at that moment, then hands it to malloc, so that
// setup and test code allocate freely without showing in the total.
void* Allocate(std::size_t size) {
    if (engine::audio::IsMixing()) allocationsWhileMixing.fetch_add(1, std::memory_order_relaxed);
    // A request for zero bytes becomes one byte: malloc(0) may return null, which here would be
    // taken for a failure, while operator new must return a real pointer.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* AllocateAligned(std::size_t size, std::align_val_t align) {
    if (engine::audio::IsMixing()) allocationsWhileMixing.fetch_add(1, std::memory_order_relaxed);
    const std::size_t a = static_cast<std::size_t>(align);
    // aligned_alloc wants a size that is a multiple of the alignment, so the size is rounded up:
    // 100 bytes at alignment 64 become (100 + 63) / 64 * 64 = 128.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
}  // namespace

// Every allocation of the test program passes here, so that one made while mixing is counted.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// This form reports failure by null. The exception has to be caught here, since letting it leave a
// noexcept function would end the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
// Both malloc and aligned_alloc memory is given back with free, so all the delete forms can share
// it. They must be replaced along with the new forms to keep the pairs matched.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

using namespace engine;
using namespace audiotest;

TEST(MixingCost, ABusyMixAllocatesNothingReadsNoFileAndStaysWithinItsBlock) {
    Runtime::Get().Reset();
    const std::string songPath = TempPath("cost-song.ogg");
    ASSERT_TRUE(WriteSound(songPath, 44100, 2, Sine(44100, 44100 * 12, 220, 0.2f, 2)));
    std::string error;
    auto song = AudioClip::Load(songPath, AudioClip::LoadMode::Stream, &error);
    ASSERT_NE(song, nullptr) << error;
    auto effect = AudioClip::FromSamples("effect", 44100, 1, Sine(44100, 4410, 880, 0.1f));
    auto stereo = AudioClip::FromSamples("pad", 22050, 2, Sine(22050, 22050, 330, 0.1f, 2));

    // Two songs streaming and thirty effects at assorted pitches, looping or not.
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 32; ++i) {
        auto& s = GameObject::Create("Speaker").AddComponent<AudioSource>();
        // Sources 0 and 1 share the streamed song; of the other thirty, the 15 odd ones get the
        // mono effect and the 15 even ones the stereo pad.
        s.SetClip(i < 2 ? song : (i % 2 ? effect : stereo));
        // Pitches run from 0.5 to 2.4. Source 1 plays at 0.6, so its 12-second song lasts 20
        // seconds and is still sounding when the loop below ends.
        s.SetPitch(0.5f + 0.1f * static_cast<float>(i % 20));
        s.SetLoop(i % 3 == 0);
        s.SetVolume(0.5f);
        s.Play();
        sources.push_back(&s);
    }
    Mixer::Get().StartRecording(48000 * 11);  // the tap is part of the mix too
    // Both baselines are read after loading, setup and the start of the recording, so the
    // differences cover just the frames below.
    const long long allocationsBefore = allocationsWhileMixing.load();
    const long long readsBefore = audio::SoundFile::readsTotal();
    std::vector<float> bands(64);
    for (int frame = 0; frame < 600; ++frame) {
        // Changes while playing: volume ramps, seeks in a stream, restarts, spectrum reads.
        sources[static_cast<size_t>(frame % 32)]->SetVolume(static_cast<float>(frame % 10) / 10.0f);
        if (frame % 50 == 0) sources[0]->SetTime(static_cast<float>(frame % 7));
        // Frames 0, 20, 40 pick sources 2, 22 and 12, then the cycle repeats: some looping, some
        // long finished, so this both restarts voices and starts them anew.
        if (frame % 20 == 0) sources[static_cast<size_t>(2 + frame % 30)]->Play();
        sources[1]->GetSpectrumData(bands.data(), 64, 0, FFTWindow::Hamming);
        Runtime::Get().Frame(1.0 / 60);
    }
    const auto output = Mixer::Get().StopRecording();

    EXPECT_EQ(allocationsWhileMixing.load() - allocationsBefore, 0);
    // Proves the songs were really read from file during the run; without it, the next check could
    // pass because nothing streamed at all.
    EXPECT_GT(audio::SoundFile::readsTotal() - readsBefore, 0);
    EXPECT_EQ(audio::SoundFile::readsWhileMixing(), 0);
    // 600 frames of 1/60 s make ten seconds, with two interleaved samples for each output frame.
    EXPECT_EQ(output.size(), static_cast<size_t>(FrameAt(10.0) * 2));

    const Mixer::Stats stats = Mixer::Get().stats();
    // The time the largest block lasts when played, which is the longest its mixing may take
    // before output falls behind.
    const double budget = static_cast<double>(audio::kMaxBlockFrames) / audio::kOutputRate;
    RecordProperty("worstBlockMicroseconds", static_cast<int>(stats.worstBlockSeconds * 1e6));
    std::printf("[ measure  ] 32 voices: worst block %.1f us of a %.1f us budget, over %lld blocks\n",
                stats.worstBlockSeconds * 1e6, budget * 1e6, stats.blocks);
    EXPECT_EQ(stats.underruns, 0);
#if !defined(MARIMBOLA_SANITIZED)
    // Asks for twice the speed strictly needed. Sanitizers slow code down many times over, so the
    // limit is compiled out where MARIMBOLA_SANITIZED is defined.
    EXPECT_LT(stats.worstBlockSeconds, budget / 2);
#endif
    Runtime::Get().Reset();
}
