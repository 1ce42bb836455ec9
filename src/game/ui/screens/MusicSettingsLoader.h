#pragma once
// Loads the latency calibration screen, the built-in resource "UI/MusicSettings", and unloads it.

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class MusicSettingsLoader {
public:
    static MusicSettingsLoader& Instance();

    engine::Ref<engine::GameObject> view;

    // Does nothing while a screen is open.
    void ShowMusicSetting();
    void Unload();
};
