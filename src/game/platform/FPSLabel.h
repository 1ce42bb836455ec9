#pragma once
// A debug frame-rate label: the smoothed frame time and the frame rates as one line of text.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine::ui {
class Text;
}

// Over the label's window: a primary double-click toggles milliseconds, a secondary one cycles the
// colour, a middle one puts the size and place back; the wheel changes the size; a drag moves it.
class FPSLabel : public engine::Component {
public:
    static constexpr float kDefaultHeightShare = 0.02f;
    static constexpr float kHeightShareStep = 0.01f;
    // After the label's own colour.
    static constexpr std::array<engine::Color, 3> kColors{engine::Color{1, 1, 0, 1}, engine::Color{0, 1, 0, 1},
                                                          engine::Color{1, 0.3f, 0.3f, 1}};

    engine::Ref<engine::ui::Text> label;
    bool show = true;
    bool milliseconds = false;
    float heightShare = kDefaultHeightShare;
    float smoothedDelta = 0;
    int colorIndex = 0;
    std::string text;

protected:
    void Awake() override;
    void Update() override;

private:
    void HandleWindow();
    bool DoubleClicked(int button, bool over);

    engine::Color ownColor_;
    engine::Vec2 homePosition_{0.0f};
    engine::Vec2 homeSize_{0.0f};                         // the window's size at the default height share
    std::array<float, 3> lastDown_{-1.0f, -1.0f, -1.0f};  // unscaled seconds of each button's last press
    bool dragging_ = false;
    engine::Vec2 dragFrom_{0.0f};
};

class FPSLabelStarter {
public:
    // The label's look: an object tree named "FPS Label" with a text in it. Without one the label
    // still counts frames but shows nothing.
    static inline engine::Template look;

    // Run by the host once the first scene has loaded: adds the label when the launch object asks for it.
    static void OnAfterSceneLoadRuntimeMethod();
};
