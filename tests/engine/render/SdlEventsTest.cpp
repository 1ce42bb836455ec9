// SDL events become input events in drawable pixels with the origin at the bottom left.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/render/SdlEvents.h"

using namespace engine;

namespace {

// Builds a zeroed event with just the fields that matter here. Position is in window points from
// the top left, and a `which` of 0 stands for an ordinary mouse, not one simulated from touches.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    e.button.button = button;
    return e;
}

// Finger positions are fractions of the window from 0 to 1, with y growing downwards, unlike the
// mouse's window points.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Both at() and std::get throw, so a missing event or one of another type fails the test instead
// of reading something invalid.
const PointerEvent& Pointer(const std::vector<InputEvent>& events, size_t i) {
    return std::get<PointerEvent>(events.at(i));
}

}  // namespace

TEST(SdlEvents, MouseScalesFromWindowPointsToDrawablePixelsWithYUp) {
    SdlEventTranslator t;
    // The first pair is the window in points, the second the drawable in pixels.
    t.SetSizes(100, 200, 200, 400);  // a display with two pixels per point
    std::vector<InputEvent> out;
    t.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), out);
    t.Translate(MouseButton(SDL_MOUSEBUTTONUP, 10, 20), out);
    // The other buttons are told apart; the mouse copies of touches and extra buttons are dropped.
    t.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, 0, SDL_BUTTON_RIGHT), out);
    t.Translate(MouseButton(SDL_MOUSEBUTTONUP, 10, 20, 0, SDL_BUTTON_MIDDLE), out);
    t.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, 0, SDL_BUTTON_X1), out);
    // A touch also arrives as finger events, so passing on its simulated mouse press would report
    // the same touch twice.
    t.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_TOUCH_MOUSEID), out);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(Pointer(out, 0).kind, PointerEvent::Kind::Down);
    EXPECT_EQ(Pointer(out, 0).id, 0);
    EXPECT_EQ(Pointer(out, 0).button, 0);
    // x is 10 * 2 = 20. y is 20 * 2 = 40 pixels from the top, which is 400 - 40 = 360 from the
    // bottom.
    EXPECT_EQ(Pointer(out, 0).position, Vec2(20, 360));
    EXPECT_EQ(Pointer(out, 1).kind, PointerEvent::Kind::Up);
    // The engine numbers left 0, right 1 and middle 2, whereas SDL has middle before right, so the
    // buttons can't be converted by subtracting one.
    EXPECT_EQ(Pointer(out, 2).button, 1);
    EXPECT_EQ(Pointer(out, 3).button, 2);
    EXPECT_EQ(Pointer(out, 3).kind, PointerEvent::Kind::Up);
    // Keeps the left press and release only, so that the wheel event lands at index 2.
    out.resize(2);

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    // A flipped direction means the amounts come with the opposite sign, so 2 has to come out as
    // -2.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    t.Translate(wheel, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(Pointer(out, 2).kind, PointerEvent::Kind::Wheel);
    EXPECT_EQ(Pointer(out, 2).wheel, Vec2(0, -2));
    // The wheel event was given no position, so this is the one remembered from the earlier mouse
    // events.
    EXPECT_EQ(Pointer(out, 2).position, Vec2(20, 360));
}

TEST(SdlEvents, FingersGetSmallIdsThatAreReusedOnceLifted) {
    SdlEventTranslator t;
    t.SetSizes(100, 200, 200, 400);
    std::vector<InputEvent> out;
    t.Translate(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f), out);
    t.Translate(Finger(SDL_FINGERDOWN, 77, 0.0f, 1.0f), out);
    t.Translate(Finger(SDL_FINGERMOTION, 9001, 1.0f, 0.0f), out);
    // Lifting this finger frees id 1. Finger 5 takes it next, although finger 77 is still down and
    // keeps id 2.
    t.Translate(Finger(SDL_FINGERUP, 9001, 1.0f, 0.0f), out);
    t.Translate(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), out);
    // A finger that was down before the window saw it is ignored.
    t.Translate(Finger(SDL_FINGERMOTION, 1234, 0.5f, 0.5f), out);
    // Six events go in and five come out: the motion of finger 1234 has no press before it and
    // adds nothing.
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(Pointer(out, 0).id, 1);
    // x is 0.5 * 200 = 100; y is 0.25 * 400 = 100 from the top, so 300 from the bottom.
    EXPECT_EQ(Pointer(out, 0).position, Vec2(100, 300));
    EXPECT_EQ(Pointer(out, 1).id, 2);
    EXPECT_EQ(Pointer(out, 1).position, Vec2(0, 0));
    EXPECT_EQ(Pointer(out, 2).kind, PointerEvent::Kind::Move);
    EXPECT_EQ(Pointer(out, 2).position, Vec2(200, 400));
    EXPECT_EQ(Pointer(out, 3).kind, PointerEvent::Kind::Up);
    // The release still carries the finger's id; it becomes free for others only afterwards.
    EXPECT_EQ(Pointer(out, 3).id, 1);
    EXPECT_EQ(Pointer(out, 4).id, 1);
}

