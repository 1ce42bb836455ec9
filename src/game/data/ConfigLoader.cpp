/*
 * Chains two asynchronous steps for a table, a download-size query and then the load, and passes
 * the text to the caller's callback. When the load or the callback fails, the same callback gets
 * the built-in resource instead. Both continuations hang on one Lifetime held in the loader state,
 * so a reset of that state ends them together. The last failure goes to a replaceable handler kept
 * in the same state.
 */
#include "game/data/ConfigLoader.h"

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/core/StaticState.h"
#include "game/startup/AssetUtility.h"

namespace {

// Data table, in the asset-update reports.
constexpr int kTableType = 1;

struct LoaderState {
    // Owns the pending callbacks, so that a relaunch in the same process drops them.
    std::unique_ptr<engine::Lifetime> owner = std::make_unique<engine::Lifetime>();
    // Empty selects the default report and quit. A reset clears it along with the owner, so a
    // custom handler has to be set again afterwards.
    ConfigLoader::Broken broken;
};

LoaderState& State() {
    static LoaderState state;
    // The static flag registers the reset handler once, however often State() is called.
    static const bool hooked = (StaticState::OnReset([] { state = LoaderState(); }), true);
    (void)hooked;
    return state;
}

void Broken(const std::string& name, const std::string& reason) {
    if (State().broken) {
        State().broken(name, reason);
        return;
    }
    // Without its table the game cannot go on; waiting on the loading screen would be for ever.
    const std::string message = "data table '" + name + "' cannot be loaded: " + reason;
    engine::log::Error("{}", message);
    engine::Runtime::Get().ReportError("data tables", message);
    engine::Application::Quit();
}

void ApplyBuiltin(const std::string& name, const ConfigLoader::Apply& apply, const std::string& why) {
    const auto builtin = engine::Resources::Load<engine::TextAsset>(ConfigLoader::BuiltinPath(name));
    if (!builtin) {
        Broken(name, why + "; the built-in copy is missing");
        return;
    }
    std::string error;
    if (!apply(*builtin, &error)) Broken(name, why + "; the built-in copy does not parse: " + error);
}

}  // namespace

std::string ConfigLoader::BuiltinPath(const std::string& name) { return "Json/" + name; }

void ConfigLoader::OnBroken(Broken broken) { State().broken = std::move(broken); }

void ConfigLoader::Load(const std::string& name, Apply apply) {
    const std::string key = AssetUtility::GetDateTablePath(name);
    auto size = engine::Assets::GetDownloadSize(key);
    engine::Lifetime& owner = *State().owner;
    // The Lifetime is captured by reference. It sits on the heap under State().owner, and
    // replacing it drops this callback too, so the reference does not outlive it.
    size->OnCompleted(owner, [name, key, size, apply = std::move(apply), &owner] {
        // A failed size query counts as 0 bytes: the load still goes ahead, but no update event is
        // sent for it.
        const long long bytes = size->status() == engine::AsyncStatus::Succeeded ? size->result() : 0;
        const bool download = bytes > 0;
        if (download) AnalyticsUtility::Track_Resource_Update(1, kTableType, key, bytes);
        auto load = engine::Assets::LoadAsync<engine::TextAsset>(key);
        load.OnCompleted(owner, [name, key, bytes, download, load, apply] {
            if (load.status() != engine::AsyncStatus::Succeeded) {
                const auto& remote = load.remoteFailure();
                if (download) {
                    AnalyticsUtility::Track_Resource_Update(3, kTableType, key, bytes, load.error(),
                                                            remote.responseCode, remote.url);
                }
                ApplyBuiltin(name, apply, "the catalogue's copy did not load (" + load.error() + ")");
                return;
            }
            std::string error;
            if (apply(*load.result(), &error)) {
                if (download) AnalyticsUtility::Track_Resource_Update(2, kTableType, key, bytes);
                return;
            }
            engine::log::Warn("data table '{}' from the catalogue does not parse ({}); using the built-in copy", name,
                              error);
            if (download) AnalyticsUtility::Track_Resource_Update(3, kTableType, key, bytes, error);
            // This runs apply a second time for the same table, so a callback that returned false
            // must still be able to take another text.
            ApplyBuiltin(name, apply, "the catalogue's copy does not parse (" + error + ")");
        });
    });
}
