#pragma once
// One figure of the vehicle: a follower in the role's chain, or the figure a partner carries. Sits
// on the vehicle's template.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

class TailModel : public engine::Component {
public:
    // Template: alternative faces; one is chosen at random for each chain figure.
    std::vector<engine::Ref<engine::GameObject>> allExpression;
    // Template: the figure's body (its transform); the pulse scales it, a partner shows or hides it.
    engine::Ref<engine::GameObject> goModel;
    engine::Tween tweener;                 // the pulse's growing half
    engine::Tween tweenerTwo;              // the pulse's shrinking half
    float scale = 1.5f;                    // template: peak uniform scale of a pulse
    engine::Ref<TailModel> nextTailModel;  // the next figure of the chain
    bool isShow = false;                   // shown in the chain
    // Template: the effects a partner pick-up shows.
    std::vector<engine::Ref<engine::GameObject>> goPartnerPerfectEffect;

    // A fresh chain figure: a random face, at rest, hidden effects.
    void SetExpression();
    void Show() { isShow = true; }
    // One pulse of animatorTime seconds: up to `scale` in the first half, back to 1 in the second.
    void TailAnimator(float animatorTime);
    void ResetElement();
    // Every partner effect off.
    void Hide();
    // Every partner effect on; the look is not used.
    void Effect(int Theme);
    const std::vector<engine::Ref<engine::GameObject>>& GetPartnerPerfectEffect() const {
        return goPartnerPerfectEffect;
    }
    // Local position of the first partner effect, or zero without one.
    engine::Vec3 GetStartVector() const;

private:
    void SetBodyScale(float s);
};
