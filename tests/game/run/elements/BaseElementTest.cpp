// The base element: approach progress, motion kinds, endless recycling, looks and the pop-in.

#include <gtest/gtest.h>

#include "game/run/elements/Follow.h"
#include "game/run/elements/RunFixture.h"

namespace test {
namespace {

// Elements are placed from a record and then driven by hand with UpdateElement, whose argument is
// the distance still to go and turns negative once the role has passed. Positions can thus be
// checked without running frames; the pop-in is the exception, as it grows over time.
class BaseElementTest : public RunTest {
protected:
    // The start offset is relative to the placed position: an element placed at x 1 with an offset
    // of -2 begins at -1.
    BaseElement& Moving(ElementUpdateType type, engine::Vec3 pos, engine::Vec3 startOffset = engine::Vec3(0.0f),
                        bool left = false) {
        ElementData r = Record(CubeType::Jump, pos);
        r.updateType = type;
        r.mstartPos = startOffset;
        r.msLeft = left;
        r.mfendPos = 4;
        return Place<BaseElement>(r);
    }
    static float X(const BaseElement& e) { return e.transform().position().x; }
};

// Progress is (50 - distance) / 45, held between 0 and 1. At 27.5 that is 22.5 / 45 = 0.5, while
// 60 and 2 lie outside the range and stay at its ends.
TEST_F(BaseElementTest, ApproachProgressRunsFromBeginToEnd) {
    BaseElement& e = Moving(ElementUpdateType::Move, engine::Vec3(0.0f));
    for (auto [dis, percent] : {std::pair{60.0f, 0.0f}, {50.0f, 0.0f}, {27.5f, 0.5f}, {5.0f, 1.0f}, {2.0f, 1.0f}}) {
        EXPECT_FLOAT_EQ(e.GetPercent(dis), percent) << dis;
    }
}

TEST_F(BaseElementTest, MoveSlidesFromItsOffsetToWhereItWasPlaced) {
    BaseElement& e = Moving(ElementUpdateType::Move, {1, 0, 40}, {-2, 0, 0});
    EXPECT_FLOAT_EQ(X(e), -1.0f);  // Initialize puts it at its start
    e.UpdateElement(27.5f);
    EXPECT_FLOAT_EQ(X(e), 0.0f);
    e.UpdateElement(3);
    EXPECT_FLOAT_EQ(X(e), 1.0f);
    e.DisableUpdate();
    // A distance of 50 would put the element back at its start of -1 if updates were still on.
    e.UpdateElement(50);
    EXPECT_FLOAT_EQ(X(e), 1.0f);
}

TEST_F(BaseElementTest, ARecycledMoveElementStillEndsWhereItWasPlaced) {
    BaseElement& e = Moving(ElementUpdateType::Move, {1, 0, 40}, {-2, 0, 0});
    e.UpdateElement(3);
    // The level map's recycling for the next endless lap.
    const engine::Vec3 at = e.Position();
    e.ResetElement();
    e.transform().SetPosition(at + engine::Vec3(0, 0, 200));
    e.ResetAfter();
    EXPECT_FLOAT_EQ(X(e), -1.0f);
    EXPECT_EQ(e.mendMove, engine::Vec3(1, 0, 240));
    e.UpdateElement(3);
    EXPECT_EQ(e.transform().position(), engine::Vec3(1, 0, 240));
}

// The element sways between 1.5 on either side of its place, a quarter unit for each unit of
// distance. It is at 0.5 for 2, turns at 6, is back to 1.0 at 8, and has crossed to -0.5 at 14.
// The left flag mirrors this, and a start at x 1 shifts it by 1.
TEST_F(BaseElementTest, MoveCycleSweepsBackAndForthAcrossThreeUnits) {
    struct Case {
        float startX;
        bool left;
        float dis, x;
    };
    for (const Case& c :
         {Case{0, false, 2, 0.5f}, Case{0, false, 8, 1.0f}, Case{0, false, 14, -0.5f}, Case{0, false, 20, -1.0f},
          Case{0, true, 2, -0.5f}, Case{0, true, 8, -1.0f}, Case{1, false, 2, 1.5f}}) {
        BaseElement& e = Moving(ElementUpdateType::MoveCycle, {c.startX, 0, 30}, engine::Vec3(0.0f), c.left);
        e.UpdateElement(c.dis);
        EXPECT_NEAR(X(e), c.x, 1e-5f) << c.startX << " " << c.left << " " << c.dis;
        e.UpdateElement(-1);  // once reached it stays
        EXPECT_NEAR(X(e), c.x, 1e-5f);
    }
}

// Once the role has entered the tile, it takes the role's x and moves ahead by the distance
// passed: 10 + 1 = 11. At 9 past, the limit of 4 holds it at 14. Position() still reports the
// placed spot, which is where OnRevive returns it.
TEST_F(BaseElementTest, MoveForwardWithBallCarriesItsRoleOnlyAndReturnsOnRevive) {
    ElementData r = Record(CubeType::Jump, {0, 0, 10});
    r.updateType = ElementUpdateType::MoveForwardWithBall;
    r.mfendPos = 4;
    Tile& tile = Place<Tile>(r);
    tile.UpdateElement(-1);
    EXPECT_FLOAT_EQ(tile.transform().position().z, 10.0f);  // not the role's tile yet
    ball->OnTileEnter(&tile);
    ball->SetPositionX(0.7f);
    tile.UpdateElement(-1);
    EXPECT_EQ(tile.transform().position(), engine::Vec3(0.7f, 0, 11));
    tile.UpdateElement(-9);
    EXPECT_FLOAT_EQ(tile.transform().position().z, 14.0f);
    EXPECT_EQ(tile.Position(), engine::Vec3(0, 0, 10));
    tile.OnRevive();
    EXPECT_EQ(tile.transform().position(), engine::Vec3(0, 0, 10));

    // An element that is no tile is never the role's, even before the role has stood on any.
    ball->ResetBall();
    r.pos = {0, 0, 20};
    BaseElement& other = Place<BaseElement>(r);
    other.UpdateElement(-1);
    EXPECT_EQ(other.transform().position(), engine::Vec3(0, 0, 20));
}

TEST_F(BaseElementTest, ModelsFollowTheLookAndAFollowTileIgnoresTheSwitch) {
    auto models = [](BaseElement& e) {
        for (int i = 0; i < 2; ++i) {
            e.goModel.emplace_back(&engine::GameObject::Create("look" + std::to_string(i), &e.transform()));
        }
    };
    BaseElement& e = Place<BaseElement>(Record(CubeType::Jump));
    models(e);
    Follow& follow = Place<Follow>(Record(CubeType::Follow));
    models(follow);
    // Theme 1 selects the second model, so the ordinary element swaps its looks while the follow
    // tile keeps the first one showing.
    ctrl->Theme = 1;
    e.ModelShowHide(true, false, false);
    follow.ModelShowHide(true, false, false);
    EXPECT_FALSE(e.goModel[0]->activeSelf());
    EXPECT_TRUE(e.goModel[1]->activeSelf());
    EXPECT_TRUE(follow.goModel[0]->activeSelf());
    e.ModelShowHide(false, true, false);
    EXPECT_FALSE(e.goModel[1]->activeSelf());
}

TEST_F(BaseElementTest, PopInGrowsOnceOverHalfASecond) {
    BaseElement& e = Place<BaseElement>(Record(CubeType::Jump));
    e.ResetElement();
    EXPECT_EQ(e.transform().localScale(), engine::Vec3(0.0f));
    e.StartAnimator();
    Frames(15);
    const float half = e.transform().localScale().x;
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(half, 1.0f);
    // Called halfway through the growth, it must not start over from zero; the frames after it
    // bring the scale to exactly 1.
    e.StartAnimator();  // once only
    Frames(20);
    EXPECT_EQ(e.transform().localScale(), engine::Vec3(1.0f));
    EXPECT_TRUE(e.isAnimatorOver);
    // A start pad and a portal are never shrunk.
    BaseElement& start = Place<BaseElement>(Record(CubeType::None));
    start.ResetElement();
    EXPECT_EQ(start.transform().localScale(), engine::Vec3(1.0f));
}

// The element stands at x 1. A landing at 1.5 is exactly 0.5 off and still judged 1, while 0.49 is
// 0.51 off and judged 2.
TEST_F(BaseElementTest, JudgementBandIncludesItsEdge) {
    BaseElement& e = Place<BaseElement>(Record(CubeType::Jump, {1, 0, 0}));
    e.perfectRange = 0.5f;
    EXPECT_EQ(e.IsPerfect(1.5f), 1);
    EXPECT_EQ(e.IsPerfect(0.49f), 2);
}

}  // namespace
}  // namespace test
