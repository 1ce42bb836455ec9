/*
 * Turns stored text into numbers, dates and parts, and adds counters without overflow.
 */
#include "game/core/StoredText.h"

#include <charconv>
#include <cstdint>

namespace StoredText {

std::optional<int> ParseInt(std::string_view text) {
    // std::from_chars takes a leading minus but no plus, so the plus is cut off first: "+5" reads
    // as 5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover characters, as in "12a", and values outside the int range both give nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<engine::DateTime> ParseDate(std::string_view text, std::string_view pattern) {
    return engine::DateTime::Parse(text, pattern);
}

}  // namespace StoredText

namespace StoredText {

int Plus(int a, int b) {
    // The sum is taken in 64 bits, so INT32_MAX + 1 is clamped and never overflows an int.
    long long sum = static_cast<long long>(a) + b;
    if (sum > INT32_MAX) sum = INT32_MAX;
    if (sum < INT32_MIN) sum = INT32_MIN;
    return static_cast<int>(sum);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    // The loop takes one step past the last character to close the final part: "a_" split at '_'
    // gives "a" and "".
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            parts.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

}  // namespace StoredText
