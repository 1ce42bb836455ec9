#include "engine/render/Display.h"

#include <SDL2/SDL.h>
#include <cairo.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Gl.h"
#include "engine/render/SdlEvents.h"
#include "engine/render/TextureLoader.h"

namespace engine {

namespace {
Display* current = nullptr;

#if defined(MARIMBOLA_SANITIZED)
// The GL driver's libraries are unloaded at exit, before the leak checker looks: what they keep
// for the process then shows as leaks from nowhere. Pinning them keeps those reachable.
void PinLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && info->dlpi_name[0]) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#else
void PinLoadedLibraries() {}
#endif

// Window creation fails inside GL setup when the driver has no usable GL (no GLX, no EGL config).
bool FromGl(const std::string& reason) { return reason.find("GL") != std::string::npos; }

// The offscreen driver draws without a window; a headless display never shows one, so it stays small.
constexpr int kHeadlessWindowSize = 16;

// A GPU resolves samples almost for free. A CPU rasteriser shades and stores each one: at 540x960 four
// cost about five times the scene's shading, and the frame no longer fits in 16.7 ms.
constexpr int kGpuSamples = 4;
constexpr int kSoftwareSamples = 1;
}  // namespace

bool SoftwareRenderer(const std::string& renderer) {
    std::string name = renderer;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast"}) {
        if (name.find(cpu) != std::string::npos) return true;
    }
    return false;
}

int ChooseSamples(int asked, const std::string& renderer, const std::vector<int>& offered) {
    const int wanted = asked > 0 ? asked : SoftwareRenderer(renderer) ? kSoftwareSamples : kGpuSamples;
    if (wanted <= 1) return 1;
    int fewest = 0, most = 1;
    for (const int n : offered) {
        if (n >= wanted && (fewest == 0 || n < fewest)) fewest = n;
        most = std::max(most, n);
    }
    return fewest > 0 ? fewest : most;
}

struct Display::Frame {
    gpu::RenderTarget target;
    SdlEventTranslator translator;
};

Display* Display::Current() { return current; }

std::unique_ptr<Display> Display::Open(const DisplayOptions& options) {
    if (current) throw DisplayError("a display is already open");
    std::unique_ptr<Display> display(new Display);
    display->Init(options);
    current = display.get();
    return display;
}

void Display::Init(const DisplayOptions& options) {
    frame_ = std::make_unique<Frame>();
    headless_ = options.headless;
    if (headless_) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!std::getenv("WAYLAND_DISPLAY")) {
        // Without a compositor to talk to, trying one only prints the client library's complaints
        // before X is tried; SDL_VIDEODRIVER still wins over this.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw DisplayError(std::string("no display: ") + SDL_GetError());
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string driverName = driver ? driver : "";
    // Without DISPLAY, SDL quietly picks a driver that shows nothing.
    if (!headless_ && (driverName == "offscreen" || driverName == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError("no display: no window system to open a window on (is DISPLAY set?)");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // The scene is drawn multisampled into a buffer of our own; the window needs no depth nor samples.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);

    Uint32 flags = SDL_WINDOW_OPENGL;
    int w = options.width, h = options.height;
    if (headless_) {
        flags |= SDL_WINDOW_HIDDEN;
        w = h = kHeadlessWindowSize;
    } else {
        flags |= SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (FromGl(reason)) throw DisplayError("no usable OpenGL ES 3.0: " + reason);
        throw DisplayError("no display: cannot open a window: " + reason);
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError("no usable OpenGL ES 3.0: " + reason);
    }
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* rendererName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!version || std::strncmp(version, "OpenGL ES 3", 11) != 0) {
        const std::string got = version ? version : "nothing";
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError("no usable OpenGL ES 3.0: the driver offers " + got);
    }
    glDescription_ = std::string(version) + ", " + (rendererName ? rendererName : "unknown");
    if (!headless_) {
        // Drivers may refuse it; the frame loop then paces itself.
        vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
        if (!options.vsync) SDL_GL_SetSwapInterval(0);
        if (options.vsync && !vsync_) log::Info("no vsync ({}); frames are paced by the clock", SDL_GetError());
    }

    PinLoadedLibraries();
    gpu::ContextCreated();
    // A driver rounds a count it lacks up to one it has (a software one may offer only 4): the log
    // and the cost follow what it gives.
    GLint counts = 0;
    glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA8, GL_NUM_SAMPLE_COUNTS, 1, &counts);
    std::vector<GLint> offered(static_cast<size_t>(std::max(0, counts)));
    if (!offered.empty()) {
        glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA8, GL_SAMPLES, static_cast<GLsizei>(offered.size()),
                              offered.data());
    }
    gpu::SetMsaaSamples(ChooseSamples(options.antiAliasing, rendererName ? rendererName : "",
                                      std::vector<int>(offered.begin(), offered.end())));

    if (headless_) {
        width_ = std::max(1, options.width);
        height_ = std::max(1, options.height);
    }
    RefreshSize();
    TextureLoader::RegisterWithAssets();
    const char* why = options.antiAliasing > 0           ? "as set"
                      : SoftwareRenderer(glDescription_) ? "for a software rasteriser"
                                                         : "for a GPU";
    log::Info("display {}x{} ({}), {}, {}x multisampling ({})", width_, height_, headless_ ? "headless" : driverName,
              glDescription_, gpu::msaaSamples(), why);
}

