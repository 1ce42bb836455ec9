#pragma once
// One pooled pick-up flight: its moving part, the colours per scene theme set, and its ease.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "game/ui/screens/SkillEffectColor.h"

class SkillEffectItem;

class SkillEffectItemRoot : public engine::Component {
public:
    engine::Ref<SkillEffectItem> item;
    // One row per scene theme set, by SceneIndex - 1.
    std::vector<SkillEffectColor> pickable;
    engine::Ease easeType = engine::Ease::InOutQuad;

    // Switches the flight on and sends its head from `start` to `end`.
    void Show(engine::Vec3 start, engine::Vec3 end, int index, int goldTYpe, int pickableType);
    // Back to the launcher's pool.
    void RecoveryPool();
};
