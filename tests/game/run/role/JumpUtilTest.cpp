/*
 * Checks the jump arc as plain arithmetic: a z position becomes a fraction of the jump, and that
 * fraction becomes a height.
 */
#include <gtest/gtest.h>

#include "game/run/role/JumpUtil.h"

namespace {

using engine::Vec3;

TEST(JumpUtilTest, ArcRisesToItsApexHalfWayAndFallsOnPastTheEnd) {
    // Distance 3, apex 0.9 above a start at 0.25.
    const JumpUtil jump({0, 0, 10}, {0, 0, 13}, {0, 0, 1}, 0.9f, 0.25f);
    EXPECT_FLOAT_EQ(jump.jumpDistance, 3.0f);
    EXPECT_EQ(jump.JumpDir(), JumpUtil::JumpDirection::forward);
    struct Case {
        float z, percent, height;
    };
    // The expected heights fit 0.25 + 0.9 * 4p(1 - p). At z 14.5, p is 4.5 / 3 = 1.5, giving 0.25
    // - 2.7 = -2.45.
    for (const Case& c :
         {Case{10, 0, 0.25f}, Case{11.5f, 0.5f, 1.15f}, Case{13, 1, 0.25f}, Case{14.5f, 1.5f, -2.45f}}) {
        const float p = jump.GetPercentByPosZ({2, 5, c.z});  // sideways and height do not count
        EXPECT_NEAR(p, c.percent, 1e-5f) << c.z;
        EXPECT_NEAR(jump.GetHeightByPercent(p), c.height, 1e-5f) << c.z;
    }
}

TEST(JumpUtilTest, DistanceIsMeasuredAlongTheForwardAxis) {
    const JumpUtil back({0, 0, 0}, {0, 0, 4}, {0, 0, -1}, 1, 0);
    // The distance is signed, and a negative one means backward.
    EXPECT_FLOAT_EQ(back.jumpDistance, -4.0f);
    EXPECT_EQ(back.JumpDir(), JumpUtil::JumpDirection::backward);
}

}  // namespace
