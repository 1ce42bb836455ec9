#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <dlfcn.h>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/Mixer.h"

namespace engine::audio {

namespace {

// libasound prints every failed probe on stderr (a machine without a sound card gets some eight lines)
// before SDL moves on; our one warning says the same. SDL loads the library at run time, so it is
// looked up the same way, and kept loaded for SDL to find with the quiet handler in place.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsaErrors() {
    static const bool done = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (!alsa) return true;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
            set(&IgnoreAlsaError);
        }
        return true;
    }();
    (void)done;
}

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
    QuietAlsaErrors();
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

void AudioDevice::SetPaused(bool paused) { SDL_PauseAudioDevice(id_, paused ? 1 : 0); }

void AudioDevice::Lock() { SDL_LockAudioDevice(id_); }
void AudioDevice::Unlock() { SDL_UnlockAudioDevice(id_); }

}  // namespace engine::audio
