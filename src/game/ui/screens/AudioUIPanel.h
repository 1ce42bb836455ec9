#pragma once
// Menu music and UI sounds, silent while sound is off.
//
// Incomplete: the run screens issue plays the sounds.

#include "engine/core/Component.h"

class AudioUIPanel : public engine::Component {
public:
    virtual void GoldAudio() {}
};
