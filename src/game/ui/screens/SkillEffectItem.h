#pragma once
// Moves a pick-up flight's head along a path bent sideways by 100 to 160 units at its middle, then
// hands the flight back to the pool and, for the flight with index 0, tells the HUD it landed.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class ParticleSystem;
}
namespace engine::ui {
class Image;
}

class SkillEffectItemRoot;

class SkillEffectItem : public engine::Component {
public:
    engine::Ref<engine::ui::Image> goItem;
    // Seconds a flight lasts.
    float speed = 0.6f;
    engine::Tween tweenPath;
    engine::Ref<engine::ParticleSystem> goParticleSystem;

    void Move(SkillEffectItemRoot& root, engine::Vec3 start, engine::Vec3 end, engine::Ease ease, int index,
              int goldTYpe, int pickable);
    // The sideways bend of the path's middle point: 100 to 159 one way or 101 to 160 the other.
    static int Bend();
};
