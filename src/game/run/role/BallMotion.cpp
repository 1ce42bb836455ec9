// The role's motion: steering from the pointer, the body's roll, jumps, landings, drops and the
// death fall.

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/run/BaseGameController.h"
#include "game/run/elements/Tile.h"
#include "game/run/railway/Railway.h"
#include "game/run/role/Ball.h"
#include "game/run/role/JumpUtil.h"

namespace {

// Each frame the role covers the gap to its target divided by this, so it overshoots a little and
// settles within a few frames.
constexpr float kSteerDivisor = 0.85f;
// The death fall: units per second forward and down.
constexpr float kDropDieSpeed = 6.0f;

}  // namespace

// ---- Steering ----

void Ball::Update() { Steer(); }

// Steering is a relative drag: the press records pointer and role positions, and the target is
// measured from those, so pressing anywhere on the screen does not make the role jump. After
// release the last destination stays in force and the role finishes its move.
void Ball::Steer() {
    BaseGameController* ctrl = BaseGameController::theCtrl.Get();
    // A paused run keeps Running; the role stays put until play resumes.
    if (!ctrl || !ctrl->Running() || !ctrl->Playing() || ctrl->MuiscStop() || isFinish) return;
    const engine::Vec2 pointer = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        pos = pointer;
        centerX = transform().position().x;
    }
    if (engine::Input::GetMouseButton(0)) {
        // The minimum of 1 avoids a division by zero when the screen reports no width.
        const float width = static_cast<float>(std::max(1, engine::Screen::width()));
        // SlideSpeed is the distance covered by a drag across the full screen width. With a width
        // of 1000 pixels and a speed of 4, a drag of 250 pixels moves the target 1 unit.
        destination = centerX + (pointer.x - pos.x) * SlideSpeed / width;
    }
    const float x = transform().position().x;
    // A gap of 1 gives a step of about 1.18, leaving about 0.18 on the far side, then about 0.03
    // on the next frame. Only the position is clamped: a destination of 3 holds the role at 2.25
    // until the drag brings the target back inside the limit.
    SetPositionX(std::clamp(x + (destination - x) / kSteerDivisor, -SteerLimit, SteerLimit));
}

void Ball::RollBody() {
    engine::GameObject* body = ballRoleObj.Get();
    if (!body) return;
    const float degrees = ForwardRotateSpeed * engine::Time::deltaTime();
    engine::Transform& t = body->transform();
    // Multiplying on the right turns the body about its own x axis. At 1080 degrees per second, a
    // frame of 1/60 second adds 18 degrees.
    t.SetLocalRotation(t.localRotation() * glm::angleAxis(glm::radians(degrees), engine::Vec3(1, 0, 0)));
}

// ---- State handlers ----

void Ball::UpdateMove() {
    // Under any other input type the role only rolls: neither its height nor the loss of ground is
    // handled here.
    if (currentInputType == InputType::Horizen) {
        if (ifWinBeforeFinish || !engine::Input::GetMouseButton(0)) {
            ResetTurning(0);
        } else {
            MoveX(0);
        }
        UpdateForceMove();
        // Height is taken afresh from the current tile on each run, so the role follows a tile
        // that moves up or down.
        if (Tile* tile = CurrentTile.Get()) {
            ResetPosY(tile->transform().position().y);
        } else if (!isInvincible && !is2D && !isFinish) {
            // Once the finish is touched the role is past falling.
            BaseGameController* ctrl = BaseGameController::theCtrl.Get();
            if (ctrl && ctrl->HasMoreHp()) {
                ctrl->ReduceHP();
            } else {
                BeginDropDie();
            }
        }
    }
    RollBody();
}

// Runs for both jump states. It never ends the jump itself; that takes CallEndJump or another
// change of state.
void Ball::UpdateJump() {
    if (ifWinBeforeFinish || !engine::Input::GetMouseButton(0)) {
        ResetTurning(0);
    } else {
        MoveX(0);
    }
    UpdateForceMove();
    const float p = Jumping();
    // CallEndJump accepts only JumpDown, so this switch is what makes landing possible. With
    // useCurve set, p is the curve's output, so the switch follows the curved progress, not the
    // travelled share.
    if (p > 0.5f && CurrentState == BallState::JumpUp) {
        ChangeStateTo(BallState::JumpDown);
        if (jumpType == JumpType::Ship) RolePlayAnim(AnimType::JumpOnBoatDownState, 0, 0, false);
    }
    RollBody();
}