TEST(SdlEvents, KeysTextAndWindowEvents) {
    SdlEventTranslator t;
    t.SetSizes(100, 200, 200, 400);
    std::vector<InputEvent> out;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    t.Translate(key, out);
    key.key.repeat = 1;  // held keys repeat; only the first press counts
    t.Translate(key, out);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "é");
    t.Translate(text, out);
    for (Uint8 kind : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                       SDL_WINDOWEVENT_SIZE_CHANGED}) {
        SDL_Event w{};
        w.type = SDL_WINDOWEVENT;
        w.window.event = kind;
        t.Translate(w, out);
    }
    // One key press, one text and four window events. The repeated key adds none.
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(std::get<KeyEvent>(out[0]).key, Key::Space);
    EXPECT_TRUE(std::get<KeyEvent>(out[0]).down);
    EXPECT_EQ(std::get<TextEvent>(out[1]).text, "é");
    EXPECT_EQ(std::get<WindowEvent>(out[2]).kind, WindowEvent::Kind::FocusLost);
    EXPECT_EQ(std::get<WindowEvent>(out[3]).kind, WindowEvent::Kind::Minimised);
    EXPECT_EQ(std::get<WindowEvent>(out[4]).kind, WindowEvent::Kind::Restored);
    const auto& resized = std::get<WindowEvent>(out[5]);
    EXPECT_EQ(resized.kind, WindowEvent::Kind::Resized);
    // The SDL event carries no size here, so the width and height are the drawable pixels last
    // given to SetSizes.
    EXPECT_EQ(resized.width, 200);
    EXPECT_EQ(resized.height, 400);

    struct KeyCase {
        int sdl;
        Key key;
    };
    // The ends of the letter range and the first digit are checked, then special keys. The back
    // key of a phone shares Escape, and a key the engine has no name for becomes Unknown instead
    // of failing.
    for (const KeyCase& c : {KeyCase{SDLK_a, Key::A}, KeyCase{SDLK_z, Key::Z}, KeyCase{SDLK_0, Key::Num0},
                             KeyCase{SDLK_F12, Key::F12}, KeyCase{SDLK_ESCAPE, Key::Escape},
                             KeyCase{SDLK_AC_BACK, Key::Escape}, KeyCase{SDLK_CAPSLOCK, Key::Unknown}}) {
        EXPECT_EQ(SdlEventTranslator::KeyOf(c.sdl), c.key) << c.sdl;
    }
}

TEST(SdlEvents, MinimiseAndRestoreComeOnceEachWayWhicheverEventBringsTheWindowBack) {
    using WK = WindowEvent::Kind;
    // The window events fed in, in order, and the engine events that must come out, in order. An
    // empty `want` means that nothing may be reported.
    struct Case {
        std::vector<Uint8> sdl;
        std::vector<WK> want;
    };
    const Case cases[] = {
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, {WK::Minimised, WK::Restored}},
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_SHOWN}, {WK::Minimised, WK::Restored}},
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MAXIMIZED}, {WK::Minimised, WK::Restored}},
        // Window managers repeat themselves: a restore after a maximise is not a second one.
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED},
         {WK::Minimised, WK::Restored}},
        // Shown at start-up, or maximised from normal, restores nothing.
        {{SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_RESTORED}, {}},
    };
    for (const Case& c : cases) {
        // The translator remembers whether the window is minimised, so each case needs a fresh one
        // to start from a normal window.
        SdlEventTranslator t;
        std::vector<InputEvent> out;
        for (Uint8 kind : c.sdl) {
            SDL_Event w{};
            w.type = SDL_WINDOWEVENT;
            w.window.event = kind;
            t.Translate(w, out);
        }
        std::vector<WK> got;
        for (const InputEvent& e : out) got.push_back(std::get<WindowEvent>(e).kind);
        // The distance of c from the start of the array is the case's index. This works because c
        // is a reference into cases, not a copy.
        EXPECT_EQ(got, c.want) << "case " << (&c - cases);
        // Each case ends with the window back on screen, so the remembered state must be cleared
        // even where no event was reported.
        EXPECT_FALSE(t.minimised());
    }
}
