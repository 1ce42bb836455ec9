#include "Session.h"

#include <chrono>
#include <cstdio>
#include <fstream>

#include <malloc.h>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"

namespace bench {

namespace {

double ProcStatusMegabytes(const char* field) {
    std::ifstream in("/proc/self/status");
    const std::string prefix = std::string(field) + ":";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(prefix, 0) == 0) return std::stod(line.substr(prefix.size())) / 1024.0;  // kB
    }
    return 0;
}

}  // namespace

double ResidentMegabytes() { return ProcStatusMegabytes("VmRSS"); }
double PeakResidentMegabytes() { return ProcStatusMegabytes("VmHWM"); }

double HeapInUseMegabytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

Session::Session(const SessionOptions& options) : options_(options) {
    app::HostOptions host;
    host.dataDir = scratch_.path();
    host.seed = 7;
    host.now = engine::DateTime::ParseIso("2027-01-05T09:00:00");
    host.logToStderr = false;
    host_ = std::make_unique<app::Host>(host);
    if (!options.content.empty()) {
        const app::Paths& paths = host_->paths();
        engine::Application::SetPaths(paths.data, paths.cache, options.content);
    }
    engine::Screen::Set(options.width, options.height, 96, 60);

    drive::DriverOptions drive;
    drive.fps = options.fps;
    drive.width = options.width;
    drive.height = options.height;
    drive.seed = 7;
    driver_ = std::make_unique<drive::Driver>(drive, out_);
    // `wait` of one frame's length runs exactly one frame, steering included.
    char line[64];
    std::snprintf(line, sizeof line, "wait %.17g", 1.0 / options.fps);
    frameLine_ = line;
    for (const std::string& line : options.setup) driver_->Execute(line);
    if (options.drawn) {
        // As the window program does: the surface is there before the launch scene loads.
        engine::DisplayOptions d;
        d.width = options.width;
        d.height = options.height;
        d.headless = true;
        d.antiAliasing = options.antiAliasing;
        display_ = engine::Display::Open(d);
        engine::RenderSystem::Get().drawEachFrame = true;
    }
}

Session::~Session() {
    driver_.reset();
    if (host_) host_->Shutdown();
    display_.reset();
    host_.reset();
}

void Session::Start() {
    host_->StartGame();
    driver_->CheckGameErrors();
}

void Session::Run(const std::string& line) {
    driver_->Execute(line);
    driver_->CheckGameErrors();
    // The frames a command ran are presented before the next timed one starts, as a window would
    // have presented each: otherwise the rasteriser's queue of them is paid for by that frame.
    if (display_) display_->Swap();
}

double Session::Frame() {
    const auto start = std::chrono::steady_clock::now();
    driver_->Execute(frameLine_);
    // A drawn frame counts until it is presented, as a window's would.
    if (display_) display_->Swap();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

double Session::FramesUntil(const std::string& path, double limit, bool showing) {
    for (double waited = 0; waited <= limit; waited += frameSeconds()) {
        if (Showing(path) == showing) return waited;
        Frame();
    }
    return -1;
}

bool Session::Showing(const std::string& path) { return drive::Driver::FindPath(path) != nullptr; }

std::string Session::Get(const std::string& key) {
    out_.str({});
    driver_->Execute("get " + key);
    std::string text = out_.str();
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

int Session::lastDrawCalls() const { return engine::RenderSystem::Get().lastFrame().drawCalls; }
int Session::lastUiDrawCalls() const { return engine::RenderSystem::Get().lastFrame().uiDrawCalls; }

}  // namespace bench
