/*
 * Keeps the process-wide app and display state in two file-local structs that the static getters
 * and setters read and write directly. Nothing here locks or notifies: a setter just stores its
 * value, and others see the change when they next ask.
 */
#include "engine/core/Application.h"

#ifndef MARIMBOLA_VERSION
// Applies only when the build does not define the macro itself.
#define MARIMBOLA_VERSION "0.1.0"
#endif

namespace engine {

namespace {
struct AppState {
    std::string data, cache, content;
    bool focused = true;
    bool paused = false;
    bool quit = false;
    int targetFrameRate = -1;
    bool multiTouch = true;
} app;

// These values are what the getters report until the first Screen::Set, which replaces all four
// together.
struct ScreenState {
    int width = 1080, height = 1920;
    float dpi = 96;
    int refreshRate = 60;
} screen;
}  // namespace

const std::string& Application::version() {
    static const std::string v = MARIMBOLA_VERSION;
    return v;
}

bool Application::isDebugBuild() {
#ifdef MARIMBOLA_DEBUG_BUILD
    return true;
#else
    return false;
#endif
}

const std::string& Application::dataPath() { return app.data; }
const std::string& Application::cachePath() { return app.cache; }
const std::string& Application::contentPath() { return app.content; }

// The getters return references to these strings, so a reference taken earlier shows the new path
// after this call.
void Application::SetPaths(std::string data, std::string cache, std::string content) {
    app.data = std::move(data);
    app.cache = std::move(cache);
    app.content = std::move(content);
}

bool Application::isFocused() { return app.focused; }
bool Application::isPaused() { return app.paused; }
bool Application::quitRequested() { return app.quit; }
// Only raises a flag, which stays up until Reset.
void Application::Quit() { app.quit = true; }
int Application::targetFrameRate() { return app.targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { app.targetFrameRate = fps; }
bool Application::multiTouchEnabled() { return app.multiTouch; }
void Application::SetMultiTouchEnabled(bool enabled) { app.multiTouch = enabled; }
void Application::SetFocused(bool focused) { app.focused = focused; }
void Application::SetPaused(bool paused) { app.paused = paused; }

// Paths and screen values are left alone, so they survive a reset.
void Application::Reset() {
    app.focused = true;
    app.paused = false;
    app.quit = false;
    app.targetFrameRate = -1;
    app.multiTouch = true;
}

int Screen::width() { return screen.width; }
int Screen::height() { return screen.height; }
float Screen::dpi() { return screen.dpi; }
int Screen::refreshRate() { return screen.refreshRate; }
void Screen::Set(int width, int height, float dpi, int refreshRate) { screen = {width, height, dpi, refreshRate}; }

}  // namespace engine
