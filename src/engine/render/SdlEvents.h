#pragma once
// Turns SDL's window, mouse, touch, key and text events into engine::Input events.
// Positions become pixels of the drawable surface with the origin at the bottom left; fingers get
// small ids from 1 up (0 is the mouse), reused once lifted.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

union SDL_Event;

namespace engine {

class SdlEventTranslator {
public:
    // The window in points and its drawable in pixels; they differ on a high-DPI display.
    void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    // Appends what one SDL event means; most events mean nothing.
    void Translate(const SDL_Event& event, std::vector<InputEvent>& out);

    static Key KeyOf(int sdlKeycode);
    // Minimised and Restored come once each way, whichever of SDL's events brings the window back.
    bool minimised() const { return minimised_; }

private:
    Vec2 FromWindow(float x, float y) const;
    Vec2 FromNormalised(float x, float y) const;
    int FingerId(std::int64_t sdlFinger, bool assign);
    void ReleaseFinger(std::int64_t sdlFinger);

    int windowWidth_ = 1, windowHeight_ = 1, drawableWidth_ = 1, drawableHeight_ = 1;
    Vec2 mouse_{0.0f};
    bool minimised_ = false;
    struct Finger {
        std::int64_t sdl;
        int id;
    };
    std::vector<Finger> fingers_;
};

}  // namespace engine
