#pragma once
// Pointer, key, text and window events from the host, and the per-frame input state.
//
// Screen positions are in pixels of the drawable surface, origin at the bottom left, y up.

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class Key {
    Unknown,
    Escape,
    Space,
    Return,
    Backspace,
    Tab,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

struct PointerEvent {
    enum class Kind { Down, Up, Move, Wheel };
    Kind kind = Kind::Move;
    int id = 0;  // finger; 0 is the mouse
    Vec2 position{0.0f};
    Vec2 wheel{0.0f};  // for Wheel, in lines
    // For Down and Up of the mouse: 0 the primary button, 1 the secondary, 2 the middle. Only the
    // primary one presses, drags and touches; the others are seen by GetMouseButton alone.
    int button = 0;
};

struct KeyEvent {
    Key key = Key::Unknown;
    bool down = true;
};

struct TextEvent {
    std::string text;  // UTF-8
};

struct WindowEvent {
    enum class Kind { FocusGained, FocusLost, Minimised, Restored, Resized, Quit };
    Kind kind = Kind::FocusGained;
    int width = 0, height = 0;
};

using InputEvent = std::variant<PointerEvent, KeyEvent, TextEvent, WindowEvent>;

struct Touch {
    int fingerId = 0;
    Vec2 position{0.0f};
    Vec2 deltaPosition{0.0f};
    enum class Phase { Began, Moved, Stationary, Ended } phase = Phase::Began;
};

class Input {
public:
    // Hosts queue events; they take effect in the next frame's input step, except window events,
    // which reach the components at once (they stay in the frame's events too).
    static void Push(InputEvent event);

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    // Button 0 follows the mouse and, with multi-touch off, the first finger.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition();
    static Vec2 mouseScrollDelta();
    static int touchCount();
    static Touch GetTouch(int index);
    // Text typed this frame.
    static const std::string& inputString();

    // Events of this frame, in order, for the UI's event system.
    static const std::vector<InputEvent>& frameEvents();

    static void Install();
};

}  // namespace engine
