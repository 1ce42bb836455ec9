#pragma once
// Samples of the tutorial covers that no screen opens as they stand.
//
// The overlay's: three controls on a canvas of their own under the overlay, and the overlay walking
// through its cards, each hole over the control to tap next (circles, one rectangle), ending with
// the closing card. The rectangle highlight's: a picture and a second control on a card over the
// screens, the highlight closing on the picture; tapping the picture lifts the highlight. A control
// that a tap reaches out of turn (or, in the highlight's sample, at all) shows its "reached" mark.

namespace engine {
class GameObject;
}

namespace content::screens {

engine::GameObject* OpenGuideSample();
engine::GameObject* OpenRectGuidanceSample();

}  // namespace content::screens
