/*
 * Switches a run between its 3D and 2D views, hiding each camera cut behind the portal overlay. A
 * switch has two halves: a cover routine fades the overlay in, changes the camera and tells the
 * run controller; a later call to the matching _One method starts the uncover routine, which fades
 * it out and brings the pause button back. Two routine slots record what is running, and the fades
 * advance only while the run is playing.
 */
#include "game/run/CameraUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/role/Ball.h"
#include "game/run/visuals/Portal.h"
#include "game/run/visuals/PortalMask.h"
#include "game/run/visuals/ThemeController.h"
#include "game/run/visuals/ThemeData.h"
#include "game/ui/screens/InternalUIController.h"

namespace {

// The overlay's (index, value) pairs: the cover and uncover of the switch into 2D, and back.
constexpr int kInto2D = 3;
constexpr int kBackTo3D = 2;

void Activate(const engine::Ref<engine::VirtualCamera>& view, bool on) {
    if (view) view->gameObject().SetActive(on);
}

}  // namespace

void CameraUtility::Initialize(GameControllerForRuntime* controller) {
    gameControllerForRuntime = controller;
    internalUIController = controller ? controller->Hud() : nullptr;
    // The HUD reference is set before this, because stopping a switch hides the overlay through
    // it.
    StopSwitch();
    ForceSwitch(-1, 0);
}

void CameraUtility::ShowHideCamera(bool isOne, bool isTwo, bool isThree, bool isFour) {
    Activate(c3D, isOne);
    Activate(cTrans, isTwo);
    Activate(c2D, isThree);
    Activate(cEnd, isFour);
}

// Index -1 cuts straight to the 3D camera, while 0 selects the same camera with the given blend
// time; 1, 2 and 3 select the transition, 2D and end cameras. Other values change nothing.
void CameraUtility::ForceSwitch(int index, float blendTime) {
    if (index < -1 || index > 3) return;
    if (cameraBrain) cameraBrain->defaultBlend.time = index == -1 ? 0.0f : blendTime;
    switch (index) {
        case -1:
        case 0: ShowHideCamera(true, false, false, false); break;
        case 1: ShowHideCamera(false, true, false, false); break;
        case 2: ShowHideCamera(false, false, true, false); break;
        default: ShowHideCamera(false, false, false, true); break;
    }
}

void CameraUtility::CameraChange_3D_2D(float blendTime, Portal* portal) {
    if (cameraBrain) cameraBrain->defaultBlend.time = blendTime;
    ShowHideCamera(false, true, false, false);
    ShowPauseButton(false);
    RunSwitch(cover, To2D(blendTime, portal));
}

void CameraUtility::CameraChange_3D_2D_One(float time) {
    ShowMask(kInto2D, 1);
    ThemeController* presenter = themeData ? themeData->GetThemeController() : nullptr;
    // The theme data's controller is preferred; the run controller's serves when there is none.
    if (!presenter && gameControllerForRuntime) presenter = gameControllerForRuntime->GetThemeController();
    if (presenter) presenter->Init2DPortal(time);
    RunSwitch(uncover, Uncover(time));
}

void CameraUtility::CameraChange_2D_3D(float time) {
    ShowPauseButton(false);
    ShowMask(kBackTo3D, 0);
    RunSwitch(cover, To3D(time));
}

void CameraUtility::CameraChange_2D_3D_One(float time) {
    ShowMask(kBackTo3D, 1);
    if (Ball* role = BaseBall::theBall.Get()) role->Is2D(false);
    RunSwitch(uncover, Uncover(time));
}

