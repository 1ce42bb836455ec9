// The element's looks: per-look models and effects, the follow looks, the theme switch, the
// landing pulse and the pop-in.

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/elements/BaseElement.h"
#include "game/run/elements/Jump.h"
#include "game/run/elements/Looks.h"
#include "game/run/visuals/Portal.h"
#include "game/run/visuals/ThemeController.h"

namespace {

// Seconds of the pop-in.
constexpr float kPopInSeconds = 0.5f;

}  // namespace

engine::GameObject* BaseElement::ForTheme(const std::vector<engine::Ref<engine::GameObject>>& list) {
    return looks::ForTheme(list, CurrentTheme());
}

void BaseElement::ShowEffect() { looks::PlayEffect(ForTheme(goModelEffect)); }

void BaseElement::ShowGreatEffect() { looks::PlayEffect(ForTheme(goModelGreatEffect)); }

void BaseElement::PlayAnimator(const std::string& name) {
    engine::GameObject* model = ForTheme(goModel);
    if (model && model->activeInHierarchy()) looks::PlayState(looks::AnimatorOf(model), name);
}

// With isALL every model takes isShow; otherwise the current look takes isShow and each other look
// takes the opposite. With look 0 current and two models, (true, false) shows model 0 and hides
// model 1, while (false, false) does the reverse. Follow elements leave at once, as their models
// sit in the follow lists.
void BaseElement::ModelShowHide(bool isShow, bool isALL, bool isAnimator) {
    if (IsFollow()) return;
    if (isALL) {
        looks::SetActiveAll(goModel, isShow);
        return;
    }
    const int theme = CurrentTheme();
    for (size_t i = 0; i < goModel.size(); ++i) {
        engine::GameObject* model = goModel[i].Get();
        if (!model) continue;
        if (static_cast<int>(i) == theme) {
            model->SetActive(isShow);
            // The model has to be active first, since PlayState skips an animator that is not
            // active and enabled.
            if (isShow) looks::PlayState(looks::AnimatorOf(model), "Idel");
            continue;
        }
        // The outgoing look's progress is read before the model is hidden; SetAimator can then
        // start "Tile" on the new look at that time, so the motion carries on.
        if (isShow && isAnimator) {
            if (engine::Animator* animator = looks::AnimatorOf(model)) {
                animatorTime = animator->GetCurrentStateInfo(0).normalizedTime;
            }
        }
        model->SetActive(!isShow);
    }
}

void BaseElement::SetThemeChange(bool isAnimator) {
    ModelShowHide(true, false, isAnimator);
    // ModelShowHide does nothing for a follow element, so both of its lists are switched here,
    // including the one not on show.
    if (IsFollow()) {
        FollowNormalThemeChange();
        FollowDowmThemeChange();
    }
}

void BaseElement::SetAimator() {
    engine::GameObject* model = ForTheme(goModel);
    if (model && model->activeInHierarchy()) looks::PlayState(looks::AnimatorOf(model), "Tile", animatorTime);
}

void BaseElement::ThemeChange() {
    if (!istheme) return;
    GameControllerForRuntime* ctrl = Ctrl();
    if (!ctrl) return;
    const int theme = ctrl->Theme;
    // Looks 0 and 1 swap; another value, such as 2, is passed on unchanged.
    ctrl->ThemeChange(theme == 0 ? 1 : theme == 1 ? 0 : theme, false);
}

void BaseElement::PortalAnimator() {
    if (ThemeController* presenter = themeController.Get()) {
        presenter->PortalAnimator(cubeType == CubeType::JumpAccent || cubeType == CubeType::Partner);
    }
}

void BaseElement::PortalMethod() {
    Portal* gate = portal.Get();
    if (gate && dynamic_cast<Jump*>(this)) gate->SetCamera();
}

void BaseElement::FollowModelNormalShow() {
    // Without a normal model neither follow look is touched.
    if (!IsFollow() || !goFollowNormal) return;
    looks::SetActive(goFollowNormal.Get(), true);
    looks::SetActive(goFollowDown.Get(), false);
    FollowNormalThemeChange();
}

void BaseElement::FollowModelDownShow() {
    if (!IsFollow() || !goFollowNormal) return;
    looks::SetActive(goFollowDown.Get(), true);
    looks::SetActive(goFollowNormal.Get(), false);
    FollowDowmThemeChange();
}

void BaseElement::FollowNormalThemeChange() { looks::ShowOnly(followNormalModel, CurrentTheme()); }

void BaseElement::FollowDowmThemeChange() { looks::ShowOnly(followDowmModel, CurrentTheme()); }

// ---- Pop-in ----

void BaseElement::StartAnimator() {
    if (!isPlayAnimator) return;
    // The flag is spent here, so a second call does nothing until it is set again.
    isPlayAnimator = false;
    tweenerTwo.Kill();
    tweenerTwo = engine::Tween::Float(*this, 0.0f, 1.0f, kPopInSeconds, [this](float v) {
                     transform().SetLocalScale(engine::Vec3(v));
                 }).OnComplete([this] {
        transform().SetLocalScale(engine::Vec3(1.0f));
        isAnimatorOver = true;
    });
}

// Sets the end state of the pop-in directly, without waiting for the tween: full scale, flag spent
// and isAnimatorOver true.
void BaseElement::EndAnimator() {
    tweenerTwo.Kill();
    isPlayAnimator = false;
    transform().SetLocalScale(engine::Vec3(1.0f));
    isAnimatorOver = true;
}

// Shrinks the element to nothing ahead of its pop-in. StartAnimator grows it back only if
// isPlayAnimator is set, while EndAnimator restores it at once. None and Portal elements keep
// their scale.
void BaseElement::InitAnimator() {
    if (cubeType == CubeType::None || cubeType == CubeType::Portal) return;
    // A pop-in still running would grow the element back before its turn.
    tweenerTwo.Kill();
    transform().SetLocalScale(engine::Vec3(0.0f));
}
