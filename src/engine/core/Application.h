#pragma once
// What the host tells the game about the app and its display.

#include <string>

namespace engine {

class Application {
public:
    static const std::string& version();
    static bool isDebugBuild();
    // The data folder (settings, logs, reports) and the download cache.
    static const std::string& dataPath();
    static const std::string& cachePath();
    // The folder the baked content was installed to.
    static const std::string& contentPath();
    static void SetPaths(std::string data, std::string cache, std::string content);

    static bool isFocused();
    static bool isPaused();
    static bool quitRequested();
    static void Quit();

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

private:
    friend class Runtime;
    friend class Input;
    static void SetFocused(bool focused);
    static void SetPaused(bool paused);
    static void Reset();
};

// The drawable surface in pixels, and the display under it.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static int refreshRate();
    // Set by the host when the window opens or changes.
    static void Set(int width, int height, float dpi, int refreshRate);
};

}  // namespace engine
