/*
 * Brings up the asset system and refreshes its catalogs before telling listeners that startup may
 * go on. AAInit configures the server and variant, InitDone starts the CheckCatalogs routine, and
 * that ends in RaiseCompleted. The steps are chained by completion callbacks and awaits, so AAInit
 * returns before the work is done.
 */
#include "game/startup/AAManager.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/store/Settings.h"
#include "game/core/LogManager.h"
#include "services/ServiceConfig.h"

namespace {
// The key of services.json that holds the content server's address.
constexpr const char* kContentServerKey = "contentServer";

const char* StatusName(engine::AsyncStatus status) {
    switch (status) {
        case engine::AsyncStatus::Succeeded: return "Succeeded";
        case engine::AsyncStatus::Failed: return "Failed";
        // Shares the final return, which also covers any value not listed.
        case engine::AsyncStatus::None: break;
    }
    return "None";
}
}  // namespace

void AAManager::Awake() { Instance = this; }

// The || binds tighter than the ?:, so either a debug build or the flag selects "test".
std::string AAManager::RemotePath() { return engine::Application::isDebugBuild() || debugFlag ? "test" : "production"; }

void AAManager::AAInit() {
    auto init = engine::Assets::Initialize();
    // Must be read before RemotePath below, which depends on it.
    debugFlag = engine::Settings::GetInt(DEBUG_KEY, 0) == 1;
    engine::AssetSettings settings = engine::Assets::settings();
    settings.serverUrl = services::ServiceConfig::Get(kContentServerKey);
    settings.variant = RemotePath();
    engine::Assets::Configure(settings);
    LogManager::Log("Asset system initialisation started");
    init->OnCompleted(*this, [this] { InitDone(); });
}

void AAManager::InitDone() {
    LogManager::Log("Asset system initialisation done");
    StartRoutine(CheckCatalogs());
}

engine::Routine AAManager::CheckCatalogs() {
    LogManager::Log("Check  Catalogs");
    std::vector<std::string> ids;
    auto check = engine::Assets::CheckForCatalogUpdates();
    const engine::AsyncOperation& checking = *check;
    co_await checking;
    // A failed check is only logged: ids stays empty, the update is skipped and completion is
    // still raised, so startup does not hang on it.
    if (check->status() != engine::AsyncStatus::Succeeded) {
        LogManager::Log("Check catalogs failed: " + check->error());
    } else {
        ids = check->result();
    }
    LogManager::Log(fmt::format("Status {}", StatusName(check->status())));
    LogManager::Log(fmt::format("Need Update Catalogs Count {}", ids.size()));
    if (!ids.empty()) {
        auto update = engine::Assets::UpdateCatalogs(ids);
        const engine::AsyncOperation& updating = *update;
        co_await updating;
        LogManager::Log("Catalogs Update finish");
    }
    RaiseCompleted();
}

void AAManager::RaiseCompleted() {
    // Iterates over a copy, so that a handler may add or remove handlers without invalidating the
    // loop.
    const auto handlers = onAAInitCompleted;
    for (const auto& handler : handlers) {
        if (handler) handler();
    }
}
