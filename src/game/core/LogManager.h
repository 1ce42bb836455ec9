#pragma once
// The game's switchable log; it adds no prefix of its own.

#include <string_view>

class LogManager {
public:
    static inline bool IsDebugEnabled = true;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
};
