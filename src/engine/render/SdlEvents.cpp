/*
 * Turns SDL events into the engine's input events. Positions are converted to drawable pixels with
 * the origin at the bottom left, from the sizes last given to SetSizes. Between calls the
 * translator remembers the mouse position, the fingers that are down and whether the window is
 * minimised, so events must come in the order SDL sent them.
 */
#include "engine/render/SdlEvents.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace engine {

void SdlEventTranslator::SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    // At least 1, as FromWindow divides by the window's size.
    windowWidth_ = std::max(1, windowWidth);
    windowHeight_ = std::max(1, windowHeight);
    drawableWidth_ = std::max(1, drawableWidth);
    drawableHeight_ = std::max(1, drawableHeight);
}

// Window units may be coarser than pixels, and SDL's y grows downwards. With an 800x600 window and
// a 1600x1200 drawable, (100, 50) becomes (200, 1100).
Vec2 SdlEventTranslator::FromWindow(float x, float y) const {
    const float sx = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
    const float sy = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
    return {x * sx, static_cast<float>(drawableHeight_) - y * sy};
}

// Fingers come as fractions of the window: on 1600x1200, (0.25, 0.25) becomes (400, 900).
Vec2 SdlEventTranslator::FromNormalised(float x, float y) const {
    return {x * static_cast<float>(drawableWidth_), (1.0f - y) * static_cast<float>(drawableHeight_)};
}

// Gives the small id that stands for SDL's finger, or -1 for an unknown one unless `assign` is
// set.
int SdlEventTranslator::FingerId(std::int64_t sdlFinger, bool assign) {
    for (const Finger& f : fingers_) {
        if (f.sdl == sdlFinger) return f.id;
    }
    if (!assign) return -1;
    // Takes the lowest free id from 1 up, as 0 is the mouse. With 1 and 2 down and 1 lifted, the
    // next finger gets 1 again.
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; })) ++id;
    fingers_.push_back({sdlFinger, id});
    return id;
}

void SdlEventTranslator::ReleaseFinger(std::int64_t sdlFinger) {
    fingers_.erase(
        std::remove_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.sdl == sdlFinger; }),
        fingers_.end());
}

void SdlEventTranslator::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    using PK = PointerEvent::Kind;
    using WK = WindowEvent::Kind;
    switch (e.type) {
        case SDL_QUIT: out.push_back(WindowEvent{WK::Quit}); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back(WindowEvent{WK::FocusGained}); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: out.push_back(WindowEvent{WK::FocusLost}); break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    // Reported on the change only, so each Minimised pairs with at most one
                    // Restored.
                    if (!minimised_) out.push_back(WindowEvent{WK::Minimised});
                    minimised_ = true;
                    break;
                // Window managers bring a window back with any of these, and some send several.
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    if (minimised_) out.push_back(WindowEvent{WK::Restored});
                    minimised_ = false;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // Sends the stored sizes, not the event's, so SetSizes must have run with the
                    // new ones before this.
                    out.push_back(WindowEvent{WK::Resized, drawableWidth_, drawableHeight_});
                    break;
                default: break;
            }
            break;
        case SDL_MOUSEMOTION:
            // Touches also arrive as fingers; their mouse copies would press twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            mouse_ = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            out.push_back(PointerEvent{PK::Move, 0, mouse_});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                               : e.button.button == SDL_BUTTON_RIGHT  ? 1
                               : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                      : -1;
            // Other buttons are dropped before the stored position is touched.
            if (button < 0) break;
            mouse_ = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            PointerEvent p{e.type == SDL_MOUSEBUTTONDOWN ? PK::Down : PK::Up, 0, mouse_};
            p.button = button;
            out.push_back(p);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            // The wheel uses the last position seen from a motion or button event.
            PointerEvent p{PK::Wheel, 0, mouse_};
            // SDL reverses the values under flipped scrolling; the factor turns them back, so 1
            // means the same either way.
            p.wheel = Vec2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)) * flip;
            out.push_back(p);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = e.type == SDL_FINGERDOWN;
            // Only a press may assign an id; a move or lift of an unknown finger gets -1.
            const int id = FingerId(e.tfinger.fingerId, down);
            if (id < 0) break;  // a finger that was down before the window saw it
            const PK kind = down ? PK::Down : e.type == SDL_FINGERUP ? PK::Up : PK::Move;
            out.push_back(PointerEvent{kind, id, FromNormalised(e.tfinger.x, e.tfinger.y)});
            // Released after the event is queued, since the Up still needs the id.
            if (e.type == SDL_FINGERUP) ReleaseFinger(e.tfinger.fingerId);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Repeats from a held key are dropped, so a key gives one down and one up.
            if (e.key.repeat) break;
            const Key key = KeyOf(e.key.keysym.sym);
            if (key != Key::Unknown) out.push_back(KeyEvent{key, e.type == SDL_KEYDOWN});
            break;
        }
        case SDL_TEXTINPUT: out.push_back(TextEvent{e.text.text}); break;
        default: break;
    }
}

// Maps letters, digits and function keys by their distance from the first of the range, so those
// members of Key must stay consecutive and in order: SDLK_d lies 3 past SDLK_a and gives Key::A +
// 3. The rest go one by one, and unlisted codes become Unknown, which Translate drops.
Key SdlEventTranslator::KeyOf(int code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    switch (code) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_AC_BACK: return Key::Escape;  // a phone's back button
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        // Both Enter keys count as one, so callers can't tell them apart.
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return Key::Unknown;
    }
}

}  // namespace engine
