#pragma once
// Text as the song search compares it.

#include <string>
#include <string_view>

namespace SongSearchText {

// Lower-cased in every script the platform's Unicode tables cover; bytes that are not UTF-8 stay
// as they are.
std::u32string Folded(std::string_view utf8);

}  // namespace SongSearchText
