#pragma once
// A debug frame-rate label: the smoothed frame time and the frame rates as one line of text.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine::ui {
class Text;
}

class FPSLabel : public engine::Component {
public:
    static constexpr float kDefaultHeightShare = 0.02f;

    engine::Ref<engine::ui::Text> label;
    bool show = true;
    bool milliseconds = false;
    float heightShare = kDefaultHeightShare;
    float smoothedDelta = 0;
    std::string text;

protected:
    void Awake() override;
    void Update() override;
};

class FPSLabelStarter {
public:
    // The label's look: an object tree named "FPS Label" with a text in it. Without one the label
    // still counts frames but shows nothing.
    static inline engine::Template look;

    // Run by the host once the first scene has loaded: adds the label when the launch object asks for it.
    static void OnAfterSceneLoadRuntimeMethod();
};
