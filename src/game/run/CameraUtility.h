#pragma once
// The camera rig: four views (3D follow, transition, 2D, end) and a brain that blends between
// them. It switches views at the start, at the finish and around portals, where it also drives
// the full-screen overlay that covers the switch.
//
// The switches are timed in game time that runs only while the run plays: a pause holds them, and
// a fall or a level reset (Initialize) ends them.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class VirtualCamera;
class CameraBrain;
}  // namespace engine
class ThemeData;
class GameControllerForRuntime;
class InternalUIController;
class Portal;
class PortalMask;

class CameraUtility : public engine::Component {
public:
    engine::Ref<engine::VirtualCamera> c3D;        // (scene)
    engine::Ref<engine::VirtualCamera> cTrans;     // (scene)
    engine::Ref<engine::VirtualCamera> c2D;        // (scene)
    engine::Ref<engine::VirtualCamera> cEnd;       // (scene)
    engine::Ref<ThemeData> themeData;              // (scene)
    engine::Ref<engine::CameraBrain> cameraBrain;  // (scene)
    engine::Ref<GameControllerForRuntime> gameControllerForRuntime;
    engine::Ref<InternalUIController> internalUIController;
    engine::AnimationCurve animationCurveOne;  // (scene) the overlay's fade in
    engine::AnimationCurve animationCurveTwo;  // (scene) and fade out

    void Initialize(GameControllerForRuntime* gameControllerForRuntime);
    void ShowHideCamera(bool isOne, bool isTwo, bool isThree, bool isFour);
    // index -1: the 3D view without a blend; 0..3: 3D, transition, 2D, end with blendTime seconds.
    void ForceSwitch(int index, float blendTime);
    void CameraChange_3D_2D(float blendTime, Portal* portal);
    void CameraChange_3D_2D_One(float time);
    void CameraChange_2D_3D(float time);
    void CameraChange_2D_3D_One(float time);
    // Ends a switch in progress where it stands (a fall, a reset) and takes the overlay down.
    void StopSwitch();
    bool IsSwitching() const;

private:
    engine::Routine To2D(float blendTime, engine::Ref<Portal> portal);
    engine::Routine To3D(float time);
    engine::Routine Uncover(float time);
    // Waits `seconds` of played time: time stands still while the run does not play.
    engine::Routine Played(float seconds);
    // Feeds the overlay from `from` to `to` over `time` seconds of played time, eased by `curve`.
    engine::Routine Fade(float from, float to, float time, const engine::AnimationCurve* curve);
    // At most one cover and one uncover run; a new one ends the old where it stands.
    void RunSwitch(engine::RoutineId& slot, engine::Routine routine);
    bool Playing() const;
    PortalMask* Mask() const;
    void ShowMask(int index, float value);
    void FeedMask(float value);
    void HideMask();
    void ShowPauseButton(bool show);

    engine::RoutineId cover = 0;
    engine::RoutineId uncover = 0;
};
