// The gates of a portal into the 2D view and the scenery lines: the approach, the switch both ways,
// the revive and the finish.

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/data/GameCacheData.h"
#include "game/run/CameraUtility.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/elements/Looks.h"
#include "game/run/railway/Railway.h"
#include "game/run/visuals/Portal.h"
#include "game/run/visuals/ThemeController.h"

namespace {

// Local positions the gates move between, in units.
constexpr float k3DGateSunkY = 7.5f;    // the 3D gate's height when the railway reaches it
constexpr float k3DGateGrowth = 8.0f;   // and its scale, times its start scale
constexpr float k2DGateNearZ = 13.25f;  // the 2D gates close to the camera
constexpr float k2DGateFarZ = 47.9f;    // and far down the track
constexpr float k2DGateFarY = 14.0f;
const engine::Vec3 k3DGateEndPosition{0, 3.5f, 48};  // the 3D gate's place after the finish
constexpr float k3DGateEndScale = 3.0f;

}  // namespace

// Starts the approach once per gate. isPortalAnimator is the armed flag and CameraChange_3D_2D
// sets it again, so calls between the two do nothing.
void ThemeController::UpdateData() {
    Portal* p = all3DPortalPosZ[index].Get();
    if (!p || !isPortalAnimator) return;
    // Both sides are world z. With the railway at 100 and a start offset of 48, the approach
    // begins once the gate's z is 148 or less.
    if (p->transform().position().z > RailwayZ() + portal3DInitPosition.z) return;
    // Disarmed before the tweens start, otherwise the next call would restart them from a
    // half-grown gate.
    isPortalAnimator = false;
    PortalAnimator(p->GetPortalScaleTime());
    SetAllLineAlpha(p->GetAlphaTime());
    // Kept so that ReviveStartPortalAnimator can replay the approach with the same portal's times.
    portalElement = p;
}

// Grows and moves all 3D gates together, starting from the current scale and height of the first
// one. The other gates jump to its values on the first step.
void ThemeController::PortalAnimator(float animatorTime) {
    // Marks the approach as begun, which lets a revive undo and replay it. The flag stays set
    // until CameraChange_3D_2D.
    isRevivePortalAnimator = true;
    engine::Transform* first = First(all3DPortal);
    const float s0 = first ? first->localScale().x : portal2DInitScale.x;
    // The end is relative to the present scale: 0.5 grows to 4. A replay therefore needs
    // ResetElement first, or the growth would multiply again.
    const float endScale = s0 * k3DGateGrowth;
    // Two live tweens would write different values to the same gates, so the earlier pair ends
    // here.
    tweener.Kill();
    tweenerPos.Kill();
    tweener = RunTween::Float(*this, s0, endScale, animatorTime, [this](float v) { Set3DGatesScale(v); })
                  .SetEase(animationCurve)
                  .OnComplete([this, endScale] { Set3DGatesScale(endScale); });
    const float y0 = first ? first->localPosition().y : portal3DInitPosition.y;
    tweenerPos = RunTween::Float(*this, y0, k3DGateSunkY, animatorTime, [this](float v) { Set3DGatesY(v); })
                     .SetEase(animationCurve)
                     .OnComplete([this] { Set3DGatesY(k3DGateSunkY); });
}

void ThemeController::SetAllLineAlpha(float time) {
    tweenerAlpha.Kill();
    // Shows the lines in full at once, whatever alpha an interrupted fade left behind.
    SetLineAlpha(1);
    tweenerAlpha = RunTween::Float(*this, 1.0f, 0.0f, time, [this](float v) { SetLineAlpha(v); }).OnComplete([this] {
        SetLineAlpha(0);
    });
}

