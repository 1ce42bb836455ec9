/*
 * Turns UTF-8 text into lower-cased code points so that two texts can be compared without regard
 * to case. `Folded` walks the bytes, `Decode` yields one code point and the bytes it used, and
 * `Lower` maps it through a locale table looked up once.
 */
#include "game/meta/songs/SongSearchText.h"

#include <locale>
#include <optional>

namespace SongSearchText {

namespace {

// The Unicode-aware character table; none when the platform lacks a UTF-8 locale.
const std::ctype<wchar_t>* WideTable() {
    // Tried once, on first use; the first locale name the platform accepts wins. Being static, it
    // keeps the returned table alive.
    static const std::optional<std::locale> unicode = []() -> std::optional<std::locale> {
        for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
            try {
                return std::locale(name);
            } catch (const std::runtime_error&) {
            }
        }
        return std::nullopt;
    }();
    return unicode ? &std::use_facet<std::ctype<wchar_t>>(*unicode) : nullptr;
}

char32_t Lower(char32_t c) {
    // ASCII is handled without the table, so it folds even where no UTF-8 locale exists.
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
    static_assert(sizeof(wchar_t) == sizeof(char32_t), "wide characters hold one code point");
    const std::ctype<wchar_t>* table = WideTable();
    return table ? static_cast<char32_t>(table->tolower(static_cast<wchar_t>(c))) : c;
}

// The code point at `i` and its length in bytes; a stray byte stands for itself.
std::pair<char32_t, size_t> Decode(std::string_view s, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > s.size()) return {lead, 1};
    // The mask strips the length bits of the lead byte. For C3 A9 the length is 2, C3 & 1F gives
    // 3, and (3 << 6) | 29 gives E9.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        // Only one byte is consumed on a broken sequence, so the bytes after it are decoded
        // afresh.
        if ((byte(i + k) & 0xC0) != 0x80) return {lead, 1};
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    return {c, length};
}

}  // namespace

std::u32string Folded(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto [c, length] = Decode(utf8, i);
        out.push_back(Lower(c));
        i += length;
    }
    return out;
}

}  // namespace SongSearchText
