#pragma once
// Loads the latency calibration screen, the built-in resource "UI/MusicSettings", and unloads it.
//
// Incomplete: the loader stands; the screen itself (MusicSettings) is still to be built.

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class MusicSettingsLoader {
public:
    static MusicSettingsLoader& Instance();

    engine::Ref<engine::GameObject> view;

    // A second call makes a second screen and forgets the first.
    void ShowMusicSetting();
    void Unload();
};
