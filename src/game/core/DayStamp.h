#pragma once
// Day stamps: the local date's year, month and day joined by '_' without leading zeros
// ("2024_3_7"); "-1" for never. A new day has begun when the whole days since the stamped
// midnight, truncated toward zero, are above 0, so a stamp in the future is not a new day.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"

namespace DayStamp {

inline constexpr std::string_view kNever = "-1";

std::string Of(const engine::DateTime& time);
std::string Today();
// Midnight of the stamped day, read from the first three parts, so that a stamp with the time of
// day after its date reads as that date; nothing for "-1", for an empty text and for text that is no
// stamp.
std::optional<engine::DateTime> Parse(std::string_view stamp);
// Whole days from `since` to `now`, truncated toward zero.
int WholeDaysBetween(const engine::DateTime& since, const engine::DateTime& now);
// True for a stamp of an earlier day, and for one that was never set or does not parse.
bool IsNewDay(std::string_view stamp);
// The same for a stamp already split at '_' (only its first three parts, the date, count).
bool IsNewDay(const std::vector<std::string>& parts);
// The text split at '_', or {"-1"} when it is empty.
std::vector<std::string> Split(std::string_view text);

}  // namespace DayStamp
