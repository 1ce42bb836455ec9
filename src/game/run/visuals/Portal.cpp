/*
 * Places a portal's trigger points and jump pad, and turns distances along the track into
 * durations for the camera rig and the theme presenter. Initialize puts the pad on trigger 2, and
 * Init then spaces the outer triggers between the neighbouring elements and measures the pad's
 * jump. During the run the camera methods work out their times at the moment they are called, from
 * the railway's current position and speed.
 */
#include "game/run/visuals/Portal.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/run/CameraUtility.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/elements/Jump.h"
#include "game/run/railway/Railway.h"
#include "game/run/visuals/PortalTriggerEnter.h"
#include "game/run/visuals/ThemeController.h"

namespace {

constexpr int kInto2D = 2;
constexpr int kBackTo3D = 3;

CameraUtility* RigOf(GameControllerForRuntime* ctrl) { return ctrl ? ctrl->mainCamera.Get() : nullptr; }

}  // namespace

void Portal::Initialize() {
    BaseElement::Initialize();
    if (Jump* pad = jumpPortal.Get()) {
        // Init measures JumpDistance from where the pad stands, so this move has to come before
        // it.
        if (engine::Transform* trigger = Trigger(2)) pad->transform().SetPosition(trigger->position());
        // The pad is met at the record's second song time: a revive on it resumes the song there.
        pad->musicTime = holdMusicTime;
        pad->gameObject().SetActive(false);
        if (CameraType == kBackTo3D) pad->gameObject().SetActive(true);
    }
}

void Portal::Init() {
    const bool into2D = CameraType == kInto2D;
    const float p1 = into2D ? percentageOne_3D : percentageOne_2D;
    const float p2 = into2D ? percentageTwo_3D : percentageTwo_2D;
    BaseElement* before = last.Get();
    BaseElement* after = next.Get();
    // Both neighbours are needed as end points; without one, the triggers and the jump distance
    // keep their values.
    if (!before || !after) return;
    const float lastZ = before->transform().position().z;
    const float nextZ = after->transform().position().z;
    if (engine::Transform* t0 = Trigger(0); t0 && Trigger(1)) {
        // With last at z 100, trigger 1 at 120 and p1 0.5, trigger 0 lands at 110. Triggers 1 and
        // 2 are only read here, so running Init again gives the same result.
        t0->SetPosition({0, 0, lastZ + p1 * (Trigger(1)->position().z - lastZ)});
    }
    if (engine::Transform* t3 = Trigger(3); t3 && Trigger(2)) {
        const float z2 = Trigger(2)->position().z;
        // With trigger 2 at z 130, next at 150 and p2 0.25, trigger 3 lands at 135.
        t3->SetPosition({0, 0, z2 + p2 * (nextZ - z2)});
    }
    // Makes the jump end level with the next element: a pad at z 130 and next at 150 give 20.
    if (Jump* pad = jumpPortal.Get()) pad->JumpDistance = nextZ - pad->transform().position().z;
}

void Portal::TriggerEnter(BaseBall* ball) {
    BaseElement::TriggerEnter(ball);
    SwitchCollider(false);
    if (GameControllerForRuntime* ctrl = gameControllerForRuntime.Get()) {
        // The flag is true only for a portal into 2D; every other camera type passes false.
        ctrl->SetSpeed(CameraType == kInto2D);
        ctrl->CameraType = CameraType;
    }
}

void Portal::ResetElement() {
    BaseElement::ResetElement();
    SwitchCollider(true);
    // The pad has a collider of its own, which SwitchCollider on the portal is not given, so it is
    // enabled here by hand.
    if (Jump* pad = jumpPortal.Get(); pad && pad->colliders) pad->colliders->SetEnabled(true);
}

void Portal::SetCamera() {
    if (CameraUtility* rig = RigOf(gameControllerForRuntime.Get())) rig->CameraChange_3D_2D(TimeToTrigger(0), this);
}

void Portal::CameraChange_2D_3D() {
    ThemeController* presenter = Presenter();
    engine::Transform* t0 = Trigger(0);
    if (!presenter || !t0) return;
    const engine::Vec3 at = t0->position();
    const float distance = at.z - RailwayZ();
    // The first component carries the remaining distance to trigger 0, not an x coordinate; y and
    // z are the trigger's own position.
    presenter->CameraChange_2D_3D({distance, at.y, at.z}, TimeTo(at.z), this);
}

void Portal::CameraChange_3D_2D_One() {
    if (CameraType != kInto2D) return;
    if (CameraUtility* rig = RigOf(gameControllerForRuntime.Get())) rig->CameraChange_3D_2D_One(TimeToTrigger(3));
}

void Portal::CameraChange_2D_3D_One() {
    if (CameraType != kBackTo3D) return;
    CameraUtility* rig = RigOf(gameControllerForRuntime.Get());
    if (!rig) return;
    BaseElement* after = next.Get();
    // Without a next element there is nothing to time against, so the rig gets a duration of 0.
    rig->CameraChange_2D_3D_One(after ? TimeTo(after->transform().position().z) : 0.0f);
}

float Portal::GetPortalScaleTime() const { return TimeToTrigger(1); }

float Portal::GetAlphaTime() const {
    BaseElement* before = last.Get();
    return before ? TimeTo(before->transform().position().z) : 0.0f;
}

float Portal::TimeTwo() const { return TimeToTrigger(1); }

float Portal::TimeTwo2D() const { return TimeToTrigger(1); }

engine::Transform* Portal::Trigger(int i) const {
    // A short list or an unset entry both give null, which callers turn into a time of 0 or a
    // skipped step.
    if (i < 0 || i >= static_cast<int>(allPortalTrigger.size()) || !allPortalTrigger[i]) return nullptr;
    return &allPortalTrigger[i]->transform();
}

float Portal::RailwayZ() const {
    GameControllerForRuntime* ctrl = gameControllerForRuntime.Get();
    Railway* railway = ctrl ? ctrl->railway.Get() : nullptr;
    return railway ? railway->transform().position().z : 0.0f;
}

float Portal::TimeTo(float z) const {
    GameControllerForRuntime* ctrl = gameControllerForRuntime.Get();
    Railway* railway = ctrl ? ctrl->railway.Get() : nullptr;
    // A railway standing still reaches nothing: whatever this times happens at once.
    if (!railway || railway->SpeedForward <= 0) return 0;
    // A point at z 50 with the railway at 30 and a speed of 10 gives 2 seconds.
    return (z - railway->transform().position().z) / railway->SpeedForward;
}

float Portal::TimeToTrigger(int i) const {
    engine::Transform* trigger = Trigger(i);
    return trigger ? TimeTo(trigger->position().z) : 0.0f;
}

ThemeController* Portal::Presenter() const {
    // A presenter set on the portal itself takes precedence over the controller's.
    if (ThemeController* own = themeController.Get()) return own;
    GameControllerForRuntime* ctrl = gameControllerForRuntime.Get();
    return ctrl ? ctrl->themeController.Get() : nullptr;
}
