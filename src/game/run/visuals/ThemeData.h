#pragma once
// The theme sets of the main scene, on the railway: one presenter and one scenery object per set,
// of which only those of the current set (GameCacheData::SceneIndex, 1-based) are active.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ThemeController;

class ThemeData : public engine::Component {
public:
    // Template: entry i serves SceneIndex i + 1.
    std::vector<engine::Ref<ThemeController>> allThemeControllers;
    // Template: the scenery of each set; entry i is active only for SceneIndex i + 1.
    std::vector<engine::Ref<engine::GameObject>> allThemeTarget;

    // Activates the presenter and scenery of the current set and no other; an index outside the
    // list leaves every set inactive.
    void UpdateThemeData();
    // The presenter of the current set; none when SceneIndex is outside the list.
    ThemeController* GetThemeController() const;
};
