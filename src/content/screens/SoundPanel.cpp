#include "content/screens/SoundPanel.h"

#include "content/run/parts/SoundLoader.h"
#include "content/screens/ScreenPieces.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/screens/AudioUIPanel.h"

namespace content::screens {

namespace {
// The songs are mastered near -16 LUFS and the UI sounds near -24: the menu music plays at
// -6 dB (about -22 LUFS), under the run's music and just over the clicks.
constexpr float kMenuMusicVolume = 0.5f;
}  // namespace

engine::GameObject& SoundPanel(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "AudioUIPanel");
    auto& panel = root.gameObject().AddComponent<AudioUIPanel>();
    const auto source = [&](const char* name) {
        auto& child = Spot(root, name, engine::Vec2(0));
        auto& audio = child.gameObject().AddComponent<engine::AudioSource>();
        return engine::Ref<engine::AudioSource>(audio);
    };
    panel.bgAudioSource = source("bgAudioSource");
    panel.bgAudioSource->SetLoop(true);
    panel.bgAudioSource->SetVolume(kMenuMusicVolume);
    panel.buttonClickAudioSource = source("buttonClickAudioSource");
    panel.goldAudioSource = source("goldAudioSource");
    panel.catAudioSource = source("catAudioSource");
    auto& sounds = root.gameObject().AddComponent<run::SoundLoader>();
    sounds.Add(run::SoundAddress("click"), *panel.buttonClickAudioSource);
    sounds.Add(run::SoundAddress("coin"), *panel.goldAudioSource);
    return root.gameObject();
}

}  // namespace content::screens
