#include "app/host/Host.h"

#include <malloc.h>

#include <chrono>

#include "content/startup/StartupScenes.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioAssets.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/store/Settings.h"
#include "engine/text/TextCache.h"
#include "game/platform/FPSLabel.h"

namespace app {

namespace {
// The name of the scene that stays loaded for the whole run.
constexpr const char* kLaunchScene = "Launch";
// The player's audio latency in seconds; negative plays the song early.
constexpr const char* kUserDelayKey = "User_Delay_Time";
// Text standing in the world is drawn by the text module; the renderer only shows the picture. The
// cache keeps a counter that comes back to a value (a combo after a miss) from laying it out again.
engine::TextImage RasteriseWorldText(const engine::TextMeshRequest& request) {
    engine::text::TextStyle style;
    style.size = request.fontSize;
    style.weight = request.weight;
    style.wrap = false;
    style.outlineWidth = request.outlineWidth;
    style.outlineColor = request.outlineColor;
    style.color = request.color;
    style.language = request.language;
    const auto drawn = engine::text::TextCache::Get().Render(request.text, style, {0.0f, 0.0f});
    if (!drawn || drawn->pixels.empty()) return {};
    return {engine::Texture::FromPixels(drawn->width, drawn->height, drawn->pixels), drawn->alphaMask};
}

}  // namespace

Host::Host(const HostOptions& options) : switches_(options.switches) {
    // glibc's heap trimming costs the software rasteriser dearly every frame.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);

    paths_ = ResolvePaths(options.dataDir);
    engine::log::Init(paths_.data + "/marimbola.log", options.logToStderr);
    engine::Application::SetPaths(paths_.data, paths_.cache, paths_.content);

    engine::Runtime::Get().Reset();
    if (options.now) engine::Clock::SetVirtual(*options.now);
    const auto seed =
        options.seed.value_or(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    engine::Random::Seed(seed);
    engine::Input::Install();

    try {
        engine::Settings::Open(paths_.data + "/settings.db");
    } catch (const std::exception& e) {
        throw HostError(e.what());
    }
    engine::log::Info("data in {}, content in {}", paths_.data, paths_.content);

    engine::AudioAssets::RegisterLoaders();
    engine::TextMesh::SetRasterizer(RasteriseWorldText);
    if (options.soundDevice) {
        std::string why;
        if (!engine::Mixer::Get().OpenDevice(&why)) engine::log::Warn("{}; playing silently", why);
    }
    // On a first launch the latency starts as this machine's own output delay, as a calibration would
    // set it, so that play starts on the beat.
    if (!engine::Settings::HasKey(kUserDelayKey)) {
        engine::Settings::SetFloat(kUserDelayKey, 0.0f - static_cast<float>(engine::Mixer::Get().outputDelay()));
    }
}

Host::~Host() { Shutdown(); }

void Host::StartGame() {
    content::RegisterStartupScenes({switches_.debug, switches_.autoPlay, switches_.showFps});
    engine::SceneManager::LoadScene(kLaunchScene);
    FPSLabelStarter::OnAfterSceneLoadRuntimeMethod();
}

void Host::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    engine::Runtime::Get().SendQuit();
    engine::Runtime::Get().Reset();
    engine::Settings::Close();
}

}  // namespace app
