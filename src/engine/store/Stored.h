/*
 * Ties a settings key to one value type and a fallback, and passes reads, writes, the existence
 * check and the delete on to Settings under that key. No current value is kept here, so a read
 * asks Settings anew.
 */
#pragma once
// A named value of the settings store: its key and its default in one line.
//
//     Stored<int> LoginDayNumber{"LoginDayNumber_", 0};

#include <string>
#include <type_traits>
#include <utility>

#include "engine/store/Settings.h"

namespace engine {

template <class T>
class Stored {
    // Get and Set treat whatever is neither int nor float as a string, so a type allowed here
    // needs a branch of its own in both.
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, std::string>,
                  "the settings store keeps int, float and std::string values");

public:
    Stored(std::string key, T def) : key_(std::move(key)), default_(std::move(def)) {}

    T Get() const {
        if constexpr (std::is_same_v<T, int>) {
            return Settings::GetInt(key_, default_);
        } else if constexpr (std::is_same_v<T, float>) {
            return Settings::GetFloat(key_, default_);
        } else {
            return Settings::GetString(key_, default_);
        }
    }
    // Const, because key_ and default_ stay as built; only the store changes.
    void Set(const T& value) const {
        if constexpr (std::is_same_v<T, int>) {
            Settings::SetInt(key_, value);
        } else if constexpr (std::is_same_v<T, float>) {
            Settings::SetFloat(key_, value);
        } else {
            Settings::SetString(key_, value);
        }
    }
    operator T() const { return Get(); }

    const std::string& key() const { return key_; }
    const T& defaultValue() const { return default_; }
    bool IsSet() const { return Settings::HasKey(key_); }
    void Delete() const { Settings::DeleteKey(key_); }

private:
    std::string key_;
    T default_;
};

}  // namespace engine
