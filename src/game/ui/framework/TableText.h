#pragma once
// Texts of the text table as the screens write them: by id in the current language, and with
// their "{0}"-style places filled.

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "game/data/Utilitys.h"

namespace TableText {

// The text of `id`; `fallback` while the table lacks it (the lookup logs the gap).
inline std::string Get(int id, std::string_view fallback) {
    std::string text = Utilitys::GetInfoById(id);
    return text.empty() ? std::string(fallback) : text;
}

// The pattern with its places filled; a pattern the table got wrong is shown as it stands.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    try {
        return fmt::format(fmt::runtime(pattern), args...);
    } catch (const fmt::format_error&) {
        return std::string(pattern);
    }
}

}  // namespace TableText