void Ball::UpdateLand() {
    ChangeStateTo(BallState::Move);
    // Running the move handler at once gives the role its ground check in this same update instead
    // of one update later.
    UpdateMove();
}

void Ball::UpdateDropDie() {
    const float step = kDropDieSpeed * engine::Time::deltaTime();
    engine::Transform& t = transform();
    // With ifDropDieStatic set the role sinks without going forward. At 6 units per second, a
    // frame of 1/60 second moves it 0.1 units along each direction used.
    if (!ifDropDieStatic) t.SetPosition(t.position() + t.forward() * step);
    t.SetPosition(t.position() - t.up() * step);
}

void Ball::UpdateFinish() { RollBody(); }

// ---- Jumps ----

void Ball::CallBeginJump(engine::Vec3 beginPos, engine::Vec3 endPos, engine::Vec3 normalDir, float heightY,
                         JumpType jType, bool isShowTrail) {
    // A second launch during a jump is dropped, so the running arc keeps its start and end points.
    if (IfJumping()) return;
    // jumpScale is applied here only, so a direct call to BeginJump uses its height unscaled. The
    // jump data must exist before the state changes, as the JumpUp handler reads it.
    BeginJump(beginPos, endPos, normalDir, heightY * jumpScale, jType, isShowTrail);
    if (_roleAnimator && CurrentState != BallState::Static && _roleAnimator->isActiveAndEnabled() &&
        _roleAnimator->HasState("Jump")) {
        _roleAnimator->Play("Jump");
    }
    ChangeStateTo(BallState::JumpUp);
}

void Ball::BeginJump(engine::Vec3 beginPos, engine::Vec3 endPos, engine::Vec3 normalDir, float heightY, JumpType jType,
                     bool /*isShowTrail*/) {
    if (!jumpUtilInfo) jumpUtilInfo = std::make_unique<JumpUtil>();
    // The arc starts from the role's present height, passed separately from beginPos.
    jumpUtilInfo->SetJumpInfo(beginPos, endPos, normalDir, heightY, transform().position().y);
    // Kept for later: UpdateJump and CallEndJump choose their animations by it.
    jumpType = jType;
    switch (jType) {
        case JumpType::Normal: RolePlayAnim(AnimType::JumpState, 0, 0, false); break;
        case JumpType::Super:
        case JumpType::QTE: RolePlayAnim(AnimType::SuperJumpState, 0, 0, false); break;
        case JumpType::QTEBetween: RolePlayAnim(AnimType::JumpQTEBetweenState, 0, 0, false); break;
        case JumpType::Ship: RolePlayAnim(AnimType::JumpOnBoatUpState, 0, 0, false); break;
        default: break;
    }
}

float Ball::Jumping() {
    if (!jumpUtilInfo) return 0;
    // Progress has a floor of 0 but no ceiling; values above 1 skip the curve and go straight to
    // the height calculation.
    float p = std::max(0.0f, jumpUtilInfo->GetPercentByPosZ(transform().position()));
    if (useCurve && p <= 1) p = curve.Evaluate(p);
    SetPositionY(jumpUtilInfo->GetHeightByPercent(p));
    return p;
}

// Gives the raw progress, without the floor or the curve that Jumping applies, so the two can
// differ.
float Ball::GetJumpPercent() { return jumpUtilInfo ? jumpUtilInfo->GetPercentByPosZ(transform().position()) : 0; }

void Ball::CallEndJump(float tileY, bool ifContinue) {
    // A contact while the role is still rising, or when it is not jumping, must not end the jump.
    if (CurrentState != BallState::JumpDown) return;
    ResetPosY(tileY);
    BeginCloseTrail();
    ChangeStateTo(BallState::Land);
    if (!ifContinue) {
        if (jumpType == JumpType::Super || jumpType == JumpType::QTE || jumpType == JumpType::QTEBetween) {
            RolePlayAnim(AnimType::SuperJumpToRoll, 0, 0, false);
        } else if (jumpType == JumpType::Ship) {
            RolePlayAnim(AnimType::JumpOnBoatStandState, 0, 0, false);
        }
    }
    // Frees the jump data, so a pointer obtained earlier from GetJumpUtilInfo is no longer valid.
    jumpUtilInfo.reset();
}

void Ball::ResetPosY(float tileY) { SetPositionY(tileY + StandHeight); }

void Ball::OverJump() {
    CallEndJump(0, true);
    ChangeStateTo(BallState::Move);
}

// ---- Drops ----

