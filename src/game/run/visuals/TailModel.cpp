/*
 * Controls one figure's face, partner effects and scale pulse. A pulse is two tweens in sequence,
 * the first starting the second when it completes, so every method that restarts or ends a pulse
 * kills both and puts the body back to scale 1.
 */
#include "game/run/visuals/TailModel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/run/elements/Looks.h"

void TailModel::SetExpression() {
    const int chosen = engine::Random::Range(0, static_cast<int>(allExpression.size()));
    // Every face other than the chosen one is switched off, so at most one shows. With no faces
    // the loop does nothing.
    for (size_t i = 0; i < allExpression.size(); ++i) {
        if (allExpression[i]) allExpression[i]->SetActive(static_cast<int>(i) == chosen);
    }
    tweener.Kill();
    tweenerTwo.Kill();
    isShow = false;
    SetBodyScale(1);
    Hide();
}

void TailModel::TailAnimator(float animatorTime) {
    tweener.Kill();
    tweenerTwo.Kill();
    // A pulse that interrupts another restarts from scale 1 rather than from the size reached.
    // With animatorTime 0.08 and scale 1.5, the body grows to 1.5 in 0.04 seconds and shrinks back
    // in the next 0.04.
    SetBodyScale(1);
    const float half = animatorTime * 0.5f;
    // `half` is captured by value because the completion runs after this call has returned.
    tweener =
        engine::Tween::Float(*this, 1.0f, scale, half, [this](float v) { SetBodyScale(v); }).OnComplete([this, half] {
            SetBodyScale(scale);
            tweenerTwo = engine::Tween::Float(*this, scale, 1.0f, half, [this](float v) { SetBodyScale(v); });
        });
}

// Unlike SetExpression, this keeps the chosen face and leaves the partner effects as they are.
void TailModel::ResetElement() {
    tweener.Kill();
    tweenerTwo.Kill();
    isShow = false;
    SetBodyScale(1);
}

void TailModel::Hide() { looks::SetActiveAll(goPartnerPerfectEffect, false); }

void TailModel::Effect(int /*Theme*/) { looks::SetActiveAll(goPartnerPerfectEffect, true); }

engine::Vec3 TailModel::GetStartVector() const {
    if (goPartnerPerfectEffect.empty() || !goPartnerPerfectEffect.front()) return engine::Vec3(0.0f);
    return goPartnerPerfectEffect.front()->transform().localPosition();
}

void TailModel::SetBodyScale(float s) {
    if (goModel) goModel->transform().SetLocalScale(engine::Vec3(s));
}
