/*
 * Checks calendar dates, the clock and the random numbers that other engine code builds on. Dates
 * are compared through their formatted text, so a test of arithmetic relies on formatting as well.
 * The clock is set to a fixed moment and then moves only by runtime frames and added days, which
 * makes its readings exact. Random draws are made repeatable by seeding.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

using namespace engine;

TEST(DateTimeTest, FormatsAndParsesThePatternsInUse) {
    const DateTime t = DateTime::FromParts(2027, 1, 5, 9, 3, 7);
    struct Case {
        const char* pattern;
        const char* text;
    };
    // Doubled letters pad with a zero and single ones do not: January 5 is 01/05 in the first
    // pattern and 1_5 in the last.
    for (const Case& c : {Case{"yyyy/MM/dd", "2027/01/05"}, Case{"yyyy-MM-dd HH:mm:ss", "2027-01-05 09:03:07"},
                          Case{"yyyy_M_d", "2027_1_5"}}) {
        EXPECT_EQ(t.Format(c.pattern), c.text);
        const auto parsed = DateTime::Parse(c.text, c.pattern);
        ASSERT_TRUE(parsed) << c.pattern;
        EXPECT_EQ(parsed->Format(c.pattern), c.text);
    }
    // A day the month does not have is refused, not carried over into March; a letter among the
    // digits is refused too.
    EXPECT_FALSE(DateTime::Parse("2027/02/30", "yyyy/MM/dd"));
    EXPECT_FALSE(DateTime::Parse("2027/1x/05", "yyyy/MM/dd"));
    // Days count from Sunday as 0.
    EXPECT_EQ(t.DayOfWeek(), 2);  // a Tuesday
}

TEST(DateTimeTest, CalendarArithmeticCrossesMonthsAndLeapDays) {
    EXPECT_EQ(DateTime::FromParts(2028, 2, 28).AddDays(1).Format("yyyy-MM-dd"), "2028-02-29");
    EXPECT_EQ(DateTime::FromParts(2027, 12, 31, 23, 59, 59).AddSeconds(1).Format("yyyy-MM-dd HH:mm:ss"),
              "2028-01-01 00:00:00");
    const DateTime a = DateTime::FromParts(2027, 1, 5, 23, 0, 0);
    const DateTime b = DateTime::FromParts(2027, 1, 6, 1, 0, 0);
    // Two hours apart is a twelfth of a day. Date() drops the time of day, so the same two moments
    // across midnight are one full day apart.
    EXPECT_NEAR(b.DaysSince(a), 2.0 / 24.0, 1e-9);
    EXPECT_NEAR(b.Date().DaysSince(a.Date()), 1.0, 1e-9);
    // A date before the Unix epoch, where a count of seconds would be negative, must not slip to a
    // neighbouring day.
    EXPECT_EQ(DateTime::FromParts(1969, 12, 31, 12).Format("yyyy-MM-dd HH"), "1969-12-31 12");
}

TEST(ClockTest, VirtualClockMovesWithFramesAndDays) {
    Runtime::Get().Reset();
    Clock::SetVirtual(*DateTime::ParseIso("2027-01-05T09:00:00"));
    // The frame's length is added to the virtual time, so a one-second frame moves it by one
    // second.
    Runtime::Get().Frame(1.0);
    EXPECT_EQ(Clock::Now().Format("yyyy-MM-dd HH:mm:ss"), "2027-01-05 09:00:01");
    Clock::AddDays(2);
    EXPECT_EQ(Clock::Now().Format("yyyy-MM-dd"), "2027-01-07");
    Runtime::Get().Reset();
}

TEST(RandomTest, SeedReproducesAndRangesHoldTheirBounds) {
    Random::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 10));
    // Seeding again with the same number must start the same sequence over.
    Random::Seed(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 10), first[static_cast<size_t>(i)]);

    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // Integer ranges leave out the upper bound, while float ranges may reach theirs, as the
        // checks below show.
        const int v = Random::Range(-2, 3);
        EXPECT_GE(v, -2);
        EXPECT_LT(v, 3);
        seen.insert(v);
        const float f = Random::Range(0.5f, 1.5f);
        EXPECT_GE(f, 0.5f);
        EXPECT_LE(f, 1.5f);
    }
    // All of -2, -1, 0, 1 and 2 must turn up; with 2000 draws a missing one would point to a
    // faulty range, not to chance.
    EXPECT_EQ(seen.size(), 5u);
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::Range(4, 4), 4);
}
