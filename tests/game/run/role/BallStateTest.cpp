// The role's states, contacts, sounds and poses, driven through its operations.

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/data/GameCacheData.h"
#include "game/run/elements/RunFixture.h"

namespace test {
namespace {

using State = BaseBall::BallState;

// Exercises the role's state machine and what hangs on it: jumps, the death fall, the list of
// touched tiles, sounds, hold poses and the reset. The tests force a state with ChangeStateTo,
// call one operation, and read back the state, the position or the controller's counters. The
// order of these calls matters: ResetBall clears flags and returns the role to Static, so flags
// and the starting state are set after it. Most steps call the handler directly, and the death
// fall also runs under real frames.
class BallStateTest : public RunTest {};

TEST_F(BallStateTest, EveryPlayableStateHasAHandlerAndTheRestNone) {
    // States 0 to 10 have a step handler and 11 to 15 have none. ChangeStateTo accepts them all,
    // so UpdateRole has to cope with an empty handler.
    for (int s = 0; s <= 15; ++s) {
        ball->ChangeStateTo(static_cast<State>(s));
        EXPECT_EQ(ball->CurrentState, static_cast<State>(s));
        EXPECT_EQ(static_cast<bool>(ball->currentUpdate), s <= 10) << s;
        ball->UpdateRole();  // a state without a handler steps as nothing
    }
}

TEST_F(BallStateTest, LandingOnlyEndsAFallingJump) {
    ball->ChangeStateTo(State::Move);
    ball->CallBeginJump({0, 0, 0}, {0, 0, 3}, {0, 0, 1}, 0.9f, BaseBall::JumpType::Super, true);
    ASSERT_EQ(ball->CurrentState, State::JumpUp);
    // While the role is still rising, a landing call changes nothing and the jump data stays. The
    // same call after the switch to JumpDown ends the jump, drops its data and rests the role 0.25
    // above the given height of 1.
    ball->CallEndJump(1, false);
    EXPECT_EQ(ball->CurrentState, State::JumpUp);
    EXPECT_NE(ball->GetJumpUtilInfo(), nullptr);
    // A second launch while in the air is ignored.
    ball->CallBeginJump({0, 0, 0}, {0, 0, 9}, {0, 0, 1}, 2, BaseBall::JumpType::Super, true);
    EXPECT_FLOAT_EQ(ball->GetJumpUtilInfo()->jumpDistance, 3.0f);

    ball->ChangeStateTo(State::JumpDown);
    ball->CallEndJump(1, false);
    EXPECT_EQ(ball->CurrentState, State::Land);
    EXPECT_EQ(ball->GetJumpUtilInfo(), nullptr);
    EXPECT_FLOAT_EQ(ball->transform().position().y, 1.25f);
}

TEST_F(BallStateTest, TheDeathFallStartsOnceAndDeafensTheRole) {
    Tile& tile = Place<Tile>(Record(CubeType::Jump));
    ball->ChangeStateTo(State::Move);
    ball->BeginDropDie();
    ASSERT_EQ(ball->CurrentState, State::DropDie);
    const float y = ball->transform().position().y;
    ball->BeginDropDie();
    EXPECT_EQ(ball->CurrentState, State::DropDie);
    ball->OnTileEnter(&tile);
    EXPECT_TRUE(ball->collideTileList.empty());
    // Thirty frames of 1/60 second make half a second, so the fall covers 3 units. One frame is
    // worth 0.1, so the tolerance of 0.05 would show a single step too many or too few.
    Frames(30);  // the carrier runs the handler: 6 units a second down
    EXPECT_NEAR(ball->transform().position().y, y - 3.0f, 0.05f);
}

TEST_F(BallStateTest, NothingMakesARoleFallOnceTheFinishIsTouched) {
    ball->ChangeStateTo(State::Move);
    ball->IsFinish(true);
    ball->BeginDropDie();
    EXPECT_EQ(ball->CurrentState, State::Move);
    // With no tile under it, a role in Move would normally lose an HP or start to fall. The finish
    // flag must stop both, so the state and the reduced counter are checked.
    ball->UpdateRole();  // no tile under it
    EXPECT_EQ(ball->CurrentState, State::Move);
    EXPECT_EQ(ctrl->reduced, 0);
}

TEST_F(BallStateTest, OffTheGroundCostsAnHpOrStartsTheDeathFall) {
    struct Case {
        bool moreHp, invincible, flat2D;
        int reduced;
        State after;
    };
    // A spare HP is spent and the role keeps moving; without one it falls. The last two cases have
    // no spare HP either, yet invincibility or 2D mode alone prevents the fall, and no HP is
    // taken.
    for (const Case& c : {Case{true, false, false, 1, State::Move}, Case{false, false, false, 0, State::DropDie},
                          Case{false, true, false, 0, State::Move}, Case{false, false, true, 0, State::Move}}) {
        ctrl->reduced = 0;
        ctrl->moreHp = c.moreHp;
        // Clears the previous case first: the second one ends in DropDie, and the reset also wipes
        // invincibility, so the flags must follow it.
        ball->ResetBall();
        ball->IsInvincible(c.invincible);
        ball->Is2D(c.flat2D);
        ball->ChangeStateTo(State::Move);
        ball->UpdateRole();
        EXPECT_EQ(ctrl->reduced, c.reduced) << c.moreHp << c.invincible << c.flat2D;
        EXPECT_EQ(ball->CurrentState, c.after) << c.moreHp << c.invincible << c.flat2D;
    }
}

TEST_F(BallStateTest, ContactListKeepsRepeatsUntilPruned) {
    Tile& tile = Place<Tile>(Record(CubeType::Jump, {0, 0, 5}));
    ball->OnTileEnter(&tile);
    ball->OnTileEnter(&tile);
    EXPECT_EQ(ball->collideTileList.size(), 2u);
    EXPECT_EQ(ball->CurrentTile.Get(), &tile);
    // The role is 0.2 from the tile's centre along z, inside the limit of 0.6, so both entries
    // stay.
    ball->SetPositionZ(5.2f);  // within the tile's length of 0.3 + 0.3
    ball->UpdateResetTileList();
    EXPECT_EQ(ball->collideTileList.size(), 2u);
    // At 1.5 to the side the limit of 1.4 is passed, and one pruning pass removes both entries.
    // CurrentTile is emptied, but LastTile still remembers the tile.
    ball->SetPositionX(1.5f);  // past its width of 1.4
    ball->UpdateResetTileList();
    EXPECT_TRUE(ball->collideTileList.empty());
    EXPECT_EQ(ball->CurrentTile.Get(), nullptr);
    EXPECT_EQ(ball->LastTile.Get(), &tile);
}

TEST_F(BallStateTest, DestroyedTilesDropOutOfTheContactList) {
    Tile& tile = Place<Tile>(Record(CubeType::Jump));
    ball->OnTileEnter(&tile);
    // The tile is destroyed at once, so the list holds an entry for a dead object when it is
    // pruned. Pruning must drop that entry without reading the tile's position.
    engine::DestroyImmediate(&tile.gameObject());
    ball->UpdateResetTileList();
    EXPECT_TRUE(ball->collideTileList.empty());
    EXPECT_EQ(ball->CurrentTile.Get(), nullptr);
}

TEST_F(BallStateTest, SoundsRotateOverTheSourcesAndKeepQuietWhenMuted) {
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    // Six clips are needed because the Die sound is expected to use the one at index 5.
    for (int i = 0; i < 6; ++i) {
        clips.push_back(engine::AudioClip::FromSamples("clip" + std::to_string(i), 8000, 1, std::vector<float>(80)));
    }
    ball->acs = clips;
    for (int i = 0; i < 3; ++i) {
        ball->ass.emplace_back(&engine::GameObject::Create("source").AddComponent<engine::AudioSource>());
    }
    ctrl->MuteAudio(true);
    ball->PlayAudio(BaseBall::AudioType::Jump);
    // A muted call must leave the rotation where it was and give the source no clip.
    EXPECT_EQ(ball->asIdx, 0);
    EXPECT_EQ(ball->ass[0]->clip(), nullptr);

    ctrl->MuteAudio(false);
    // Four sounds over three sources use sources 0, 1, 2 and then 0 again, which leaves the next
    // index at 1.
    for (auto t : {BaseBall::AudioType::Score0, BaseBall::AudioType::Score1, BaseBall::AudioType::Score2,
                   BaseBall::AudioType::Die}) {
        ball->PlayAudio(t);
    }
    EXPECT_EQ(ball->asIdx, 1);
    EXPECT_EQ(ball->ass[0]->clip(), clips[5]);  // the fourth sound reused the first source
    EXPECT_EQ(ball->ass[2]->clip(), clips[2]);
}

TEST_F(BallStateTest, LandingsAlternateTheHoldPoses) {
    engine::Animator& animator = AnimatorOn(ball->gameObject(), {"Idle", "Jump", "Hold", "End"});
    ball->_roleAnimator = &animator;
    ball->Hold();
    EXPECT_FLOAT_EQ(animator.GetFloat("Blend"), 0.0f);
    EXPECT_EQ(animator.GetCurrentStateInfo().name, "Hold");
    // The second landing flips the blend from 0 to 1, so two landings in a row show different
    // poses.
    ball->Hold();
    EXPECT_FLOAT_EQ(animator.GetFloat("Blend"), 1.0f);
}

TEST_F(BallStateTest, AResetTakesTheStoredSteeringAndForgetsTheTry) {
    auto& store = engine::GameObject::Create("GameCacheData").AddComponent<GameCacheData>();
    // The store has to exist and hold the value before ResetBall runs, because the reset is what
    // copies the steering speed into the role.
    store.SlideSpeedData.Set(7.5f);
    Tile& tile = Place<Tile>(Record(CubeType::Jump));
    ball->OnTileEnter(&tile);
    ball->IsInvincible(true);
    ball->IsFinish(true);
    // The flags, the touched tile and this offset give the reset something to undo in each field
    // checked below.
    ball->SetLocalPosition({1, 2, 3});
    ball->ResetBall();
    EXPECT_FLOAT_EQ(ball->SlideSpeed, 7.5f);
    EXPECT_EQ(ball->CurrentState, State::Static);
    EXPECT_EQ(ball->transform().localPosition(), engine::Vec3(0.0f));
    EXPECT_EQ(ball->LastTile.Get(), nullptr);
    EXPECT_TRUE(ball->collideTileList.empty());
    EXPECT_FALSE(ball->IsInvincible());
    EXPECT_FALSE(ball->IsFinish());
}

}  // namespace
}  // namespace test
