#pragma once
// Families of store keys "prefix + id", the id a name or an integer in decimal. A StoredFamily
// reads and writes the store at every call; a CachedFamily keeps each value under its full key,
// so that lists of many songs or items read the store once per key. Every writer of a cached
// family goes through it.

#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/store/Stored.h"
#include "game/core/StoredText.h"

template <class T>
class StoredFamily {
public:
    explicit StoredFamily(std::string prefix, T def = T()) : prefix_(std::move(prefix)), default_(std::move(def)) {}

    std::string Key(std::string_view id) const { return prefix_ + std::string(id); }
    T Get(std::string_view id) const { return At(id).Get(); }
    T Get(int id) const { return Get(std::to_string(id)); }
    void Set(std::string_view id, const T& value) const { At(id).Set(value); }
    void Set(int id, const T& value) const { Set(std::to_string(id), value); }
    // The stored value plus `amount`; an int counter stops at the ends of its range.
    void Add(std::string_view id, T amount) const { Set(id, Sum(Get(id), amount)); }

    static T Sum(T a, T b) {
        if constexpr (std::is_same_v<T, int>) {
            return StoredText::Plus(a, b);
        } else {
            return a + b;
        }
    }
    const std::string& prefix() const { return prefix_; }

private:
    engine::Stored<T> At(std::string_view id) const { return engine::Stored<T>(Key(id), default_); }

    std::string prefix_;
    T default_;
};

template <class T>
class CachedFamily {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, float>);

public:
    explicit CachedFamily(std::string prefix) : family_(std::move(prefix)) {}

    T Get(std::string_view id) {
        std::string key = family_.Key(id);
        if (const auto it = cache_.find(key); it != cache_.end()) return it->second;
        const T value = family_.Get(id);
        cache_.emplace(std::move(key), value);
        return value;
    }
    void Set(std::string_view id, T value) {
        cache_[family_.Key(id)] = value;
        family_.Set(id, value);
    }
    void Add(std::string_view id, T amount) { Set(id, StoredFamily<T>::Sum(Get(id), amount)); }
    const std::string& prefix() const { return family_.prefix(); }

private:
    StoredFamily<T> family_;
    std::map<std::string, T, std::less<>> cache_;
};
