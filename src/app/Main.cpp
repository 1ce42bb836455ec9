// marimbola: the game in a resizable portrait window, paced by the display.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/Rumble.h"
#include "app/host/Host.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Display.h"
#include "engine/render/FramePacing.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Size {
    int width = 540;
    int height = 960;
};

bool ParseSize(const std::string& text, Size& size) {
    char tail = 0;
    return std::sscanf(text.c_str(), "%dx%d%c", &size.width, &size.height, &tail) == 2 && size.width >= 90 &&
           size.height >= 160 && size.width <= 16384 && size.height <= 16384;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Marimbola: a cat hops along a level in time with a song; drag to steer it."};
    std::string dataDir, sizeText = "540x960";
    bool fullscreen = false;
    int antiAliasing = 0;
    app::HostOptions options;
    cli.set_version_flag("--version", engine::Application::version());
    cli.add_option("--data-dir", dataDir, "folder for settings, reports and downloads (default: the XDG folders)");
    cli.add_option("--size", sizeText, "window size in points, WIDTHxHEIGHT")->capture_default_str();
    cli.add_flag("--fullscreen", fullscreen, "fill the screen");
    cli.add_flag("--debug", options.switches.debug, "rewards without ads, free unlocks, every song open");
    cli.add_flag("--auto", options.switches.autoPlay, "the cat plays by itself");
    cli.add_flag("--show-fps", options.switches.showFps, "show the frame rate");
    cli.add_option("--anti-aliasing", antiAliasing, "samples per pixel, 1 for none (default: by the GPU)")
        ->check(CLI::Range(0, 16));
    CLI11_PARSE(cli, argc, argv);

    Size size;
    if (!ParseSize(sizeText, size)) {
        std::cerr << "marimbola: --size takes WIDTHxHEIGHT, e.g. 540x960\n";
        return 2;
    }
    options.dataDir = dataDir;
    options.soundDevice = true;

    std::unique_ptr<engine::Display> display;
    try {
        engine::DisplayOptions d;
        d.width = size.width;
        d.height = size.height;
        d.title = "Marimbola";
        d.fullscreen = fullscreen;
        d.antiAliasing = antiAliasing;
        display = engine::Display::Open(d);
    } catch (const engine::DisplayError& e) {
        std::cerr << "marimbola: " << e.what() << '\n';
        return 1;
    }

    try {
        app::Host host(options);
        engine::Screen::Set(display->width(), display->height(), display->dpi(), display->refreshRate());
        app::InstallRumble();
        host.StartGame();

        engine::Mixer& mixer = engine::Mixer::Get();
        auto last = Clock::now();
        bool wasMinimised = false;
        while (display->PumpEvents(display->minimised() ? 100 : 0) && !engine::Application::quitRequested()) {
            for (const std::uint32_t removed : display->TakeRemovedAudioDevices()) {
                if (removed != mixer.deviceId()) continue;
                engine::log::Warn("the sound device went away; playing silently");
                mixer.CloseDevice();
            }
            const bool minimised = display->minimised();
            // Idle while minimised: no frames, and the time away is not made up on return.
            if (minimised && wasMinimised) continue;
            auto now = Clock::now();
            if (wasMinimised) last = now;
            wasMinimised = minimised;
            engine::Screen::Set(display->width(), display->height(), display->dpi(), display->refreshRate());
            // The song plays on through a hitch, so the frame makes the time up; only an absurd gap
            // (a debugger stop) is cut short. The frame that sees the window minimised still runs, so
            // that the game hears of the pause before it idles.
            const double elapsed = std::min(std::chrono::duration<double>(now - last).count(), 10.0);
            engine::Runtime::Get().Frame(elapsed);
            last = now;
            // While the game is frozen the song is too, or it would come back ahead of the world.
            mixer.SetPaused(engine::Application::isPaused());
            if (minimised) continue;
            display->Swap();
            if (const auto deadline =
                    engine::PacingDeadline(now, Clock::now(), display->refreshRate(),
                                           engine::Application::targetFrameRate(), display->vsync())) {
                std::this_thread::sleep_until(*deadline);
            }
        }
        host.Shutdown();
    } catch (const app::HostError& e) {
        std::cerr << "marimbola: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
