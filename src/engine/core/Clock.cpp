/*
 * Keeps dates as one count of milliseconds since 1970-01-01 and derives calendar fields from it on
 * demand. Formatting and parsing share one token table, and parsing builds its result through the
 * same day arithmetic that the getters undo. Clock::Now either reads the system's local time or,
 * once SetVirtual was called, follows the game's real-time counter from a chosen start; the offset
 * from AddDays is added in both modes.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr std::int64_t kMsPerDay = 86400000;

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days before the month, with March as 0: April gives (153 + 2) / 5 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, era 4 and day 135080 within it make 584388 + 135080 = 719468, so the result
    // is 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    unsigned month, day;
};

// Undoes DaysFromCivil step by step: day 0 becomes era 4, year 369 of it, day 306 counted from
// March, which is 1 January; the last line then moves 1969 on to 1970.
Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), m, d};
}

// Rounds down where plain division rounds towards zero, so one millisecond before 1970 falls on
// day -1 and not on day 0. The divisor must not be zero.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Pattern letters: the field they stand for (year, month, day, hour, minute, second) and how many
// digits they print at least; parsing reads up to two digits, four for the year.
struct Token {
    std::string_view text;
    int field;
    int width;
};
// Longer tokens come before their own prefixes, since TokenAt takes the first match; with "M"
// first, "MM" would print the month twice.
constexpr Token kTokens[] = {{"yyyy", 0, 4}, {"MM", 1, 2}, {"M", 1, 1}, {"dd", 2, 2}, {"d", 2, 1}, {"HH", 3, 2},
                             {"H", 3, 1},    {"mm", 4, 2}, {"m", 4, 1}, {"ss", 5, 2}, {"s", 5, 1}};

// Letters of the table cannot be escaped, so a literal "d" or "s" in a pattern is taken as a
// field. Near the end substr comes out shorter and simply fails to match.
const Token* TokenAt(std::string_view pattern, size_t at) {
    for (const Token& t : kTokens) {
        if (pattern.substr(at, t.text.size()) == t.text) return &t;
    }
    return nullptr;
}

DateTime RealNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    // The local wall-clock fields are stored as they are, so the count is in local time, not UTC.
    // FromParts takes whole seconds, hence the milliseconds added afterwards.
    return DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                               local.tm_sec)
        .AddSeconds(static_cast<double>(ms) / 1000.0);
}

struct ClockState {
    bool isVirtual = false;
    DateTime virtualStart;
    double virtualBase = 0;  // unscaled game time at virtualStart
    double offsetSeconds = 0;
} clock;

}  // namespace

// Checks nothing: a day past the end of its month runs on into the next, which Parse relies on to
// detect bad dates.
DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return DateTime(days * kMsPerDay + ((hour * 60LL + minute) * 60LL + second) * 1000LL);
}

int DateTime::Year() const { return CivilFromDays(FloorDiv(ms_, kMsPerDay)).year; }
int DateTime::Month() const { return static_cast<int>(CivilFromDays(FloorDiv(ms_, kMsPerDay)).month); }
int DateTime::Day() const { return static_cast<int>(CivilFromDays(FloorDiv(ms_, kMsPerDay)).day); }
// Taking off the start of the day first leaves 0 to 86399999 even before 1970, so a count of -1
// reads as hour 23.
int DateTime::Hour() const { return static_cast<int>((ms_ - FloorDiv(ms_, kMsPerDay) * kMsPerDay) / 3600000); }
int DateTime::Minute() const { return static_cast<int>((ms_ - FloorDiv(ms_, kMsPerDay) * kMsPerDay) / 60000 % 60); }
int DateTime::Second() const { return static_cast<int>((ms_ - FloorDiv(ms_, kMsPerDay) * kMsPerDay) / 1000 % 60); }
int DateTime::DayOfWeek() const {
    const std::int64_t days = FloorDiv(ms_, kMsPerDay);
    // The remainder may be as low as -6, and adding 11 keeps it positive. Day 0 gives 4, so Sunday
    // is 0.
    return static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
}
DateTime DateTime::Date() const { return DateTime(FloorDiv(ms_, kMsPerDay) * kMsPerDay); }

// Rounds to the nearest millisecond; this object is left unchanged.
DateTime DateTime::AddSeconds(double seconds) const {
    return DateTime(ms_ + static_cast<std::int64_t>(std::llround(seconds * 1000.0)));
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string out;
    // The order must match the field numbers in kTokens.
    const int fields[] = {Year(), Month(), Day(), Hour(), Minute(), Second()};
    for (size_t i = 0; i < pattern.size();) {
        const Token* t = TokenAt(pattern, i);
        if (!t) {
            out += pattern[i++];
            continue;
        }
        std::string number = std::to_string(fields[t->field]);
        if (static_cast<int>(number.size()) < t->width)
            number.insert(0, static_cast<size_t>(t->width) - number.size(), '0');
        out += number;
        i += t->text.size();
    }
    return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    // Fields the pattern does not mention keep these values, so a time alone lands on 1 January
    // 1970.
    int fields[6] = {1970, 1, 1, 0, 0, 0};
    size_t at = 0;
    for (size_t i = 0; i < pattern.size();) {
        const Token* token = TokenAt(pattern, i);
        if (!token) {
            if (at >= text.size() || text[at] != pattern[i]) return std::nullopt;
            ++at;
            ++i;
            continue;
        }
        // The token's width does not matter here: "MM" accepts "5" as well as "05", and "Md" reads
        // "112" as month 11, day 2.
        const int maxDigits = token->field == 0 ? 4 : 2;
        int value = 0;
        int digits = 0;
        while (at < text.size() && digits < maxDigits && text[at] >= '0' && text[at] <= '9') {
            value = value * 10 + (text[at++] - '0');
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        fields[token->field] = value;
        i += token->text.size();
    }
    if (at != text.size()) return std::nullopt;
    // Only digits were read, so hours, minutes and seconds cannot be negative. Second 60 passes
    // and carries over: 12:30:60 becomes 12:31:00.
    if (fields[1] < 1 || fields[1] > 12 || fields[2] < 1 || fields[2] > 31 || fields[3] > 23 || fields[4] > 59 ||
        fields[5] > 60) {
        return std::nullopt;
    }
    const DateTime result = FromParts(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
    if (result.Day() != fields[2]) return std::nullopt;  // 31 April and the like
    return result;
}

// Each pattern must use up the whole text, so a zone suffix or fractions of a second are refused.
std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    if (auto t = Parse(text, "yyyy-MM-ddTHH:mm:ss")) return t;
    if (auto t = Parse(text, "yyyy-MM-ddTHH:mm")) return t;
    return Parse(text, "yyyy-MM-dd");
}

DateTime Clock::Now() {
    if (clock.isVirtual) {
        return clock.virtualStart.AddSeconds(Time::realtimeSinceStartup() - clock.virtualBase + clock.offsetSeconds);
    }
    return RealNow().AddSeconds(clock.offsetSeconds);
}

// Recording the counter now makes Now return start at this moment: set at 12 seconds and read at
// 15, it gives start plus 3 seconds.
void Clock::SetVirtual(DateTime start) {
    clock.isVirtual = true;
    clock.virtualStart = start;
    clock.virtualBase = Time::realtimeSinceStartup();
    clock.offsetSeconds = 0;
}

bool Clock::IsVirtual() { return clock.isVirtual; }
// Adds up over calls; fractions and negative values work too.
void Clock::AddDays(double days) { clock.offsetSeconds += days * 86400.0; }

// With the base at 0, Now gives the start again only once Time's own counter is back at zero.
void Clock::Reset() {
    // A virtual clock stays virtual and restarts from its start.
    clock.virtualBase = 0;
    clock.offsetSeconds = 0;
}

}  // namespace engine
