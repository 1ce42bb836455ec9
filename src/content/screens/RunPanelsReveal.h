#pragma once
// Shows an object a while after its panel is switched on, on game time: a way out that the player
// should not take at a glance.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace content::screens {

class LateReveal final : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    float seconds = 2;

protected:
    void OnEnable() override;
    void OnDisable() override { wait_.Kill(); }

private:
    engine::Tween wait_;
};

}  // namespace content::screens