void Ball::CallBeginDrop(engine::Vec3 beginPos, engine::Vec3 endPos, engine::Vec3 normalDir, float heightY) {
    BeginDrop(beginPos, endPos, normalDir, heightY);
    ChangeStateTo(BallState::NormalDrop);
}

void Ball::BeginDrop(engine::Vec3 beginPos, engine::Vec3 endPos, engine::Vec3 normalDir, float heightY) {
    dropBeginY = transform().position().y;
    dropBeginPos = beginPos;
    dropEndPos = endPos;
    dropDir = normalDir;
    dropHeightY = heightY;
    dropDeltaY = 0;
    dropDistance = glm::length(beginPos - endPos);
    RolePlayAnim(AnimType::JumpState, 0, 0, false);
}

void Ball::Dropping() {
    if (dropDistance <= 0) return;
    // Distance travelled along dropDir, which needs unit length for this to be in world units.
    // Squaring it below makes its sign irrelevant.
    const float d = glm::dot(dropBeginPos - BallPosition(), dropDir);
    // The fall is a parabola over the distance. With a dropDistance of 10 and a dropHeightY of 4,
    // the role is 1 unit down at 5 and 4 units down at 10, and it keeps falling beyond that.
    dropDeltaY = -dropHeightY * d * d / (dropDistance * dropDistance);
    SetPositionY(dropBeginY + dropDeltaY);
}

void Ball::BeginDropDie() {
    // Past the finish nothing can make the role fall.
    if (IfDie() || isFinish) return;
    ChangeStateTo(BallState::DropDie);
    RolePlayAnim(AnimType::DropDieState, 0, 0, false);
    // Takes the first step of the fall now, without waiting for the next update.
    UpdateDropDie();
}

// ---- Helpers with no caller in the run ----

void Ball::FlyMove(engine::Vec2 deltaPos) {
    engine::Transform& t = transform();
    t.SetPosition(t.position() + t.up() * deltaPos.y + t.right() * deltaPos.x);
}

float Ball::GetMoveXParam(float targetX) {
    const float x = transform().position().x;
    // A target of 0 is read as no target.
    if (targetX == 0 || targetX == x) return 0;
    const float step = std::abs(targetX - x) * SlideSpeed;
    return targetX > x ? step : -step;
}

void Ball::SetTurningX(float degree, float /*limitX*/) {
    ResetTurning(std::clamp(degree, -MaxRotateEuler, MaxRotateEuler));
}

void Ball::InfluencedByRole(float& deltaX, float posDeltaX) const {
    // Only movement further outward is cancelled. With a limit of 10 and the role at 10.5, a
    // positive deltaX becomes 0 and a negative one is kept.
    if ((deltaX > 0 && posDeltaX > roleMoveLimit) || (deltaX < 0 && posDeltaX < -roleMoveLimit)) deltaX = 0;
}

// Blends x and z towards a point beside the railway and leaves the height alone: 0 keeps the role
// in place, 1 puts it on the target.
void Ball::LerpToRailPath(float percent, float offset) {
    Railway* railway = Railway::theRailway.Get();
    if (!railway) return;
    const float t = std::clamp(percent, 0.0f, 1.0f);
    const engine::Transform& rail = railway->transform();
    const engine::Vec3 target = rail.position() + rail.right() * offset;
    engine::Vec3 p = transform().position();
    p.x += (target.x - p.x) * t;
    p.z += (target.z - p.z) * t;
    transform().SetPosition(p);
}

float Ball::GetAngle(engine::Vec2 start, engine::Vec2 end) {
    const engine::Vec2 v = glm::normalize(end - start);
    // Rightward gives 0 degrees, straight up 90 and straight down -90. The points must differ, as
    // a zero vector has no direction.
    return std::atan2(v.x, -v.y) * 57.29578f - 90.0f;
}

std::pair<engine::Vec3, float> Ball::GetPositionAngle(engine::Vec3 value) const {
    // Writing the test as i + 1 avoids unsigned wraparound on an empty path.
    for (size_t i = 0; i + 1 < allPosition.size(); ++i) {
        const engine::Vec2 a = allPosition[i];
        const engine::Vec2 b = allPosition[i + 1];
        if (value.x >= std::min(a.x, b.x) && value.x <= std::max(a.x, b.x)) {
            // The height is that of the segment's first point, not interpolated. For points (0, 1)
            // and (2, 3), an x of 1 gives height 1 and angle 45. An x shared by two segments goes
            // to the earlier one.
            return {engine::Vec3(value.x, a.y, value.z), GetAngle(a, b)};
        }
    }
    return {value, 0.0f};
}
