/*
 * Drives one icon through alpha, scale and animator states, with flags that let an entry point act
 * once until it is rearmed. DataReduction dims the icon and rearms Init and PlayAnimator, while
 * SettlementEnd rearms SettlementStart. Init with a time instead starts a countdown that Update
 * runs and that ends in HomeStar.
 */
#include "game/ui/screens/StarCrownShowAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/data/GameCacheData.h"
#include "game/ui/framework/PanelSteps.h"

namespace {

using PanelSteps::SetActive;

void SetAlpha(engine::GameObject& go, float alpha) {
    if (auto* image = go.GetComponent<engine::ui::Image>()) image->color = {1, 1, 1, alpha};
}

void Play(const engine::Ref<engine::Animator>& animator, const char* state) {
    if (!animator) return;
    // GoStarShow and GoStarHide leave the animator disabled, so it has to be enabled again before
    // a state can play from its beginning.
    animator->SetEnabled(true);
    animator->gameObject().SetActive(true);
    animator->Play(state, 0, 0.0f);
}

}  // namespace

void StarCrownShowAnimator::SettlementEnd() {
    isSettlement = true;
    if (animator) animator->gameObject().SetActive(false);
}

void StarCrownShowAnimator::SettlementStart() {
    if (!isSettlement) return;
    if (animator) animator->gameObject().SetActive(true);
    // With the sound switched off, or without GameCacheData, the source still plays but at volume
    // 0.
    if (audioSource) {
        const bool sound = GameCacheData::Instance && GameCacheData::Instance->SoundSwitch();
        audioSource->SetVolume(sound ? 1.0f : 0.0f);
        audioSource->Play();
    }
    Play(animator, "Win_Star");
    isSettlement = false;
}

void StarCrownShowAnimator::DataReduction() {
    isStart = true;
    isAnimator = true;
    // Both tweens stop first, or a running one would write over the dimmed alpha and the 0.7 scale
    // set below.
    fade_.Kill();
    grow_.Kill();
    SetAlpha(gameObject(), 0.3f);
    if (animator) animator->gameObject().SetActive(false);
    transform().SetLocalScale({0.7f, 0.7f, 1.0f});
}

void StarCrownShowAnimator::Init() {
    if (!isStart) return;
    isStart = false;
    StarCrownAnimator();
}

void StarCrownShowAnimator::StarCrownAnimator() {
    fade_.Kill();
    // Starts at 0.3, the alpha DataReduction leaves, so the fade begins without a jump.
    fade_ = engine::Tween::Float(*this, 0.3f, 1.0f, 0.3f, [this](float a) { SetAlpha(gameObject(), a); });
    grow_.Kill();
    grow_ = engine::Tween::Scale(*this, transform(), engine::Vec3(1.3f), 0.3f).SetUnscaledTime();
}

void StarCrownShowAnimator::PlayAnimator() {
    if (!isAnimator) return;
    isAnimator = false;
    Play(animator, "ScoerLine");
}

void StarCrownShowAnimator::Init(float time) {
    playAnimatorTime = time;
    isPlayAnimator = true;
}

void StarCrownShowAnimator::Update() {
    if (!isPlayAnimator) return;
    playAniValue += engine::Time::deltaTime();
    if (playAniValue < playAnimatorTime) return;
    isPlayAnimator = false;
    HomeStar();
}

void StarCrownShowAnimator::HomeStar() { Play(animator, "Home_Star"); }

void StarCrownShowAnimator::GoStarShow() {
    if (animator) animator->SetEnabled(false);
    SetActive(goSatr, true);
    SetAlpha(gameObject(), 1.0f);
}

void StarCrownShowAnimator::GoStarHide() {
    if (animator) animator->SetEnabled(false);
    SetActive(goSatr, false);
    SetAlpha(gameObject(), 0.5f);
}
