#pragma once
// Swaps the shared materials of listed objects to the set with a given index; available to scene
// bindings (nothing in the run calls it).

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
}

struct ThemeChangeMaterialData {
    engine::Ref<engine::GameObject> goRoot;
    std::vector<std::shared_ptr<engine::Material>> allMaterial;  // one per index
};

struct NewThemeChangeMaterialData {
    std::vector<engine::Ref<engine::GameObject>> goNewRoot;
    std::vector<std::shared_ptr<engine::Material>> allNewMaterial;  // one per index
};

class ThemeChangeMaterial : public engine::Component {
public:
    std::vector<ThemeChangeMaterialData> goRoot;
    std::vector<NewThemeChangeMaterialData> goRootList;

    // A record whose object has no renderer, or no material at `index`, is skipped. With isSlider,
    // a hold tile on the same object also swaps its points' materials.
    void ChangeMaterial(int index, bool isSlider);
};
