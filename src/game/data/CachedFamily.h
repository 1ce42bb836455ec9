#pragma once
// A family of store keys "prefix + id" whose values are cached under the full key, so that lists
// of many songs or items read the store once per key. Every writer of the family goes through it.

#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/store/Settings.h"
#include "game/core/StoredText.h"

template <class T>
class CachedFamily {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, float>);

public:
    explicit CachedFamily(std::string prefix) : prefix_(std::move(prefix)) {}

    T Get(std::string_view id) {
        const std::string key = Key(id);
        if (const auto it = cache_.find(key); it != cache_.end()) return it->second;
        const T value = Read(key);
        cache_.emplace(key, value);
        return value;
    }
    void Set(std::string_view id, T value) {
        const std::string key = Key(id);
        cache_[key] = value;
        if constexpr (std::is_same_v<T, int>) {
            engine::Settings::SetInt(key, value);
        } else {
            engine::Settings::SetFloat(key, value);
        }
    }
    void Add(std::string_view id, T amount) {
        if constexpr (std::is_same_v<T, int>) {
            Set(id, StoredText::Plus(Get(id), amount));
        } else {
            Set(id, Get(id) + amount);
        }
    }
    const std::string& prefix() const { return prefix_; }

private:
    std::string Key(std::string_view id) const { return prefix_ + std::string(id); }
    static T Read(const std::string& key) {
        if constexpr (std::is_same_v<T, int>) {
            return engine::Settings::GetInt(key, 0);
        } else {
            return engine::Settings::GetFloat(key, 0.0f);
        }
    }

    std::string prefix_;
    std::map<std::string, T, std::less<>> cache_;
};
