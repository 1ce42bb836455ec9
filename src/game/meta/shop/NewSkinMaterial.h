#pragma once
// The materials of one skin-progress preview. Each reads the float "_Lerp": 0 shows the role's
// locked look, 1 its full look.

#include <memory>
#include <vector>

namespace engine {
class Material;
}

struct NewSkinMaterial {
    std::vector<std::shared_ptr<engine::Material>> allMaterial;
};
