// Opens a real window and reports the pointer events it receives, for window-input.sh:
// prints "ready" once the window is up, then one line per press, release and drag, and exits
// 0 once it has seen a click and a drag, 1 after ten seconds without them.

#include <chrono>
#include <cstdio>
#include <variant>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"

int main() {
    using engine::PointerEvent;
    std::unique_ptr<engine::Display> display;
    try {
        engine::DisplayOptions options;
        options.width = 270;
        options.height = 480;
        options.title = "marimbola-input-probe";
        display = engine::Display::Open(options);
    } catch (const engine::DisplayError& e) {
        std::printf("no window: %s\n", e.what());
        return 1;
    }
    engine::Input::Install();
    std::printf("ready\n");
    std::fflush(stdout);

    int clicks = 0, drags = 0, moves = 0;
    bool down = false;
    engine::Vec2 pressedAt{0.0f};
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until && display->PumpEvents(10)) {
        engine::Runtime::Get().Frame(1.0 / 60.0);
        for (const engine::InputEvent& e : engine::Input::frameEvents()) {
            const auto* p = std::get_if<PointerEvent>(&e);
            if (!p) continue;
            if (p->kind == PointerEvent::Kind::Down) {
                down = true;
                moves = 0;
                pressedAt = p->position;
                std::printf("down %.0f %.0f\n", p->position.x, p->position.y);
            } else if (p->kind == PointerEvent::Kind::Move && down) {
                ++moves;
            } else if (p->kind == PointerEvent::Kind::Up && down) {
                down = false;
                const float distance = glm::length(p->position - pressedAt);
                std::printf("up %.0f %.0f after %d moves\n", p->position.x, p->position.y, moves);
                if (distance < 3) ++clicks;
                if (distance > 50 && moves > 0) ++drags;
            }
        }
        std::fflush(stdout);
        if (clicks > 0 && drags > 0) {
            std::printf("click and drag seen\n");
            return 0;
        }
    }
    std::printf("timed out: %d clicks, %d drags\n", clicks, drags);
    return 1;
}
