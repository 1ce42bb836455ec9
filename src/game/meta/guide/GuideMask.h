#pragma once
// The tutorial overlay: darkens the screen, cuts a hole over one control and shows an instruction
// card. It destroys its own object when its step ends; the UI root makes a new one on request.
//
// Incomplete: the meta-game issue builds the steps.

#include "engine/core/Component.h"

class GuideMask : public engine::Component {
public:
    void PlayGuideOver() { engine::Destroy(&gameObject()); }
};
