/*
 * Selects the theme set of the current level. Both functions read the scene index afresh from the
 * player state, so UpdateThemeData has to be called again after the index changes.
 */
#include "game/run/visuals/ThemeData.h"

#include "engine/core/GameObject.h"
#include "game/data/GameCacheData.h"
#include "game/run/visuals/ThemeController.h"

namespace {

// The 1-based theme set of this level; 0 without the player state.
int CurrentSceneIndex() {
    GameCacheData* store = GameCacheData::Instance.Get();
    return store ? store->SceneIndex() : 0;
}

}  // namespace

void ThemeData::UpdateThemeData() {
    const int scene = CurrentSceneIndex();
    for (size_t i = 0; i < allThemeControllers.size(); ++i) {
        if (ThemeController* presenter = allThemeControllers[i].Get()) {
            // Entry 0 is active for scene 1; scene 0 matches no entry, so everything is switched
            // off.
            presenter->gameObject().SetActive(static_cast<int>(i) + 1 == scene);
        }
    }
    for (size_t i = 0; i < allThemeTarget.size(); ++i) {
        if (engine::GameObject* target = allThemeTarget[i].Get()) target->SetActive(static_cast<int>(i) + 1 == scene);
    }
}

ThemeController* ThemeData::GetThemeController() const {
    const int scene = CurrentSceneIndex();
    // Scene 0, the value without player state, would otherwise index entry -1.
    if (scene < 1 || scene > static_cast<int>(allThemeControllers.size())) return nullptr;
    return allThemeControllers[scene - 1].Get();
}
