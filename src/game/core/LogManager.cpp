/*
 * Forwards messages to the engine log at info or warning level while IsDebugEnabled is true, and
 * drops them otherwise.
 */
#include "game/core/LogManager.h"

#include "engine/core/Log.h"

void LogManager::Log(std::string_view message) {
    if (IsDebugEnabled) engine::log::Write(engine::log::Level::Info, message);
}

void LogManager::LogWarning(std::string_view message) {
    if (IsDebugEnabled) engine::log::Write(engine::log::Level::Warn, message);
}
