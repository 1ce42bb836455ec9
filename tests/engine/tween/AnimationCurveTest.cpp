/*
 * Checks that a curve runs through its keys in cubic Hermite segments, holds its end values
 * outside them and keeps the keys sorted by time.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/tween/AnimationCurve.h"

using namespace engine;

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndHoldsItsEnds) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Rises with slope 2 out of the first key, then falls back to 0 at t = 2 with flat arrival.
    const AnimationCurve hump{{0, 0, 0, 2}, {1, 1, 0, 0}, {2, 0, 0, 0}};
    // A kStep tangent out of a key holds its value right up to the next one: still 1 at 0.99, then
    // 5 at 1.
    const AnimationCurve step{{0, 1, 0, AnimationCurve::kStep}, {1, 5, 0, 0}};
    struct Case {
        const AnimationCurve* curve;
        float time;
        float value;
    };
    // For hump at 0.5, the end value 1 adds 0.5 and the slope 2 adds 0.125 * 2 = 0.25, giving
    // 0.75. For smooth at 0.25, 3t² - 2t³ is 0.1875 - 0.03125.
    const Case cases[] = {
        {&line, 1, 2},         {&line, 0.5f, 1},           {&line, -3, 0}, {&line, 9, 4},
        {&smooth, 0.5f, 0.5f}, {&smooth, 0.25f, 0.15625f}, {&hump, 1, 1},  {&hump, 0.5f, 0.75f},
        {&hump, 1.5f, 0.5f},   {&step, 0.99f, 1},          {&step, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_NEAR(c.curve->Evaluate(c.time), c.value, 1e-5f);
    }
    // A curve without keys reads 0, and a single key gives its value even before its own time.
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
    EXPECT_EQ(AnimationCurve({{2, 7}}).Evaluate(-1), 7);
}

TEST(AnimationCurve, KeysStaySortedAndAKeyAtTheSameTimeReplaces) {
    AnimationCurve c{{1, 10}, {0, 0}};
    c.AddKey({0.5f, 3});
    c.AddKey({1, 8});
    ASSERT_EQ(c.keys().size(), 3u);
    EXPECT_EQ(c.keys()[0].time, 0);
    EXPECT_EQ(c.keys()[1].value, 3);
    EXPECT_EQ(c.keys()[2].value, 8);
    EXPECT_EQ(c.startTime(), 0);
    EXPECT_EQ(c.endTime(), 1);
}
