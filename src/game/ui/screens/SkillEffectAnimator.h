#pragma once
// Launches the pick-up flights: a glowing head that flies on the screen from where the pick-up was
// to the HUD's skill bar, and pools their objects.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class RectTransform;
}

class SkillEffectAnimator : public engine::Component {
public:
    // The newest launcher: set when the component is created.
    static inline engine::Ref<SkillEffectAnimator> Instance;

    // The HUD's skill bar, the end of every flight; taken on the first launch.
    engine::Ref<engine::ui::RectTransform> endTran;
    // A helper rectangle under the launcher that expresses the end in the launcher's own space.
    engine::Ref<engine::ui::RectTransform> testImage;
    engine::Ref<engine::ui::RectTransform> canvasTransform;
    engine::Ref<engine::Camera> uiCamera;
    // One flight; carries SkillEffectItemRoot.
    engine::Template goItem;
    // Idle flights, oldest first.
    std::vector<engine::Ref<engine::GameObject>> goPool;
    bool isStart = true;

    // One flight from world position `pos`; `themeType` does not change it.
    void Create(engine::Vec3 pos, int themeType, int index, int goldTYpe, int pickable);
    void InitPool();
    void RecoveryPool(engine::GameObject& go);

protected:
    void Awake() override { Instance = this; }

private:
    engine::Vec2 StartPoint(engine::Vec3 pos) const;
    engine::Vec2 EndPoint() const;
    engine::GameObject* TakeFlight();
};
