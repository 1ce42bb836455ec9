#pragma once
// One mark of the progress bar: it only plays its animation states, "StarBG" (lighting up),
// "StarBG_Loop" (lit, steady) and "Normal" (dark).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

class NewStarItem : public engine::Component {
public:
    // The mark's picture; not touched by code.
    engine::Ref<engine::GameObject> goStar;
    engine::Ref<engine::Animator> goStarAnimator;

    void Show();
    void Hide();
    void Resident();
    // For the mark's own animation.
    void Disable();
};
