// Pick-ups, the finish, drop zones and switch zones.

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/run/elements/DropDie.h"
#include "game/run/elements/Finish.h"
#include "game/run/elements/Pickable.h"
#include "game/run/elements/RunFixture.h"
#include "game/run/elements/Trans.h"
#include "game/run/railway/Railway.h"

namespace test {
namespace {

using State = BaseBall::BallState;

// Drives pick-ups, the finish line, drop zones and switch zones by calling TriggerEnter directly
// with the role, so no physical overlap is needed. The two builders wire up the child objects an
// element needs, and the tests then read the outcome from the element, the role and the watched
// controller's counters. Controller settings such as endless mode, mute and the railway are put in
// place before the contact that depends on them.
class PickupsTest : public RunTest {
protected:
    // Place has already initialised the element without its effect, so Initialize and EndAnimator
    // run again once the effect is attached. The effect rests one unit above the pick-up, which is
    // the local position it must return to.
    Pickable& Pick(engine::Vec3 pos) {
        Pickable& pick = Place<Pickable>(Record(CubeType::Pickable, pos), {0.5f, 1.5f, 0.25f});
        auto& effect = engine::GameObject::Create("Effect", &pick.transform());
        effect.transform().SetLocalPosition({0, 1, 0});
        pick.goModelEffect = {&effect};
        pick.Initialize();
        pick.EndAnimator();
        return pick;
    }

