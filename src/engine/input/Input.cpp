/*
 * Turns events pushed by the host into the key, button, pointer, wheel, text and touch state that
 * callers read for one frame. Push acts on a window event at once and then queues it like the
 * others. On Phase::Input, Begin clears the one-frame state, swaps the queue in as the frame's
 * events and applies them in order. The static Input functions read the one InputSystem, so a key
 * pushed during a frame shows up at the next such step.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

constexpr int kButtons = 3;

bool ButtonIndexOk(int b) { return b >= 0 && b < kButtons; }

class InputSystem final : public System {
public:
    static InputSystem& Get() { return SystemInstance<InputSystem>(); }

    void OnPhase(Phase phase) override {
        if (phase == Phase::Input) Begin();
    }

    void Reset() override { *this = InputSystem(); }

    void Begin() {
        keysDown.fill(false);
        keysUp.fill(false);
        buttonsDown.fill(false);
        buttonsUp.fill(false);
        wheel = Vec2(0.0f);
        text.clear();
        // An Ended touch stays readable for the frame in which it lifted and is erased here, at
        // the start of the next one.
        for (auto& t : touches) {
            t.deltaPosition = Vec2(0.0f);
            if (t.phase == Touch::Phase::Began || t.phase == Touch::Phase::Moved) t.phase = Touch::Phase::Stationary;
        }
        touches.erase(std::remove_if(touches.begin(), touches.end(),
                                     [](const Touch& t) { return t.phase == Touch::Phase::Ended; }),
                      touches.end());
        frame.clear();
        // The swap leaves queued empty, so events pushed from here on wait for the next frame,
        // while frame stays readable until then.
        frame.swap(queued);
        for (const InputEvent& e : frame) Apply(e);
    }

    void Apply(const InputEvent& event) {
        if (const auto* p = std::get_if<PointerEvent>(&event)) {
            ApplyPointer(*p);
        } else if (const auto* k = std::get_if<KeyEvent>(&event)) {
            const auto i = static_cast<size_t>(k->key);
            // Edges need a change of state, so a repeated down event for a held key sets nothing.
            // A press and release within one frame sets both edges and leaves the key up.
            if (k->down && !keys[i]) keysDown[i] = true;
            if (!k->down && keys[i]) keysUp[i] = true;
            keys[i] = k->down;
        } else if (const auto* t = std::get_if<TextEvent>(&event)) {
            // Several text events in a frame join into one string. A WindowEvent matches no
            // branch, as Push has already acted on it.
            text += t->text;
        }
    }

    void ApplyPointer(const PointerEvent& p) {
        // The mouse is id 0; a finger moves the mouse state only while multi-touch is off.
        const bool drivesMouse = p.id == 0 || !Application::multiTouchEnabled();
        if (p.kind == PointerEvent::Kind::Wheel) {
            wheel += p.wheel;
            return;
        }
        if (p.button != 0) {
            // The mouse's other buttons: held or not, nothing more.
            if (p.id != 0 || !ButtonIndexOk(p.button) || p.kind == PointerEvent::Kind::Move) return;
            const auto b = static_cast<size_t>(p.button);
            const bool down = p.kind == PointerEvent::Kind::Down;
            if (down != buttons[b]) (down ? buttonsDown : buttonsUp)[b] = true;
            buttons[b] = down;
            mouse = p.position;
            return;
        }
        // The first finger down holds the mouse until it lifts: once finger 3 is primary, finger 5
        // changes neither the position nor button 0. The real mouse, id 0, gets through
        // regardless.
        if (drivesMouse && (p.id == 0 || primaryFinger == p.id || primaryFinger < 0)) {
            mouse = p.position;
            if (p.kind == PointerEvent::Kind::Down) {
                if (!buttons[0]) buttonsDown[0] = true;
                buttons[0] = true;
                if (p.id != 0) primaryFinger = p.id;
            } else if (p.kind == PointerEvent::Kind::Up) {
                if (buttons[0]) buttonsUp[0] = true;
                buttons[0] = false;
                if (p.id == primaryFinger) primaryFinger = -1;
            }
        }
        // Touches are tracked by id, also those that do not drive the mouse. A move without an
        // earlier Down finds no entry, so hovering creates no touch.
        auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == p.id; });
        if (p.kind == PointerEvent::Kind::Down) {
            if (it == touches.end()) touches.push_back({p.id, p.position, Vec2(0.0f), Touch::Phase::Began});
        } else if (it != touches.end()) {
            // Adds up over the frame: moves from x 10 to 14 to 20 give a delta of 10.
            it->deltaPosition += p.position - it->position;
            it->position = p.position;
            if (p.kind == PointerEvent::Kind::Up) {
                it->phase = Touch::Phase::Ended;
            } else if (it->phase != Touch::Phase::Began) {
                // Began outlasts moves in the same frame, so the start of a touch can be seen.
                it->phase = Touch::Phase::Moved;
            }
        }
    }

    // Called straight from Push. An event that matches the present focus or pause state sends
    // nothing.
    void ApplyWindow(const WindowEvent& w) {
        Runtime& rt = Runtime::Get();
        switch (w.kind) {
            case WindowEvent::Kind::FocusGained:
                if (!Application::isFocused()) rt.SendFocus(true);
                break;
            case WindowEvent::Kind::FocusLost:
                if (Application::isFocused()) rt.SendFocus(false);
                break;
            case WindowEvent::Kind::Minimised:
                if (!Application::isPaused()) rt.SendPause(true);
                break;
            case WindowEvent::Kind::Restored:
                if (Application::isPaused()) rt.SendPause(false);
                break;
            case WindowEvent::Kind::Resized:
                Screen::Set(w.width, w.height, Screen::dpi(), Screen::refreshRate());
                break;
            case WindowEvent::Kind::Quit:
                rt.SendQuit();
                Application::Quit();
                break;
        }
    }

    // The touches the game sees (the mouse counts as a finger): all, or the first while multi-touch is off.
    std::vector<Touch> VisibleTouches() const {
        std::vector<Touch> out;
        for (const Touch& t : touches) {
            if (Application::multiTouchEnabled() || out.empty()) out.push_back(t);
        }
        return out;
    }

    std::array<bool, static_cast<size_t>(Key::Count)> keys{}, keysDown{}, keysUp{};
    std::array<bool, kButtons> buttons{}, buttonsDown{}, buttonsUp{};
    Vec2 mouse{0.0f};
    Vec2 wheel{0.0f};
    std::string text;
    std::vector<Touch> touches;
    // Id of the finger that drives the mouse while multi-touch is off; -1 for none.
    int primaryFinger = -1;
    std::vector<InputEvent> queued, frame;
};

}  // namespace

void Input::Install() { InputSystem::Get(); }
void Input::Push(InputEvent event) {
    // Focus, pause and quit reach the components at once: a minimised window runs no frames.
    if (const auto* w = std::get_if<WindowEvent>(&event)) InputSystem::Get().ApplyWindow(*w);
    InputSystem::Get().queued.push_back(std::move(event));
}
bool Input::GetKey(Key key) { return InputSystem::Get().keys[static_cast<size_t>(key)]; }
bool Input::GetKeyDown(Key key) { return InputSystem::Get().keysDown[static_cast<size_t>(key)]; }
bool Input::GetKeyUp(Key key) { return InputSystem::Get().keysUp[static_cast<size_t>(key)]; }
bool Input::GetMouseButton(int b) { return ButtonIndexOk(b) && InputSystem::Get().buttons[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonDown(int b) {
    return ButtonIndexOk(b) && InputSystem::Get().buttonsDown[static_cast<size_t>(b)];
}
bool Input::GetMouseButtonUp(int b) { return ButtonIndexOk(b) && InputSystem::Get().buttonsUp[static_cast<size_t>(b)]; }
Vec2 Input::mousePosition() { return InputSystem::Get().mouse; }
Vec2 Input::mouseScrollDelta() { return InputSystem::Get().wheel; }
int Input::touchCount() { return static_cast<int>(InputSystem::Get().VisibleTouches().size()); }
Touch Input::GetTouch(int index) {
    const auto touches = InputSystem::Get().VisibleTouches();
    // An index out of range yields a default Touch, whose phase is Began, so compare with
    // touchCount first.
    return index >= 0 && index < static_cast<int>(touches.size()) ? touches[static_cast<size_t>(index)] : Touch{};
}
const std::string& Input::inputString() { return InputSystem::Get().text; }
const std::vector<InputEvent>& Input::frameEvents() { return InputSystem::Get().frame; }

}  // namespace engine
