/*
 * Tags UTF-8 text as right-to-left with a leading U+200F and recognises the tag by comparing the
 * first three bytes.
 */
#include "engine/text/TextDirection.h"

namespace engine::text {

namespace {
constexpr std::string_view kRightToLeftMark = "\xE2\x80\x8F";  // U+200F
}

std::string MarkRightToLeft(std::string_view utf8) {
    // Marked text comes back unchanged, so marking twice leaves one mark.
    if (IsMarkedRightToLeft(utf8)) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size() + kRightToLeftMark.size());
    out += kRightToLeftMark;
    out += utf8;
    return out;
}

bool IsMarkedRightToLeft(std::string_view utf8) { return utf8.substr(0, kRightToLeftMark.size()) == kRightToLeftMark; }

}  // namespace engine::text
