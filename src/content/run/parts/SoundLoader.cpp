/*
 * Add collects addresses and callbacks, Awake starts a load for each and runs the callback when it
 * succeeds, and OnDestroy releases the handles. Awake walks the list once, so a sound added after
 * that is not loaded.
 */
#include "content/run/parts/SoundLoader.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace content::run {

std::string SoundAddress(const std::string& name) { return "Assets/_Resources/Sound/" + name + ".ogg"; }

void SoundLoader::Add(std::string address, engine::AudioSource& source) {
    // The clip arrives at some later time, so the callback holds a Ref that it can test then,
    // which a plain reference would not allow.
    engine::Ref<engine::AudioSource> target(source);
    Add(std::move(address), [target](const std::shared_ptr<engine::AudioClip>& clip) {
        if (target) target->SetClip(clip);
    });
}

void SoundLoader::Awake() {
    for (Sound& sound : sounds_) {
        sound.handle = engine::Assets::LoadAsync<engine::AudioClip>(sound.address);
        // The callback captures copies and not `sound`, which is an element of a vector and would
        // dangle if the vector grew.
        const engine::AssetHandle<engine::AudioClip> handle = sound.handle;
        const Apply apply = sound.apply;
        handle.OnCompleted(*this, [handle, apply] {
            if (handle.status() == engine::AsyncStatus::Succeeded) {
                apply(handle.result());
            } else {
                engine::log::Warn("sound {} did not load: {}", handle.address(), handle.error());
            }
        });
    }
}

void SoundLoader::OnDestroy() {
    for (Sound& sound : sounds_) sound.handle.Release();
}

}  // namespace content::run
