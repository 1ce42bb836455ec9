#pragma once
// The process's settings store, which the host opens at start-up and the game reads everywhere.
//
// Until the host opens a file (and after Close) the values live in memory, so that modules can be
// tested without one; a runtime reset empties that memory store but never a file.

#include <optional>
#include <string>
#include <string_view>

#include "engine/store/Store.h"

namespace engine {

class Settings {
public:
    // Throws StoreError with a one-line reason. Values kept in memory before are dropped.
    static void Open(const std::string& path);
    static void Close();
    static bool IsPersistent();
    static Store& store();

    static int GetInt(std::string_view key, int def = 0) { return store().GetInt(key, def); }
    static float GetFloat(std::string_view key, float def = 0.0f) { return store().GetFloat(key, def); }
    static std::string GetString(std::string_view key, std::string_view def = {}) {
        return store().GetString(key, def);
    }
    static void SetInt(std::string_view key, int value) { store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return store().HasKey(key); }
    static void DeleteKey(std::string_view key) { store().DeleteKey(key); }
    static void DeleteAll() { store().DeleteAll(); }
    static void Save() { store().Save(); }
    static std::optional<StoredValue> Peek(std::string_view key) { return store().Peek(key); }
};

}  // namespace engine
