/*
 * Writes dates as text stamps and decides from a stamp whether a new calendar day has begun. Parse
 * goes through Split, and both IsNewDay forms rest on Parse.
 */
#include "game/core/DayStamp.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "game/core/StoredText.h"

namespace DayStamp {

// Numbers are not padded: 5 March 2024 gives "2024_3_5".
std::string Of(const engine::DateTime& time) { return fmt::format("{}_{}_{}", time.Year(), time.Month(), time.Day()); }

std::string Today() { return Of(engine::Clock::Now()); }

std::optional<engine::DateTime> Parse(std::string_view stamp) {
    // Only the date counts: a stamp may carry the time of day after it (the lucky spin's does).
    const auto parts = Split(stamp);
    if (parts.size() < 3) return std::nullopt;
    const auto year = StoredText::ParseInt(parts[0]);
    const auto month = StoredText::ParseInt(parts[1]);
    const auto day = StoredText::ParseInt(parts[2]);
    if (!year || !month || !day || *year < 1 || *year > 9999 || *month < 1 || *month > 12 || *day < 1 || *day > 31) {
        return std::nullopt;
    }
    const auto midnight = engine::DateTime::FromParts(*year, *month, *day);
    // The range test above lets 31 through for every month, so the day is read back to catch dates
    // the month does not have.
    if (midnight.Day() != *day) return std::nullopt;  // 31 April and the like
    return midnight;
}

int WholeDaysBetween(const engine::DateTime& since, const engine::DateTime& now) {
    // Cuts towards zero: 1.9 days give 1 and -0.5 gives 0. The limits come before the cast, which
    // is undefined for values outside int.
    const double days = std::trunc(now.DaysSince(since));
    if (days >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (days <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(days);
}

bool IsNewDay(std::string_view stamp) {
    const auto midnight = Parse(stamp);
    // Counted from the stamp's midnight, so 23:59 on the same day is not new and 00:00 on the next
    // is. An unreadable stamp counts as new, a future one does not.
    return !midnight || WholeDaysBetween(*midnight, engine::Clock::Now()) > 0;
}

bool IsNewDay(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        // Empty parts at the front add no separator and vanish; an empty list becomes an empty
        // stamp, which counts as a new day.
        if (!text.empty()) text += '_';
        text += part;
    }
    return IsNewDay(std::string_view(text));
}

std::vector<std::string> Split(std::string_view text) {
    // Empty text still gives one part, so callers can read the first element without a check.
    if (text.empty()) return {std::string(kNever)};
    return StoredText::Split(text, '_');
}

}  // namespace DayStamp