// Puts the gates and lines back to their state before an approach. The 3D gates take their scale
// from portal2DInitScale, the same value PortalAnimator falls back to; the 2D gates get only a
// position.
void ThemeController::ResetElement() {
    for (const auto& gate : all3DPortal) {
        if (!gate) continue;
        gate->transform().SetLocalPosition(portal3DInitPosition);
        gate->transform().SetLocalScale(portal2DInitScale);
    }
    for (const auto& gate : all2DPortal) {
        if (gate) gate->transform().SetLocalPosition(portal2DInitPosition);
    }
    SetLineAlpha(1);
}

// Ends the approach to the current gate. The trigger is armed for the next entry of
// all3DPortalPosZ, and clearing isRevivePortalAnimator keeps a later revive from resetting the 3D
// gates.
void ThemeController::CameraChange_3D_2D() {
    looks::SetActiveAll(all3DTheme, false);
    looks::SetActiveAll(all2DTheme, true);
    isPortalAnimator = true;
    isRevivePortalAnimator = false;
    ++index;
}

void ThemeController::CameraChange_2D_3D() {
    looks::SetActiveAll(all3DTheme, true);
    looks::SetActiveAll(all2DTheme, false);
    // The approach faded the lines to 0, so the 3D view would come back without them.
    SetLineAlpha(1);
}

// Sends the 2D gates away from the camera, z from 13.25 to 47.9 and y from 0 to 14. The two tweens
// can share a gate because each setter keeps the coordinate that the other one drives.
void ThemeController::Init2DPortal(float time) {
    tweener2D.Kill();
    tweener2DTwo.Kill();
    for (const auto& gate : all2DPortal) {
        // Placed before the tweens begin, so that no gate is left at an old position until their
        // first step.
        if (gate) gate->transform().SetLocalPosition({0, 0, k2DGateNearZ});
    }
    tweener2D = RunTween::Float(*this, k2DGateNearZ, k2DGateFarZ, time, [this](float v) { Set2DGatesZ(v); })
                    .SetEase(animationCurve2DMove_One)
                    .OnComplete([this] { Set2DGatesZ(k2DGateFarZ); });
    tweener2DTwo = RunTween::Float(*this, 0.0f, k2DGateFarY, time, [this](float v) { Set2DGatesY(v); })
                       .SetEase(animationCurve2DMove_One)
                       .OnComplete([this] { Set2DGatesY(k2DGateFarY); });
}

// Brings the 2D gates back to the camera, then hands over to the camera rig. It starts from where
// the gates are now, so cutting Init2DPortal short causes no jump.
void ThemeController::CameraChange_2D_3D(engine::Vec3 /*vec*/, float time, Portal* portal) {
    tweener2D.Kill();
    tweener2DTwo.Kill();
    engine::Transform* first = First(all2DPortal);
    const float z0 = first ? first->localPosition().z : portal2DInitPosition.z;
    const float y0 = first ? first->localPosition().y : portal2DInitPosition.y;
    engine::Ref<Portal> target = portal;
    // The switch back waits for the gates: it starts when their z move ends, gates or none.
    tweener2D = RunTween::Float(*this, z0, k2DGateNearZ, time, [this](float v) { Set2DGatesZ(v); })
                    .SetEase(animationCurve2DMove)
                    .OnComplete([this, target] {
                        Set2DGatesZ(k2DGateNearZ);
                        GameControllerForRuntime* ctrl = gameControllerForRuntime.Get();
                        CameraUtility* rig = ctrl ? ctrl->mainCamera.Get() : nullptr;
                        // Portal and rig are looked up when the move ends, not when it starts; if
                        // either is missing, the camera switch is not started.
                        if (rig && target) rig->CameraChange_2D_3D(target->TimeTwo2D());
                    });
    tweener2DTwo = RunTween::Float(*this, y0, 0.0f, time, [this](float v) { Set2DGatesY(v); })
                       .SetEase(animationCurve2DMove)
                       .OnComplete([this] { Set2DGatesY(0); });
}

