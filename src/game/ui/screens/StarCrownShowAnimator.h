#pragma once
// One star, crown or trophy icon of the settlement, with its lighting animation and sound, and the
// home-star states the templates can bind to animation events. The icon's own image is its dark
// look; the animator's object holds the lit one and shows only while lit.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

class StarCrownShowAnimator : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> goSatr;
    engine::Ref<engine::AudioSource> audioSource;
    bool isStart = true;
    bool isAnimator = true;
    // Seconds before the home-star animation.
    float playAnimatorTime = 0;
    float playAniValue = 0;
    bool isPlayAnimator = false;
    bool isSettlement = true;

    void SettlementEnd();
    void SettlementStart();
    void DataReduction();
    void Init();
    void StarCrownAnimator();
    void PlayAnimator();
    void Init(float time);
    void HomeStar();
    void HomeStarLoop() { GoStarShow(); }
    void GoStarShow();
    void Normal() { GoStarHide(); }
    void GoStarHide();

protected:
    void Update() override;

private:
    engine::Tween fade_;
    engine::Tween grow_;
};
