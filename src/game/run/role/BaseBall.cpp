/*
 * Carries the state machine and the shared services of the role. ChangeStateTo stores the state
 * together with its handler from updateStateList, and UpdateRole runs that handler, so the
 * subclass must fill the table before it changes state. The static theBall reference lets code
 * without a role at hand find the live one. Animation, sound, position and tail helpers work on
 * references from the template and mostly do nothing when one is absent.
 */
#include "game/run/role/BaseBall.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/run/BaseGameController.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/elements/Looks.h"
#include "game/run/elements/Tile.h"
#include "game/run/railway/Railway.h"
#include "game/run/role/Ball.h"
#include "game/run/role/JumpUtil.h"
#include "game/run/visuals/RoleTail.h"

BaseBall::BaseBall() = default;
// Defined here, where JumpUtil is a complete type, because the header only forward-declares it and
// unique_ptr needs the full type to delete it.
BaseBall::~BaseBall() = default;

void BaseBall::Initialize(engine::Transform* /*parent*/, engine::Vec3 /*startLocalPos*/) {
    isFinish = false;
    asIdx = 0;
    isOperate = true;
    Idle();
    is2D = false;
}

void BaseBall::StartBall(int /*index*/) { Move(); }

void BaseBall::ResetBall() {
    isFinish = false;
    Idle();
}

void BaseBall::CallBeginJump(engine::Vec3, engine::Vec3, engine::Vec3, float, JumpType, bool) {}
void BaseBall::CallEndJump(float, bool) {}
void BaseBall::CallBeginDrop(engine::Vec3, engine::Vec3, engine::Vec3, float) {}

void BaseBall::UpdateRole() {
    // Calling an empty std::function throws, so states without a handler must be skipped.
    if (currentUpdate) currentUpdate();
}

// Applies no transition rules: callers check whether the change is allowed. State and handler
// should change only together through here, since writing CurrentState alone would leave the old
// handler running.
void BaseBall::ChangeStateTo(BallState state) {
    CurrentState = state;
    const auto handler = updateStateList.find(static_cast<int>(state));
    currentUpdate = handler != updateStateList.end() ? handler->second : StateHandler{};
}

bool BaseBall::main() const { return dynamic_cast<const Ball*>(this) != nullptr; }

engine::Vec3 BaseBall::BallPosition() {
    Ball* live = theBall.Get();
    // The origin is also a valid position, so a caller that must tell the two apart has to check
    // theBall.
    return live ? live->transform().position() : engine::Vec3(0.0f);
}

// ---- Animation helpers ----

void BaseBall::PlayRoleState(const char* state) { looks::PlayState(_roleAnimator.Get(), state); }

void BaseBall::Idle() { PlayRoleState("Idle"); }
void BaseBall::Move() { PlayRoleState("Jump"); }
void BaseBall::End() { PlayRoleState("End"); }

void BaseBall::Hold() {
    engine::Animator* animator = _roleAnimator.Get();
    if (!animator) return;
    // left1 starts false, so the first hold uses 0, the second 1, then 0 again. Without an
    // animator the alternation does not advance.
    animator->SetFloat("Blend", left1 ? 1.0f : 0.0f);
    left1 = !left1;
    PlayRoleState("Hold");
}

// ---- Sound ----

void BaseBall::PlayAudio(AudioType t) {
    BaseGameController* ctrl = BaseGameController::theCtrl.Get();
    if (ctrl && ctrl->MuteAudio()) return;
    if (ass.empty()) return;
    // The list is public and may have changed size since the last call, so the index is checked
    // before use.
    if (asIdx < 0 || asIdx >= static_cast<int>(ass.size())) asIdx = 0;
    if (engine::AudioSource* source = ass[static_cast<size_t>(asIdx)].Get()) {
        if (source->isPlaying()) source->Stop();
        const auto clip = static_cast<size_t>(t);
        if (clip < acs.size()) {
            source->SetClip(acs[clip]);
            source->SetTime(0);
            source->Play();
        }
    }
    // Advances even when the source or clip was missing, so one bad entry does not block later
    // sounds. The early return on an empty list keeps this from dividing by zero.
    asIdx = (asIdx + 1) % static_cast<int>(ass.size());
}

