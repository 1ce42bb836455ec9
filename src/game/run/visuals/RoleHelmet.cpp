/*
 * Maps role actions to animator states, toggles an attached effect object and keeps two groups of
 * parts spinning. The effect can hang under a parent handed to Init, so it is switched on and off
 * separately from the animation. The spin runs every frame, whichever state is playing.
 */
#include "game/run/visuals/RoleHelmet.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/run/elements/Looks.h"
#include "game/run/role/BaseBall.h"

engine::Animator* RoleHelmet::GetAnimator() const { return helmetAnimator.Get(); }

void RoleHelmet::Init(engine::Transform* effectParent, BaseBall* ball) {
    if (roleEffect) roleEffect->transform().SetParent(effectParent);
    mainBall = ball;
    isEndAnimator = false;
}

void RoleHelmet::Shop() {
    // Without an animator the effect is left as it is, too.
    if (!helmetAnimator) return;
    Play("Shop_3D");
    if (roleEffect) roleEffect->SetActive(false);
}

void RoleHelmet::StartAnimator() {
    ShowHide(false);
    Play("Stand01");
}

void RoleHelmet::ShowHide(bool isShow) {
    if (roleEffect) roleEffect->SetActive(isShow);
}

void RoleHelmet::Move() { Play("Move01_3D"); }
void RoleHelmet::Idle() { Play("Idle01_3D"); }
void RoleHelmet::Eat() { Play("Eat_3D"); }
void RoleHelmet::Hold() { Play("CoiledEat_3D"); }
void RoleHelmet::HoldEnd() { Play("CoiledEatEnd_3D"); }

void RoleHelmet::CameraChange(int index) {
    // Index 1 shows the effect as the transition starts; any other value plays the end state and
    // hides it.
    if (index == 1) {
        ShowHide(true);
        Play("Transition_Start");
    } else {
        Play("Transition_End");
        ShowHide(false);
    }
}

void RoleHelmet::Update() {
    const float dt = engine::Time::deltaTime();
    const auto spin = [dt](const std::vector<engine::Ref<engine::GameObject>>& parts, float speed) {
        for (const auto& part : parts) {
            if (!part) continue;
            engine::Vec3 e = part->transform().localEulerAngles();
            // Scaling by frame time keeps the spin independent of frame rate: speed 90 over 0.02
            // seconds adds 1.8 to y.
            part->transform().SetLocalEulerAngles({e.x, e.y + dt * speed, e.z});
        }
    };
    spin(rotationOne, rotationSpeedOne);
    spin(rotationTwo, rotationSpeedTwo);
}

void RoleHelmet::Play(const char* state) { looks::PlayState(helmetAnimator.Get(), state); }
