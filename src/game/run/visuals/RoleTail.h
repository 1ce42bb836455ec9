#pragma once
// The role's chain of followers: one figure of the selected vehicle under each anchor, hidden until
// partners are picked up, and a pulse that runs down the chain on certain landings. Sits on the
// role's template (the role's `roleTail`).
//
// The anchors follow each other through damped-follow constraints that the role's template wires
// up (typically anchor i following anchor i - 1, the first following the role); this component only
// sets their weight and damping, places the anchors and re-takes the constraints' offsets after a
// move by switching them off and on.
//
// It sits on an object of its own under the role (Hide switches that object off). The role turns
// every figure to local angles (-90, 180, 0) in the 3D view and (0, 0, 0) in the 2D view, so the
// vehicle template is built to face the way the role runs under those angles.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class DampedFollow;
class Template;
}  // namespace engine

class RoleTailAnimator;

class RoleTail : public engine::Component {
public:
    // Template: the tail's damped-follow constraints.
    std::vector<engine::Ref<engine::DampedFollow>> allDampeds;
    // Template: the anchors (their transforms), in chain order; figure i hangs under anchor i.
    std::vector<engine::Ref<engine::GameObject>> allRoot;
    float initSpacing = 0;  // template: distance between anchors along the tail's local z
    // The figures, one per anchor, built by CreateTail.
    std::vector<engine::Ref<engine::GameObject>> allGoTali;
    std::vector<engine::Ref<RoleTailAnimator>> roleTailAnimator;
    int count = -1;  // the last shown figure; -1 for none
    // Template: given to every constraint by Init.
    float weight = 1;
    float dampPosition = 0;
    float dampRotation = 0;
    float nextAnimatorTime = 0.08f;  // seconds between two figures' pulses
    float animatorTime = 0.08f;      // seconds of one figure's pulse

    void Init();
    // Builds the chain from the vehicle's template, every figure hidden.
    void CreateTail(const engine::Template& go);
    // Anchor i to local (0, 0, (i + 1) x spacing).
    void SetSpacing(float spacing);
    // Starts a pulse sequence down the chain.
    void PlayAnimator();
    // The pulse sequence; several may run side by side.
    engine::Routine TailAnimator();
    // One more figure shows (while anchors are left), and the chain pulses.
    void ShowTail();
    void Show();
    // The tail's object off and the anchors back at rest.
    void Hide();
    // Every figure hidden and at rest; no pulse running.
    void ResetElement();
    // Every figure's local rotation, degrees.
    void SetTailRotate(float rotateX, float rotateY);

private:
    void StartPulse();
};
