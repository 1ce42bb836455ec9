#pragma once
// The presenter of one theme set: switches the scene objects of its two looks and of the 3D and 2D
// views, shows the perfect aura, drives the 3D combo texts, pulses the scenery on every landing and
// animates the gates of a coming portal into the 2D view (the 3D gate that grows and sinks as the
// railway nears it, the lines that fade out, the 2D gates that leave after the switch into 2D and come
// back before the switch out of it, and the closing gate move at the finish).
//
// Everything it moves is scene data that the theme set's template fills (see the fields); it only
// switches objects on and off, sets material floats, plays animator states and particle effects, and
// tweens transforms. Its gate and line tweens run on the run's clock, so they wait out a pause.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "game/run/visuals/RunTween.h"

namespace engine {
class Animator;
class ParticleSystem;
class Renderer;
}  // namespace engine

class GameControllerForRuntime;
class New3DCombo;
class New3DUi;
class Portal;

class ThemeController : public engine::Component {
public:
    // --- Filled by the theme set's template ---
    // Active in the 3D view, inactive in the 2D view.
    std::vector<engine::Ref<engine::GameObject>> all3DTheme;
    // Active in the 2D view only.
    std::vector<engine::Ref<engine::GameObject>> all2DTheme;
    // Scenery of look 0 and of look 1.
    std::vector<engine::Ref<engine::GameObject>> allThemeOne;
    std::vector<engine::Ref<engine::GameObject>> allThemeTwo;
    // The perfect aura of look 0 and of look 1, shown from the fifth Perfect in a row.
    std::vector<engine::Ref<engine::GameObject>> allPerfectThemeOne;
    std::vector<engine::Ref<engine::GameObject>> allPerfectThemeTwo;
    // The 3D gates (their transforms): the far gate that announces a portal into 2D. They move
    // together; the first gives the start values. Rest at local (0, 12.25, 48), scale 1.15.
    std::vector<engine::Ref<engine::GameObject>> all3DPortal;
    // The 2D gates (their transforms), seen from the 2D view. Rest at local (0, 14, 47.9).
    std::vector<engine::Ref<engine::GameObject>> all2DPortal;

    // --- Set by Init ---
    engine::Vec3 portal3DInitPosition{0.0f};  // its z is also the approach distance
    engine::Vec3 portal2DInitPosition{0.0f};
    engine::Vec3 portal2DInitScale{0.0f};  // the 3D gates' rest scale
    engine::Ref<GameControllerForRuntime> gameControllerForRuntime;

    // Template: on the 3D gates, with a state "Quan" played on every landing pulse.
    std::vector<engine::Ref<engine::Animator>> all3DPortalAnimator;
    // Template: scenery planes whose own first material takes the pulse floats "Power" and "Quvex".
    std::vector<engine::Ref<engine::Renderer>> allPlane;
    // The level's portals into the 2D view, by world z (built by Init).
    std::vector<engine::Ref<Portal>> all3DPortalPosZ;
    int index = 0;  // the entry of all3DPortalPosZ watched for the approach
    bool isPortalAnimator = true;
    // Template: the 3D combo texts, and the level's 3D title (song, difficulty, countdown).
    std::vector<engine::Ref<New3DCombo>> new3DCombo;
    engine::Ref<New3DUi> new3DUi;
    // Template: easing of the 3D gate approach, of the 2D gates' return before the switch back to
    // 3D, and of their departure after the switch into 2D. Without keys: the default ease.
    engine::AnimationCurve animationCurve;
    engine::AnimationCurve animationCurve2DMove;
    engine::AnimationCurve animationCurve2DMove_One;
    // Template: played on a look switch, those whose object is active.
    std::vector<engine::Ref<engine::ParticleSystem>> allThemeEffect;
    std::vector<engine::Ref<engine::ParticleSystem>> allThemeTargetEffect;
    engine::Ref<Portal> portalElement;  // the portal whose approach started last
    // Template: the scenery's lines, whose own first material's "Alpha" fades before a portal.
    std::vector<engine::Ref<engine::Renderer>> allLine;
    RunTween tweener;       // 3D gate scale
    RunTween tweenerPos;    // 3D gate height
    RunTween tweenerAlpha;  // line fade
    // An approach has started since the last switch into 2D: a revive rewinds and restarts it.
    bool isRevivePortalAnimator = false;
    // The 2D gates' moves (z and y), so that a revive or a new try ends them.
    RunTween tweener2D;
    RunTween tweener2DTwo;

    // Prepares the presenter for a level; at every level set-up and reset.
    void Init(GameControllerForRuntime* controller);
    // At the end of an endless lap, so that the recycled portals animate again.
    void Init();
    // The look switch: look `theme` (0 or 1), with the look-switch effects unless isInit.
    void ThemeChange(int theme, bool isInit);
    // Aura of look 0 or 1, none for -1; any other value changes nothing.
    void ShowHidePerfect(int theme);
    // comboType 0 normal, 1 perfect (number = the new combo), 2 great, 3 miss.
    void SetCombo(int comboType, int number);
    // The landing pulse; stronger for accents and partners.
    void PortalAnimator(bool isAccent);
    // The approach test of the watched portal.
    void UpdateData();
    // The 3D gate approach over animatorTime seconds.
    void PortalAnimator(float animatorTime);
    // Line fade-out over time seconds.
    void SetAllLineAlpha(float time);
    // Gates and lines back to rest.
    void ResetElement();
    // The switch into the 2D view has completed.
    void CameraChange_3D_2D();
    // The switch back into the 3D view has completed.
    void CameraChange_2D_3D();
    // The 2D gates' departure after the switch into 2D, over time seconds.
    void Init2DPortal(float time);
    // The 2D gates' return over time seconds; then the camera rig's switch back. vec is not read.
    void CameraChange_2D_3D(engine::Vec3 vec, float time, Portal* portal);
    // When the role is put back by a revive, and when play resumes.
    void RevivePortalAnimator();
    void ReviveStartPortalAnimator();
    // The closing gate move at the finish.
    void GameOverPortalAnimator();
    void PlayThemeEffect();

protected:
    void Update() override;

private:
    void SetLineAlpha(float alpha);
    void Set3DGatesScale(float scale);
    void Set3DGatesY(float y);
    // Each 2D gate at x 0, keeping its other coordinate.
    void Set2DGatesY(float y);
    void Set2DGatesZ(float z);
    float RailwayZ() const;
    engine::Transform* First(const std::vector<engine::Ref<engine::GameObject>>& gates) const;
};
