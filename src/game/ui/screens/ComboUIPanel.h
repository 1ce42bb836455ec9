#pragma once
// Judgement badges (perfect, great or miss) that pop up at a world position, rise, grow and fade.
// Nothing in the run shows them; the operations are there for whoever binds them.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/tween/AnimationCurve.h"
#include "game/ui/screens/ComboData.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class RectTransform;
}

class ComboUIPanel : public engine::Component {
public:
    // One sprite set per scene theme set.
    std::vector<ComboData> allComboData;
    // One badge; carries ComboItem.
    engine::Template goComboItem;
    std::vector<engine::Ref<engine::GameObject>> goAllPool;
    bool isStart = true;
    engine::Ref<engine::ui::RectTransform> canvasTransform;
    engine::Ref<engine::Camera> uiCamera;
    // The rise and growth: seconds and canvas units.
    float times = 1;
    float height = 100;
    // The fade: seconds, further rise, and the scale it shrinks to.
    float timesTwo = 0.5f;
    float heightTwo = 50;
    float scale = 0.85f;
    engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    ComboData comboData;

    void Init();
    // number: 1 perfect, 2 great, -1 miss; anything else shows no picture.
    void Show(engine::Vec3 vec, int number);
    void RecoveryPool(engine::GameObject& go);
};
