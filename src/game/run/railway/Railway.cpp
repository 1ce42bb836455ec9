/*
 * Moves the railway by one handler per state. Initialize fills the handler table and builds the
 * constant motion, ChangeStateTo picks the handler, and UpdateRailway runs it; in the Move state
 * that is UpdateMove, which asks MoveController for the next position and writes it to the
 * transform. ResetRailway goes back to the start position and the Static state, so StartRailway
 * has to follow before it moves again. The debug key and field work only when Launch reports a
 * debug build.
 */
#include "game/run/railway/Railway.h"

#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "game/data/bd_const.h"
#include "game/startup/Launch.h"

namespace {

// The debug key and field are for the debug build of a level only.
bool DebugSwitch() { return Tonvale::Qorr::Launch::Instance && Tonvale::Qorr::Launch::Instance->IsDebug(); }

}  // namespace

void Railway::Awake() { theRailway = this; }

void Railway::Start() { SetInputField(); }

void Railway::OnDestroy() {
    // The next level's railway wakes before this scene goes: it must keep its place.
    if (theRailway.Get() == this) theRailway.Reset();
}

// Begin and target are the same point, so the distance is 0 and MoveData simply goes on at the
// target speed from the position it is given.
MoveData Railway::ConstantMotion() const {
    return MoveData(SpeedForward, SpeedForward, StartRailwayPos, StartRailwayPos, transform().forward());
}

// Has to run before StartRailway: until the table is filled, a change to Move finds no handler.
// SpeedForward must be set by then too, as ConstantMotion copies it.
void Railway::Initialize() {
    transform().SetPosition(engine::Vec3(0.0f));
    moveForwardList.clear();
    moveForwardList[static_cast<int>(RailwayState::Static)] = &Railway::UpdateStatic;
    moveForwardList[static_cast<int>(RailwayState::Move)] = &Railway::UpdateMove;
    // Entering the state it already has would keep a handler from before.
    CurrentState = RailwayState::Move;
    ChangeStateTo(RailwayState::Static);
    WorldOrigin = StartWorldOrigin;
    WorldRight = StartWorldRight;
    ChangeMoveDirTo(RailwayMoveDir::Forward);
    // The rotation is reset before the motion is built, since ConstantMotion takes its direction
    // from the transform.
    transform().SetEulerAngles(engine::Vec3(0.0f));
    StartRailwayPos = transform().position();
    if (MoveController) {
        MoveController->ResetMoveData(ConstantMotion(), RailwayMover::MoveDir::Forward);
    } else {
        MoveController = std::make_unique<RailwayMover>(ConstantMotion(), RailwayMover::MoveDir::Forward);
    }
}

void Railway::ResetRailway() {
    ChangeStateTo(RailwayState::Static);
    WorldOrigin = StartWorldOrigin;
    WorldRight = StartWorldRight;
    ChangeMoveDirTo(RailwayMoveDir::Forward);
    transform().SetEulerAngles(engine::Vec3(0.0f));
    transform().SetPosition(StartRailwayPos);
    if (MoveController) MoveController->ResetMoveData(ConstantMotion(), RailwayMover::MoveDir::Forward);
}

void Railway::ChangeStateTo(RailwayState state) {
    if (state == CurrentState) return;
    CurrentState = state;
    const auto it = moveForwardList.find(static_cast<int>(state));
    // CutScene has no entry in the table, so it leaves currentUpdate null and the railway stands
    // still.
    currentUpdate = it == moveForwardList.end() ? nullptr : it->second;
}

void Railway::UpdateMove() {
    if (DebugSwitch() && engine::Input::GetKeyDown(engine::Key::A)) {
        // moveDir and the mover turn together: ChangeMoveDirTo reads moveDir to tell whether the
        // mover needs turning back.
        moveDir = moveDir == RailwayMoveDir::Forward ? RailwayMoveDir::Backward : RailwayMoveDir::Forward;
        if (MoveController) MoveController->ReverseData();
    }
    if (!MoveController) return;
    engine::Vec3 next{0.0f};
    MoveController->MoveForward(transform().position(), engine::Time::deltaTime(), next);
    transform().SetPosition(next);
}

bool Railway::ChangeMoveDirTo(RailwayMoveDir /*dir*/) {
    if (moveDir != RailwayMoveDir::Backward) return false;
    moveDir = RailwayMoveDir::Forward;
    if (MoveController) MoveController->ReverseData();
    return true;
}

// Only the part along WorldRight counts, so forward travel adds nothing: with the default origin
// and right, (1.2, 0.25, 90) gives 1.2. WorldRight has to be of unit length.
float Railway::GetRightOffset(engine::Vec3 pos) const { return glm::dot(pos - WorldOrigin, WorldRight); }

void Railway::SetWorldInfo(engine::Vec3 origin, engine::Vec3 right) {
    WorldOrigin = origin;
    WorldRight = right;
}

void Railway::StartRailway(bool /*isRivive*/) { ChangeStateTo(RailwayState::Move); }

void Railway::StopRailway() { ChangeStateTo(RailwayState::Static); }

void Railway::Refresh() {
    if (!MoveController) return;
    // The motion holds its own copy of the speed, so a new SpeedForward needs this call or a
    // reset. Both ends get the same value, which keeps a constant motion constant.
    MoveController->currentMoveInfo.Vbegin = SpeedForward;
    MoveController->currentMoveInfo.Vtarget = SpeedForward;
}

void Railway::UpdateRailway() {
    if (currentUpdate) (this->*currentUpdate)();
}

void Railway::ResetMoveData(MoveData data, RailwayMover::MoveDir dir) {
    ChangeMoveDirTo(RailwayMoveDir::Forward);
    if (MoveController) {
        MoveController->ResetMoveData(data, dir);
    } else {
        MoveController = std::make_unique<RailwayMover>(data, dir);
    }
}

void Railway::ResetMoveData(MoveData data, RailwayMoveDir dir) {
    ResetMoveData(data,
                  dir == RailwayMoveDir::Backward ? RailwayMover::MoveDir::Backward : RailwayMover::MoveDir::Forward);
}

void Railway::GameOverBGAnimator() {
    if (!goCoinsBG) return;
    engine::Transform& bg = goCoinsBG->transform();
    bg.SetLocalPosition(engine::Vec3(0.0f));
    // Ends a slide still under way, or two tweens would write the same position.
    bgTween.Kill();
    engine::Ref<engine::GameObject> target = goCoinsBG;
    bgTween = engine::Tween::Float(*this, 0.0f, 100.0f, 1.5f, [target](float y) {
        if (target) target->transform().SetLocalPosition(engine::Vec3(0.0f, y, 0.0f));
    });
}

void Railway::SetInputField() {
    if (!ip1) return;
    if (!DebugSwitch()) {
        ip1->gameObject().SetActive(false);
        return;
    }
    // Filled in before the listener is added and without notifying, so that showing the value does
    // not set it.
    ip1->SetTextWithoutNotify(std::to_string(bd_const::SlideSpeed));
    ip1->onValueChanged.AddListener(*this, [this](const std::string& text) { set1(text); });
}

void Railway::set1(const std::string& text) {
    float value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole text has to be one finite number: "", "1.5x" and "inf" leave the old sensitivity
    // in place, which also covers half-typed input such as "-".
    if (error != std::errc() || end != last || !std::isfinite(value)) return;
    bd_const::SlideSpeed = value;
}
