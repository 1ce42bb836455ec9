// A hold tile laid out from its record, its points repeating the landing's judgement, and the
// cursor that follows the rolling role to the hold's end.

#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "game/run/elements/HoldPointItem.h"
#include "game/run/elements/RunFixture.h"

namespace test {
namespace {

class HoldTest : public RunTest {
protected:
    // A hold of length 4 at z 10 with points at z 11, 12 and 13 and its end pad.
    Tile& Hold(float x = 0) {
        auto& object = engine::GameObject::Create("Hold");
        object.transform().SetPosition({x, 0, 10});
        object.AddComponent<engine::BoxCollider>().size = {2.2f, 1, 1};
        Tile& hold = object.AddComponent<Tile>();
        const auto node = [](engine::Transform& parent, const char* name) -> engine::Transform& {
            return engine::GameObject::Create(name, &parent).transform();
        };
        for (const char* model : {"Hold1", "Hold2"}) {
            engine::Transform& dummy = node(node(node(object.transform(), model), "Hold"), "Dummy002");
            node(dummy, "Start");
            node(dummy, "End");
        }
        // The cursor hangs from a node turned so that its local y runs along the track.
        engine::Transform& cursorParent = node(object.transform(), "Cursor");
        cursorParent.SetLocalEulerAngles({90, 0, 0});
        hold.follow = {&node(cursorParent, "Follow0").gameObject(), &node(cursorParent, "Follow1").gameObject()};
        engine::Transform& end = node(object.transform(), "EndPoint");
        end.SetLocalPosition({0, 0, 4});
        hold.endTran = {&end.gameObject()};
        hold.goMoveModel = {&engine::GameObject::Create("Moving", &object.transform())};

        auto& padObject = engine::GameObject::Create("HoldEnd", &object.transform());
        padObject.AddComponent<engine::BoxCollider>();
        hold.holdEndJump = &padObject.AddComponent<Jump>();
        hold.goHoldPoint = engine::Template("HoldPoint", [](engine::Transform* parent) -> engine::GameObject& {
            auto& point = engine::GameObject::Create("HoldPoint", parent);
            point.AddComponent<engine::BoxCollider>();
            auto& item = point.AddComponent<HoldPointItem>();
            item.goPoints = {&engine::GameObject::Create("Dot", &point.transform())};
            return point;
        });

        ElementData r = Record(CubeType::Hold, {x, 0, 10});
        r.se = {0, -4};
        r.holdPointList = {11, 12, 13};
        r.jumpDistance = 6;
        r.musicTime = 1.5f;
        r.holdMusicTime = 2.5f;
        hold.PreInitialize(r);
        hold.Initialize();
        hold.holdEndJump->Initialize();
        hold.EndAnimator();
        return hold;
    }
};

TEST_F(HoldTest, TheRecordLaysOutTheBoxThePointsAndTheEndPad) {
    Tile& hold = Hold(0.5f);
    EXPECT_FLOAT_EQ(hold.box->center.z, 2.0f);
    EXPECT_FLOAT_EQ(hold.box->size.z, 5.0f);
    EXPECT_FLOAT_EQ(hold.TileHeight(), 5.3f);
    ASSERT_EQ(hold.holdPointItems.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(hold.holdPointItems[i]->transform().position(), engine::Vec3(0.5f, 0, 11.0f + i));
        EXPECT_EQ(hold.holdPointItems[i]->hold.Get(), &hold);
    }
    engine::Transform* end1 = hold.transform().Find("Hold1/Hold/Dummy002/End");
    EXPECT_FLOAT_EQ(end1->localPosition().y, -4.0f);
    EXPECT_EQ(hold.transform().Find("Hold2/Hold/Dummy002/End")->localPosition(), end1->localPosition());
    Jump& pad = *hold.holdEndJump;
    EXPECT_EQ(pad.transform().position(), end1->position());
    EXPECT_FLOAT_EQ(pad.JumpDistance, 6.0f);
    EXPECT_FLOAT_EQ(pad.jumpHeightMax, 2.0f);
    // A revive on the end pad resumes the song where the hold ends, not where the level starts.
    EXPECT_FLOAT_EQ(pad.musicTime, 2.5f);
}

TEST_F(HoldTest, PointsRepeatTheLandingsJudgement) {
    struct Case {
        float roleX;
        int score, combo;
    };
    // Great: 1 for the landing and 1 for each point. Perfect: 1 + 2 + 3 + 4.
    for (const Case& c : {Case{1.0f, 4, 0}, Case{0.0f, 10, 4}}) {
        ctrl->currentGameData.Score = 0;
        ctrl->doubleHitNumber = 0;
        Tile& hold = Hold();
        ball->SetPositionX(c.roleX);
        hold.TriggerEnter(ball);
        for (const auto& point : hold.holdPointItems) {
            point->TriggerEnter(ball);
            EXPECT_FALSE(point->GetCollider());
            EXPECT_FALSE(point->goPoints[0]->activeSelf());
        }
        EXPECT_EQ(Score(), c.score) << c.roleX;
        EXPECT_EQ(Combo(), c.combo) << c.roleX;
        hold.ResetElement();
        for (const auto& point : hold.holdPointItems) {
            EXPECT_TRUE(point->GetCollider());
            EXPECT_TRUE(point->goPoints[0]->activeSelf());
        }
    }
}

TEST_F(HoldTest, OnceItsEndPadIsLeftTheHoldIsNotJudgedAgain) {
    Tile& hold = Hold();
    ball->SetPositionX(0);
    hold.TriggerEnter(ball);
    hold.holdEndJump->TriggerEnter(ball);
    const int score = Score(), combo = Combo();
    // Off sideways towards the next pad, the role passes back through the hold's far edge.
    ball->SetPositionX(1.0f);
    hold.TriggerEnter(ball);
    EXPECT_EQ(Score(), score);
    EXPECT_EQ(Combo(), combo);
    EXPECT_EQ(ball->LastTile.Get(), static_cast<Tile*>(hold.holdEndJump.Get()));
    // A new lap lands on it afresh.
    hold.ResetElement();
    hold.TriggerEnter(ball);
    EXPECT_EQ(ball->LastTile.Get(), &hold);
}

TEST_F(HoldTest, TheCursorFollowsTheRoleToTheHoldsEnd) {
    Tile& hold = Hold();
    hold.TriggerEnter(ball);
    EXPECT_TRUE(hold.goMoveModel[0]->activeSelf());
    ball->SetPositionZ(12);
    Frames(1);
    EXPECT_NEAR(hold.follow[0]->transform().position().z, 12.0f, 1e-4f);
    EXPECT_EQ(hold.follow[1]->transform().localPosition(), hold.follow[0]->transform().localPosition());
    EXPECT_NEAR(hold.goMoveModel[0]->transform().position().z, 12.0f, 1e-4f);
    ball->SetPositionZ(15);
    Frames(2);
    EXPECT_FALSE(hold.isUpdatePos);
    EXPECT_NEAR(hold.follow[0]->transform().position().z, 14.0f, 1e-4f);
    EXPECT_NEAR(hold.goMoveModel[0]->transform().position().z, 14.0f, 1e-4f);

    hold.ResetElement();
    EXPECT_EQ(hold.follow[0]->transform().position(), hold.transform().position());
    EXPECT_FALSE(hold.goMoveModel[0]->activeSelf());
    // A revive on the hold sends the cursor back to its start and lets it follow again.
    hold.Revive();
    EXPECT_TRUE(hold.isUpdatePos);
    EXPECT_NEAR(hold.follow[1]->transform().position().z, 10.0f, 1e-4f);
}

}  // namespace
}  // namespace test
