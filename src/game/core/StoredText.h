#pragma once
// Reading numbers and dates back from stored text. Whatever a stored text holds, a reader gets
// either a value or nothing, and treats nothing as "never set".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"

namespace StoredText {

// The whole text as a decimal integer (an optional sign, digits only) within the int range.
std::optional<int> ParseInt(std::string_view text);
// The whole text as a date and time in `pattern` (see engine::DateTime::Parse).
std::optional<engine::DateTime> ParseDate(std::string_view text, std::string_view pattern);

}  // namespace StoredText

namespace StoredText {

// a + b, held at the ends of the int range, for counters read back from the store.
int Plus(int a, int b);
// The parts between the separators, empty ones included: "" gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace StoredText
