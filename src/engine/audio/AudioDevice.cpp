#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/Mixer.h"

namespace engine::audio {

namespace {

void Callback(void* user, Uint8* stream, int bytes) {
    static_cast<Mixer*>(user)->Render(reinterpret_cast<float*>(stream),
                                      bytes / static_cast<int>(sizeof(float) * kOutputChannels));
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(Mixer& mixer, std::string* error) {
    auto fail = [&](const std::string& what) -> std::unique_ptr<AudioDevice> {
        if (error) *error = what + ": " + SDL_GetError();
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("no sound system");

    SDL_AudioSpec want{};
    want.freq = kOutputRate;
    want.format = AUDIO_F32SYS;
    want.channels = kOutputChannels;
    want.samples = kMaxBlockFrames;
    want.callback = &Callback;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    // No format changes allowed: SDL converts if the hardware differs, and the mixer stays fixed.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        auto result = fail("no sound device");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return result;
    }
    std::unique_ptr<AudioDevice> device(new AudioDevice);
    device->id_ = id;
    device->bufferFrames_ = have.samples;
    device->rate_ = have.freq;
    return device;
}

AudioDevice::~AudioDevice() {
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Start() { SDL_PauseAudioDevice(id_, 0); }

void AudioDevice::Lock() { SDL_LockAudioDevice(id_); }
void AudioDevice::Unlock() { SDL_UnlockAudioDevice(id_); }

}  // namespace engine::audio