void ThemeController::RevivePortalAnimator() {
    // A gate move of the 2D view left over from before the fall must not finish after it.
    tweener2D.Kill();
    tweener2DTwo.Kill();
    // No approach has begun since the last switch to 2D, so the 3D gates and lines stay as they
    // are.
    if (!isRevivePortalAnimator) return;
    tweener.Kill();
    tweenerPos.Kill();
    tweenerAlpha.Kill();
    // Must follow the kills, since a live tween would overwrite the restored values on its next
    // step.
    ResetElement();
}

// Replays the approach after RevivePortalAnimator has reset the gates. It goes by the remembered
// portal because UpdateData has already disarmed its own trigger.
void ThemeController::ReviveStartPortalAnimator() {
    Portal* portal = portalElement.Get();
    if (!isRevivePortalAnimator || !portal) return;
    PortalAnimator(portal->GetPortalScaleTime());
    SetAllLineAlpha(portal->GetAlphaTime());
}

void ThemeController::GameOverPortalAnimator() {
    engine::Transform* first = First(all3DPortal);
    const engine::Vec3 p0 = first ? first->localPosition() : portal3DInitPosition;
    const float s0 = first ? first->localScale().x : portal2DInitScale.x;
    GameCacheData* store = GameCacheData::Instance.Get();
    const float d = store ? store->endCameraTime : 1.5f;
    // The tweens outlive this call, so the callbacks hold place and p0 by value.
    const auto place = [this](engine::Vec3 p) {
        for (const auto& gate : all3DPortal) {
            if (gate) gate->transform().SetLocalPosition(p);
        }
    };
    RunTween::Float(*this, 0.0f, 1.0f, d, [place, p0](float v) {
        // Straight-line blend: from y 7.5 to 3.5, v = 0.5 gives 5.5.
        place(p0 + (k3DGateEndPosition - p0) * v);
    }).OnComplete([place] { place(k3DGateEndPosition); });
    RunTween::Float(*this, s0, k3DGateEndScale, d, [this](float v) { Set3DGatesScale(v); }).OnComplete([this] {
        Set3DGatesScale(k3DGateEndScale);
    });
}

void ThemeController::SetLineAlpha(float alpha) {
    for (const auto& line : allLine) {
        if (line) line->material().SetFloat("Alpha", alpha);
    }
}

void ThemeController::Set3DGatesScale(float scale) {
    for (const auto& gate : all3DPortal) {
        if (gate) gate->transform().SetLocalScale(engine::Vec3(scale));
    }
}

// Changes the height alone, so x and z survive; the 2D setters below force x to 0 instead.
void ThemeController::Set3DGatesY(float y) {
    for (const auto& gate : all3DPortal) {
        if (!gate) continue;
        engine::Vec3 p = gate->transform().localPosition();
        gate->transform().SetLocalPosition({p.x, y, p.z});
    }
}

void ThemeController::Set2DGatesY(float y) {
    for (const auto& gate : all2DPortal) {
        if (gate) gate->transform().SetLocalPosition({0, y, gate->transform().localPosition().z});
    }
}

void ThemeController::Set2DGatesZ(float z) {
    for (const auto& gate : all2DPortal) {
        if (gate) gate->transform().SetLocalPosition({0, gate->transform().localPosition().y, z});
    }
}

// World z of the railway. Without a controller or railway it is 0, and UpdateData then compares
// the gate with the start offset alone.
float ThemeController::RailwayZ() const {
    GameControllerForRuntime* ctrl = gameControllerForRuntime.Get();
    Railway* railway = ctrl ? ctrl->railway.Get() : nullptr;
    return railway ? railway->transform().position().z : 0.0f;
}

// The first gate stands for the whole list, as the setters give every gate the same value. An
// empty first entry yields null even if later ones exist, and callers then use the start values.
engine::Transform* ThemeController::First(const std::vector<engine::Ref<engine::GameObject>>& gates) const {
    if (gates.empty() || !gates.front()) return nullptr;
    return &gates.front()->transform();
}
