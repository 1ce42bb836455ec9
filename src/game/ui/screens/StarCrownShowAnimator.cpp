#include "game/ui/screens/StarCrownShowAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

void Play(const engine::Ref<engine::Animator>& animator, const char* state) {
    if (!animator) return;
    animator->gameObject().SetActive(true);
    animator->Play(state, 0, 0.0f);
}

}  // namespace

void StarCrownShowAnimator::SettlementEnd() {
    isSettlement = true;
    gameObject().SetActive(false);
}

void StarCrownShowAnimator::SettlementStart() {
    if (!isSettlement) return;
    gameObject().SetActive(true);
    Play(animator, "Win_Star");
    isSettlement = false;
}

void StarCrownShowAnimator::DataReduction() {
    isStart = true;
    isAnimator = true;
    if (animator) animator->gameObject().SetActive(false);
    transform().SetLocalScale({0.7f, 0.7f, 1.0f});
}

void StarCrownShowAnimator::Init() {
    if (!isStart) return;
    isStart = false;
    StarCrownAnimator();
}

void StarCrownShowAnimator::StarCrownAnimator() { transform().SetLocalScale(engine::Vec3(1.3f)); }

void StarCrownShowAnimator::PlayAnimator() {
    if (!isAnimator) return;
    isAnimator = false;
    Play(animator, "ScoerLine");
}

void StarCrownShowAnimator::Init(float time) {
    playAnimatorTime = time;
    isPlayAnimator = true;
}

void StarCrownShowAnimator::HomeStar() { Play(animator, "Home_Star"); }

void StarCrownShowAnimator::GoStarShow() {
    if (animator) animator->SetEnabled(false);
    SetActive(goSatr, true);
}

void StarCrownShowAnimator::GoStarHide() {
    if (animator) animator->SetEnabled(false);
    SetActive(goSatr, false);
}