Display::~Display() {
    if (current == this) current = nullptr;
    frame_->target.Release();
    gpu::ContextLost();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    // Video stays initialised for the rest of the process: closing it unloads the GL driver, which
    // the next display would only load again.
}

void Display::RefreshSize() {
    if (!headless_) {
        int ww = 1, wh = 1, dw = 1, dh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GL_GetDrawableSize(window_, &dw, &dh);
        width_ = std::max(1, dw);
        height_ = std::max(1, dh);
        pixelRatio_ = static_cast<float>(width_) / static_cast<float>(std::max(1, ww));
        frame_->translator.SetSizes(ww, wh, dw, dh);
        const int index = SDL_GetWindowDisplayIndex(window_);
        float ddpi = 0;
        dpi_ = SDL_GetDisplayDPI(index, &ddpi, nullptr, nullptr) == 0 && ddpi > 0 ? ddpi : 96.0f * pixelRatio_;
        SDL_DisplayMode mode;
        if (SDL_GetCurrentDisplayMode(index, &mode) == 0 && mode.refresh_rate > 0) refreshRate_ = mode.refresh_rate;
    } else {
        frame_->translator.SetSizes(width_, height_, width_, height_);
    }
    Screen::Set(width_, height_, dpi_, refreshRate_);
}

void Display::Resize(int width, int height) {
    if (headless_) {
        width_ = std::max(1, width);
        height_ = std::max(1, height);
        RefreshSize();
        Input::Push(WindowEvent{WindowEvent::Kind::Resized, width_, height_});
        return;
    }
    SDL_SetWindowSize(window_, std::max(1, width), std::max(1, height));
    RefreshSize();
}

bool Display::PumpEvents(int waitMs) {
    SDL_Event event;
    std::vector<InputEvent> out;
    bool any = waitMs > 0 ? SDL_WaitEventTimeout(&event, waitMs) != 0 : SDL_PollEvent(&event) != 0;
    while (any) {
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: RefreshSize(); break;
                case SDL_WINDOWEVENT_CLOSE: closeRequested_ = true; break;
                default: break;
            }
        }
        if (event.type == SDL_QUIT) closeRequested_ = true;
        if (event.type == SDL_AUDIODEVICEREMOVED && !event.adevice.iscapture) {
            removedAudioDevices_.push_back(event.adevice.which);
        }
        frame_->translator.Translate(event, out);
        minimised_ = frame_->translator.minimised();
        any = SDL_PollEvent(&event) != 0;
    }
    for (InputEvent& e : out) Input::Push(std::move(e));
    return !closeRequested_;
}

std::vector<std::uint32_t> Display::TakeRemovedAudioDevices() {
    std::vector<std::uint32_t> removed;
    removed.swap(removedAudioDevices_);
    return removed;
}

void Display::EnsureFrameBuffer() { frame_->target.Ensure(width_, height_, 1, false); }

void Display::BindFrameBuffer() const {
    const_cast<Display*>(this)->EnsureFrameBuffer();
    frame_->target.BindForDrawing();
}

unsigned Display::frameBuffer() const {
    const_cast<Display*>(this)->EnsureFrameBuffer();
    return frame_->target.framebuffer();
}
unsigned Display::frameTexture() const { return frame_->target.texture(); }

void Display::Swap() {
    if (headless_) {
        // Nothing shows the picture, so it is presented once its pixels are done: a frame that left
        // the rasteriser queued would be paid for by a later one, with the memory for its queue.
        glFinish();
        return;
    }
    EnsureFrameBuffer();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_->target.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SDL_GL_SwapWindow(window_);
}

std::vector<std::uint8_t> Display::ReadPixels() const {
    const size_t row = static_cast<size_t>(width_) * 4;
    std::vector<std::uint8_t> pixels(row * static_cast<size_t>(height_));
    const_cast<Display*>(this)->EnsureFrameBuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, frame_->target.framebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL rows run from the bottom.
    std::vector<std::uint8_t> line(row);
    for (int y = 0; y < height_ / 2; ++y) {
        auto* a = pixels.data() + static_cast<size_t>(y) * row;
        auto* b = pixels.data() + static_cast<size_t>(height_ - 1 - y) * row;
        std::memcpy(line.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, line.data(), row);
    }
    return pixels;
}

bool Display::SavePng(const std::string& path, std::string* error) const {
    const std::vector<std::uint8_t> pixels = ReadPixels();
    // A frame on screen is opaque: the picture keeps no alpha.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height_; ++y) {
        auto* out = reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride));
        const std::uint8_t* in = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width_) * 4;
        for (int x = 0; x < width_; ++x, in += 4) {
            out[x] = 0xff000000u | (std::uint32_t{in[0]} << 16) | (std::uint32_t{in[1]} << 8) | in[2];
        }
    }
    cairo_surface_mark_dirty(surface);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        if (error) *error = "cannot write " + path + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

}  // namespace engine