// ---- Position helpers ----

void BaseBall::SetPosition(engine::Vec3 p) { transform().SetPosition(p); }

void BaseBall::SetPositionX(float v) {
    // Reads the whole position first so that the other two axes survive the write; the other
    // single-axis setters work the same way.
    engine::Vec3 p = transform().position();
    p.x = v;
    transform().SetPosition(p);
}

void BaseBall::SetPositionY(float v) {
    engine::Vec3 p = transform().position();
    p.y = v;
    transform().SetPosition(p);
}

void BaseBall::SetPositionZ(float v) {
    engine::Vec3 p = transform().position();
    p.z = v;
    transform().SetPosition(p);
}

void BaseBall::SetLocalPosition(engine::Vec3 p) { transform().SetLocalPosition(p); }

void BaseBall::SetLocalPositionX(float v) {
    engine::Vec3 p = transform().localPosition();
    p.x = v;
    transform().SetLocalPosition(p);
}

void BaseBall::SetLocalPositionY(float v) {
    engine::Vec3 p = transform().localPosition();
    p.y = v;
    transform().SetLocalPosition(p);
}

void BaseBall::SetLocalPositionZ(float v) {
    engine::Vec3 p = transform().localPosition();
    p.z = v;
    transform().SetLocalPosition(p);
}

float BaseBall::BallMoveOffset() const {
    Railway* railway = Railway::theRailway.Get();
    // Without a railway, world x serves as the offset, as if the track ran along world z through x
    // = 0.
    return railway ? railway->GetRightOffset(transform().position()) : transform().position().x;
}

// ---- Tail and looks ----

void BaseBall::InitRoleTail(const engine::Template& go) {
    if (RoleTail* tail = roleTail.Get()) {
        tail->Init();
        tail->CreateTail(go);
    }
    // Runs even without a tail, because it also sets the model upright.
    RoleRotate(true);
}

// Tail and model take opposite settings: in 3D the tail is turned and the model is not, in 2D the
// reverse.
void BaseBall::RoleRotate(bool is3D) {
    if (RoleTail* tail = roleTail.Get()) {
        if (is3D) {
            tail->SetTailRotate(-90, 180);
        } else {
            tail->SetTailRotate(0, 0);
        }
    }
    if (engine::GameObject* model = ballModelObj.Get()) {
        model->transform().SetLocalEulerAngles(is3D ? engine::Vec3(0.0f) : engine::Vec3(-90, 180, 0));
    }
}

void BaseBall::ResetTail() {
    RoleTail* tail = roleTail.Get();
    // With no tail the model's rotation is left untouched too.
    if (!tail) return;
    RoleRotate(true);
    tail->ResetElement();
}

void BaseBall::ShowRoleTail() {
    // The count starts at -1, so the first call shows entry 0. Each call adds one tail and hides
    // none; past the end of the list only the count grows.
    roleTailCount += 1;
    if (roleTailCount < static_cast<int>(allTail.size())) {
        looks::SetActive(allTail[static_cast<size_t>(roleTailCount)].Get(), true);
    }
}

// Sets the flag and the shield's looks together, whereas the IsInvincible setter changes the flag
// alone.
void BaseBall::ShowHideInvincible(bool isShow) {
    isInvincible = isShow;
    SetInvincible(isShow, false);
}

void BaseBall::UnloadLocal(bool ifHide) { gameObject().SetActive(!ifHide); }

void BaseBall::DestroyLocal() {
    // The subclass hook runs first, while theBall and the object are still in place.
    OnDestroyLocal();
    // A role destroyed after its successor took over leaves the successor live.
    if (theBall.Get() == this) theBall.Reset();
    engine::Destroy(&gameObject());
}
