#pragma once
// Wall-clock time in the player's local calendar: real, or virtual under a test host.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local calendar date and time, to the millisecond, with no time zone attached.
class DateTime {
public:
    constexpr DateTime() = default;
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static constexpr DateTime FromMilliseconds(std::int64_t ms) { return DateTime(ms); }
    // Patterns use yyyy, MM, M, dd, d, HH, H, mm, m, ss, s; other characters stand as they are.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);
    // ISO form 2027-01-05T09:00:00 (seconds optional).
    static std::optional<DateTime> ParseIso(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // 0 = Sunday.
    int DayOfWeek() const;
    // Midnight of the same day.
    DateTime Date() const;
    std::string Format(std::string_view pattern) const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }
    constexpr std::int64_t Milliseconds() const { return ms_; }
    // (this - other) in seconds and in days, with fractions.
    double SecondsSince(const DateTime& other) const { return static_cast<double>(ms_ - other.ms_) / 1000.0; }
    double DaysSince(const DateTime& other) const { return SecondsSince(other) / 86400.0; }

    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    constexpr explicit DateTime(std::int64_t ms) : ms_(ms) {}
    std::int64_t ms_ = 0;  // since 1970-01-01 00:00 local
};

class Clock {
public:
    static DateTime Now();
    // From now on the clock starts at `start` and moves with unscaled game time only.
    static void SetVirtual(DateTime start);
    static bool IsVirtual();
    // Moves the clock forward (or back); both modes.
    static void AddDays(double days);
    static void Reset();
};

}  // namespace engine
