#pragma once
// The surface the game draws on: a window with an OpenGL ES 3.0 context, or a headless surface of a
// given size for pictures without a display. One is open at a time; the renderer draws into it.
//
// Every frame is drawn into the display's own frame buffer first, so that reading it back works the
// same with and without a window; Swap shows it.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

// Opening failed; the message is one line fit for the user (no display, no usable GL).
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DisplayOptions {
    // Window size in screen points (a high-DPI display gives more pixels), or the headless size in pixels.
    int width = 540;
    int height = 960;
    bool headless = false;
    std::string title = "window";
    bool resizable = true;
    // Fills the screen (a desktop-sized borderless window); ignored headless.
    bool fullscreen = false;
    bool vsync = true;
    // Samples per pixel for the scene, 1 for none; fewer when the driver has fewer. 0 chooses by what
    // draws: fewer on a software rasteriser, where every sample is filled on the CPU.
    int antiAliasing = 0;
};

// The samples per pixel a display takes: `asked` when above 0, else by the GL renderer's name; then
// the fewest of the driver's `offered` counts (above 1) that give as many, as the driver would,
// else its most, and 1 when it offers none.
int ChooseSamples(int asked, const std::string& renderer, const std::vector<int>& offered);
// The GL renderer's name tells of a rasteriser that runs on the CPU.
bool SoftwareRenderer(const std::string& renderer);

class Display {
public:
    // Throws DisplayError.
    static std::unique_ptr<Display> Open(const DisplayOptions& options);
    // The open display, or none.
    static Display* Current();

    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // The drawable in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    // Drawable pixels per window point; 1 headless.
    float pixelRatio() const { return pixelRatio_; }
    bool headless() const { return headless_; }
    bool minimised() const { return minimised_; }
    int refreshRate() const { return refreshRate_; }
    // Swap waits for the display: the driver took the swap interval. It may still ignore it.
    bool vsync() const { return vsync_; }
    float dpi() const { return dpi_; }
    // A short description of the GL in use, for the log.
    const std::string& glDescription() const { return glDescription_; }

    // Headless: the new surface size in pixels; windowed: the window size in points.
    void Resize(int width, int height);
    // Turns window events into input events (positions in drawable pixels, origin bottom left) and
    // queues them on engine::Input. With `waitMs` above 0 it sleeps until an event comes or the time
    // is up, for a minimised window. Returns false once the window was asked to close.
    bool PumpEvents(int waitMs = 0);
    // Output devices that went away since the last call, as SDL's device ids; the event loop is the
    // only place SDL tells.
    std::vector<std::uint32_t> TakeRemovedAudioDevices();
    // Shows the frame drawn since the last swap; with vsync on this waits for the display.
    void Swap();

    // The last drawn frame, RGBA8, rows from the top (alpha as drawn: opaque where a camera cleared to
    // an opaque colour).
    std::vector<std::uint8_t> ReadPixels() const;
    // Writes the last drawn frame as PNG; false with a reason on failure.
    bool SavePng(const std::string& path, std::string* error = nullptr) const;

    // Internal, for the renderer: binds the frame buffer that a frame is composed in.
    void BindFrameBuffer() const;
    unsigned frameBuffer() const;
    unsigned frameTexture() const;

private:
    Display() = default;
    void Init(const DisplayOptions& options);
    void RefreshSize();
    void EnsureFrameBuffer();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool headless_ = false;
    bool minimised_ = false;
    bool closeRequested_ = false;
    bool vsync_ = false;
    int width_ = 0, height_ = 0;
    float pixelRatio_ = 1.0f;
    float dpi_ = 96.0f;
    int refreshRate_ = 60;
    std::string glDescription_;
    std::vector<std::uint32_t> removedAudioDevices_;
    struct Frame;
    std::unique_ptr<Frame> frame_;
};

}  // namespace engine
