#include "game/ui/screens/MusicSettingsLoader.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/core/Singleton.h"

MusicSettingsLoader& MusicSettingsLoader::Instance() { return Singleton<MusicSettingsLoader>::Instance(); }

void MusicSettingsLoader::ShowMusicSetting() {
    // A second screen over the first would play a second beat and be forgotten, never closed.
    if (view) return;
    const engine::Template screen = engine::Resources::LoadTemplate("UI/MusicSettings");
    if (!screen) {
        engine::log::Error("No latency calibration screen");
        return;
    }
    view = &screen.Instantiate();
}

void MusicSettingsLoader::Unload() {
    if (view) engine::Destroy(view.Get());
    view.Reset();
    engine::Resources::UnloadUnusedAssets();
}
