/*
 * Turns a role's contact with a pad into a judgement and the next launch. TriggerEnter first drops
 * the contacts that do not count, then passes the pad to the role, lets UIChange run the looks and
 * the judgement, closes a falling jump and begins the new one. JumpDeath sets isDeath, which holds
 * back the judgement until Initialize or ResetElement clears it.
 */
#include "game/run/elements/Jump.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Haptics.h"
#include "engine/physics/Collider.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/elements/Looks.h"
#include "game/run/role/BaseBall.h"
#include "game/run/visuals/RoleTail.h"

void Jump::PreInitialize(const ElementData& data) {
    Tile::PreInitialize(data);
    jumpHeightMax = 2;
    JumpDistance = initJumpDistance = data.jumpDistance;
}

void Jump::Initialize() {
    Tile::Initialize();
    jumpAnimator = GetComponent<engine::Animator>();
    const engine::Vec3 p = transform().position();
    posZ = p.z;
    posX = p.x;
    ModelShowHide(true, false, false);
    isDeath = false;
}

void Jump::ResetElement() {
    Tile::ResetElement();
    ModelShowHide(true, false, false);
    isDeath = false;
    SwitchCollider(true);
    if (cubeType == CubeType::FollowEnd) PlayOwnState("FollowEnd_Normal", 0);
}

void Jump::TriggerEnter(BaseBall* ball) {
    GameControllerForRuntime* ctrl = Ctrl();
    if (!ball || !ball->IsAlive()) return;
    // The role rests on the start pad and on a revive pad until the run resumes; the run controller
    // then touches the pad itself.
    if (!ctrl || !ctrl->Playing()) {
        if (gameObject().name().starts_with("Start") || isDeath) return;
    }
    if (ball->IfDie()) return;
    // Switched off only once the contact counts, so a contact dropped above leaves the pad ready
    // for a later one.
    SwitchCollider(false);
    ball->OnTileEnter(this);
    UIChange(ball->transform().position().x);
    ball->Move();
    if (cubeType == CubeType::FollowEnd) {
        if (RoleTail* tail = ball->roleTail.Get()) tail->PlayAnimator();
    }
    // A falling role has its jump closed at the pad's height before the next begins. A rising role
    // keeps its present arc, although the pad has already been judged.
    if (ball->IfJumpingDown()) {
        ball->CallEndJump(transform().position().y, true);
    } else if (ball->IfJumpingUp()) {
        return;
    }
    const engine::Vec3 from = transform().position();
    const engine::Vec3 forward = ball->transform().forward();
    // The arc is measured from the pad's position, not the role's, so an off-centre landing does
    // not shift the next target.
    ball->CallBeginJump(from, from + forward * JumpDistance, forward, JumpHeight(), BaseBall::JumpType::Super, true);
    if (ctrl && !ctrl->MuteVibration() && ball->main()) engine::Haptics::Play(engine::HapticPulse::SoftImpact);
    ball->PlayAudio(BaseBall::AudioType::Jump);
}

void Jump::UIChange(float x) {
    // A pad of type None gives no judgement and no theme change.
    if (cubeType == CubeType::None) {
        PortalAnimator();
        return;
    }
    PlayAnimator("Tile");
    ThemeChange();
    PortalMethod();
    PortalAnimator();
    if (isDeath) return;
    Judge(x);
    if (cubeType == CubeType::FollowEnd) PlayOwnState("FollowEnd_Out", 0);
}

// Height grows with distance up to the cap. With the defaults, distance 3 gives 0.9, while
// distance 10 would give 3 and is held at 2.
float Jump::JumpHeight() const { return std::min(jumpHeightMax, JumpDistance * JumpHeightParam); }

// Puts the pad back on the centre line, x = 0, for the revive. A None pad moves its parent
// instead, and only if that parent is a Hold tile.
void Jump::JumpDeath() {
    isDeath = true;
    if (cubeType != CubeType::None) {
        PlayAnimator("Idel");
        engine::Vec3 p = transform().position();
        p.x = 0;
        transform().SetPosition(p);
        return;
    }
    engine::Transform* parent = transform().parent();
    Tile* hold = parent ? parent->gameObject().GetComponent<Tile>() : nullptr;
    if (hold && hold->cubeType == CubeType::Hold) {
        engine::Vec3 p = hold->transform().position();
        p.x = 0;
        hold->transform().SetPosition(p);
    }
}

void Jump::Init() {
    initPosition = transform().position();
    ++popInChanges;
}

void Jump::StartFollowEndAnimator() { PlayOwnState("FollowEnd_Normal", 0); }

// Starts at normalised time 1, the end of the state, whereas UIChange plays the same state from 0.
void Jump::FollowEndAnimator() { PlayOwnState("FollowEnd_Out", 1); }

void Jump::PlayOwnState(const char* state, float normalizedTime) {
    looks::PlayState(GetComponent<engine::Animator>(), state, normalizedTime);
}