    // Built by hand instead of through Place, because the pad has to be attached before the finish
    // is prepared. The distance and height passed in are the pad's own values, the ones it must
    // get back when endless mode ends. The record's second time reaches the pad through the
    // finish: the pad's musicTime is later expected to be 11.0.
    Finish& FinishLine(float padDistance, float padHeight) {
        auto& object = engine::GameObject::Create("Finish");
        object.transform().SetPosition({0, 0, 120});
        object.AddComponent<engine::BoxCollider>();
        Finish& finish = object.AddComponent<Finish>();
        auto& padObject = engine::GameObject::Create("FinishPad", &object.transform());
        padObject.AddComponent<engine::BoxCollider>();
        Jump& pad = padObject.AddComponent<Jump>();
        pad.JumpDistance = padDistance;
        pad.jumpHeightMax = padHeight;
        finish.jumpFinish = &pad;
        ElementData r = Record(CubeType::Finish, {0, 0, 120});
        r.musicTime = 10.9f;      // the first touch of the finish line
        r.holdMusicTime = 11.0f;  // the first touch of its pad
        finish.PreInitialize(r);
        finish.Initialize();
        pad.Initialize();
        return finish;
    }
};

TEST_F(PickupsTest, APickUpIsAlwaysPerfectAndOneCoin) {
    // Even 2.25 units off centre counts as Perfect. Combo and coins carry over from one pick-up to
    // the next, so each pass compares with the values taken just before its contact.
    for (float x : {0.0f, 2.0f, -2.25f}) {
        Pickable& pick = Pick({0, 0, 5});
        ball->SetPositionX(x);
        const int combo = Combo();
        const int coins = ctrl->currentGameData.Coin;
        pick.TriggerEnter(ball);
        EXPECT_EQ(Combo(), combo + 1) << x;
        EXPECT_EQ(ctrl->currentGameData.Coin, coins + 1) << x;
        EXPECT_FALSE(pick.GetCollider());
    }
}

TEST_F(PickupsTest, ItsEffectRidesWithTheRailwayThenReturns) {
    auto& railwayObject = engine::GameObject::Create("Track");
    ctrl->railway = &railwayObject.AddComponent<Railway>();
    Pickable& pick = Pick({0.5f, 0, 5});
    pick.TriggerEnter(ball);
    // The effect takes its z from the railway and keeps its own x and height: a railway at z 20
    // puts it at (0.5, 1, 20). At 35.5, which is 30.5 beyond the pick-up, the ride is over and the
    // effect is back at its local rest position.
    railwayObject.transform().SetPosition({0, 0, 20});
    Frames(1);
    EXPECT_EQ(pick.goModelEffect[0]->transform().position(), engine::Vec3(0.5f, 1, 20));
    railwayObject.transform().SetPosition({0, 0, 35.5f});
    Frames(1);
    EXPECT_FALSE(pick.isMove);
    EXPECT_EQ(pick.goModelEffect[0]->transform().localPosition(), engine::Vec3(0, 1, 0));
}

TEST_F(PickupsTest, InEndlessModeTheFinishLetsTheFirstTwoLapsThrough) {
    ctrl->IfiniteMode(true);
    // Each lap gets a new finish line because a contact uses up the collider. The finished counter
    // is not cleared between laps, so it stays 0 through laps 0 and 1 and becomes 1 on lap 2.
    for (int lap = 0; lap <= 2; ++lap) {
        Finish& finish = FinishLine(30, 2);
        ctrl->currentGameData.IfiniteCount = lap;
        finish.TriggerEnter(ball);
        EXPECT_FALSE(finish.GetCollider());
        EXPECT_EQ(ctrl->finished, lap == 2 ? 1 : 0) << lap;
        EXPECT_EQ(ball->IsFinish(), lap == 2) << lap;
    }
}

TEST_F(PickupsTest, EndlessModeLengthensThePadAndGivesItsOwnValuesBack) {
    Finish& finish = FinishLine(30, 1.5f);
    Jump& pad = *finish.jumpFinish;
    EXPECT_FLOAT_EQ(pad.musicTime, 11.0f);  // a revive on the pad resumes in step
    finish.IfiniteMode(true);
    EXPECT_FLOAT_EQ(pad.JumpDistance, 5.0f);
    EXPECT_FLOAT_EQ(pad.jumpHeightMax, 2.0f);
    finish.IfiniteMode(false);
    EXPECT_FLOAT_EQ(pad.JumpDistance, 30.0f);
    EXPECT_FLOAT_EQ(pad.jumpHeightMax, 1.5f);
    // A reset during the first laps keeps the endless launch.
    ctrl->IfiniteMode(true);
    finish.IfiniteMode(true);
    finish.ResetElement();
    EXPECT_FLOAT_EQ(pad.JumpDistance, 5.0f);
    // Here the test changes the controller's mode and leaves the finish's own switch alone, so it
    // is ResetElement that must look up the mode and restore the distance of 30.
    ctrl->IfiniteMode(false);
    finish.ResetElement();
    EXPECT_FLOAT_EQ(pad.JumpDistance, 30.0f);
}

TEST_F(PickupsTest, TheFinishSoundsKeepQuietWithTheSoundOff) {
    // One second of silence (8000 samples at 8000 Hz). No frame runs between the contact and the
    // check, so the clip cannot have ended by then.
    auto clip = engine::AudioClip::FromSamples("finish", 8000, 1, std::vector<float>(8000));
    for (bool mute : {true, false}) {
        Finish& finish = FinishLine(30, 2);
        auto& source = engine::GameObject::Create("FinishSound").AddComponent<engine::AudioSource>();
        source.SetClip(clip);
        finish.allAudioSourceOne = {&source};
        ctrl->MuteAudio(mute);
        finish.TriggerEnter(ball);
        EXPECT_EQ(source.isPlaying(), !mute) << mute;
    }
}

TEST_F(PickupsTest, ADropZoneStartsTheDeathFallWhateverTheRoleHas) {
    for (bool invincible : {false, true}) {
        ctrl->moreHp = true;
        ball->ResetBall();
        ball->ChangeStateTo(State::Move);
        // Set after ResetBall, which clears the flag. Neither invincibility nor a spare HP holds
        // off this fall.
        ball->IsInvincible(invincible);
        Place<DropDie>(Record(CubeType::None)).TriggerEnter(ball);
        EXPECT_EQ(ball->CurrentState, State::DropDie) << invincible;
    }
    // Past the finish it no longer can.
    ball->ResetBall();
    ball->ChangeStateTo(State::Move);
    ball->IsFinish(true);
    Place<DropDie>(Record(CubeType::None)).TriggerEnter(ball);
    EXPECT_EQ(ball->CurrentState, State::Move);
}

TEST_F(PickupsTest, ASwitchZoneTellsTheRunController) {
    Place<Trans>(Record(CubeType::None)).TriggerEnter(ball);
    EXPECT_EQ(ctrl->switched, 1);
}

}  // namespace
}  // namespace test
