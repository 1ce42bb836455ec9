#pragma once
// A portal between the 3D and the 2D view: its camera type says which view lies beyond it (2: the 2D
// view, 3: back to the 3D view). Its four trigger points along the track time the steps of the
// switch, and its jump pad launches the role out of a 2D stretch.
//
// Every duration here is the distance along z from the railway to a point, divided by the railway's
// speed of the moment: the seconds until the railway reaches it. Points behind the railway give zero
// or less, and what they time finishes at once.

#include <vector>

#include "engine/core/Ref.h"
#include "game/run/elements/BaseElement.h"

class Jump;
class PortalTriggerEnter;

class Portal : public BaseElement {
public:
    // Where trigger 0 and trigger 3 go, as fractions of the gaps they sit in (see Init): the _3D
    // pair for a portal into the 2D view, the _2D pair for any other.
    float percentageOne_2D = 0.5f;
    float percentageTwo_2D = 0.5f;
    float percentageOne_3D = 0.5f;
    float percentageTwo_3D = 0.5f;
    // Template: trigger points 0 to 3, in order along the track, each with a trigger collider: 0
    // times the camera blend and the 2D gates' return, 1 the gate approach and the overlay fade-in
    // (the portal's own collider sits at or after it), 2 holds the jump pad, 3 times the fade-out
    // after the switch into 2D. Trigger 2 carries index 3 and trigger 3 index 4; the others any
    // other index.
    std::vector<engine::Ref<PortalTriggerEnter>> allPortalTrigger;
    // Template: the pad that launches the role out of a 2D stretch; hidden on a portal into 2D. A
    // child of the portal of kind None, named neither "Start..." nor "JumpMax...", so that it stays
    // out of the level's lists.
    engine::Ref<Jump> jumpPortal;
    // The elements before and after the portal in the level's portal chain (set by the map).
    engine::Ref<BaseElement> last;
    engine::Ref<BaseElement> next;

    void TriggerEnter(BaseBall* ball) override;
    void Initialize() override;
    void ResetElement() override;

    // Places triggers 0 and 3 between the neighbours and aims the jump pad at `next`.
    void Init();
    // The role landed on `last`: the camera rig's switch into 2D.
    void SetCamera();
    // The role collected `last`: the 2D gates return, then the switch back starts.
    void CameraChange_2D_3D();
    // After the switch into 2D (trigger index 3), only on a portal into 2D.
    void CameraChange_3D_2D_One();
    // After the switch back (trigger index 4), only on a portal back to 3D.
    void CameraChange_2D_3D_One();

    float GetPortalScaleTime() const;  // to trigger 1
    float GetAlphaTime() const;        // to `last`
    float TimeTwo() const;             // to trigger 1
    float TimeTwo2D() const;           // to trigger 1

private:
    engine::Transform* Trigger(int i) const;
    float RailwayZ() const;
    float TimeTo(float z) const;
    float TimeToTrigger(int i) const;
    ThemeController* Presenter() const;
};