engine::Routine CameraUtility::To2D(float blendTime, engine::Ref<Portal> portal) {
    // The blend to the transition camera finishes before the overlay appears, so the blend itself
    // stays visible.
    co_await Played(blendTime);
    ShowMask(kInto2D, 0);
    const float fade = portal ? portal->TimeTwo() : 0.0f;
    co_await Fade(0, 1, fade, &animationCurveOne);
    FeedMask(1);
    // A cut with no blend, made while the overlay is at its full value.
    ForceSwitch(2, 0);
    // The slot is released before the controller is told, so a new cover started from that call
    // would not stop the routine it is running in.
    cover = 0;
    if (gameControllerForRuntime) gameControllerForRuntime->CameraChange_3D_2D();
}

engine::Routine CameraUtility::To3D(float time) {
    co_await Fade(0, 1, time, &animationCurveOne);
    FeedMask(1);
    ForceSwitch(0, 0);
    cover = 0;
    if (gameControllerForRuntime) gameControllerForRuntime->CameraChange_2D_3D();
}

engine::Routine CameraUtility::Uncover(float time) {
    co_await Fade(1, 0, time, &animationCurveTwo);
    HideMask();
    uncover = 0;
    ShowPauseButton(true);
}

bool CameraUtility::Playing() const { return gameControllerForRuntime && gameControllerForRuntime->Playing(); }

// Waits for seconds of play, not of clock time: frames spent while the run is not playing add
// nothing, so a pause holds the switch where it is.
engine::Routine CameraUtility::Played(float seconds) {
    for (float elapsed = 0; elapsed < seconds;) {
        co_await engine::NextFrame();
        if (Playing()) elapsed += engine::Time::deltaTime();
    }
}

// Feeds the overlay from one value to another, eased by the curve stretched over the whole time,
// or linearly if the curve is empty. Going from 1 to 0 in 0.5 seconds, 0.2 seconds in is 0.4 of
// the way and feeds 0.6 on an empty curve. A time of zero skips the loop, and with it the
// division.
engine::Routine CameraUtility::Fade(float from, float to, float time, const engine::AnimationCurve* curve) {
    for (float elapsed = 0; elapsed < time;) {
        const float p = elapsed / time;
        const float eased =
            curve->empty() ? p : curve->Evaluate(curve->startTime() + p * (curve->endTime() - curve->startTime()));
        FeedMask(from + (to - from) * eased);
        co_await engine::NextFrame();
        if (Playing()) elapsed += engine::Time::deltaTime();
    }
    // The loop ends before feeding the end point, so the exact final value is set here.
    FeedMask(to);
}

// Replaces whatever routine holds the slot, so two fades of the same kind do not feed the overlay
// together.
void CameraUtility::RunSwitch(engine::RoutineId& slot, engine::Routine routine) {
    if (slot != 0) engine::StopRoutine(slot);
    slot = 0;
    const engine::RoutineId id = StartRoutine(routine);
    // A routine that finished at once has cleared its slot already.
    if (engine::IsRoutineRunning(id)) slot = id;
}

void CameraUtility::StopSwitch() {
    if (!IsSwitching()) return;
    for (engine::RoutineId* slot : {&cover, &uncover}) {
        if (*slot != 0) engine::StopRoutine(*slot);
        *slot = 0;
    }
    // The overlay is up only while a switch runs.
    HideMask();
}

bool CameraUtility::IsSwitching() const { return cover != 0 || uncover != 0; }

PortalMask* CameraUtility::Mask() const {
    return internalUIController ? internalUIController->portalMask.Get() : nullptr;
}

void CameraUtility::ShowMask(int index, float value) {
    // The theme is read at each showing and falls back to 0 when there is no run controller.
    const int theme = gameControllerForRuntime ? gameControllerForRuntime->Theme : 0;
    if (PortalMask* mask = Mask()) mask->Show(theme, index, static_cast<int>(value));
}

void CameraUtility::FeedMask(float value) {
    if (PortalMask* mask = Mask()) mask->UpdateData(value);
}

void CameraUtility::HideMask() {
    if (PortalMask* mask = Mask()) mask->Hide();
}

void CameraUtility::ShowPauseButton(bool show) {
    if (internalUIController) internalUIController->StopButtonHide(show);
}
