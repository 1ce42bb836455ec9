// The prize wheel: the draw with and without a song on offer, the end angle, a spin that pays
// before it moves and settles on the drawn sector, the song win through the pop-up, and the guard
// that lets one reward end the settlement's step.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "engine/core/Math.h"
#include "game/meta/rewards/LuckyTurntable.h"
#include "game/meta/rewards/RewardFixture.h"

using namespace test;

namespace {

// Builds a wheel by hand under the waiting settlement and drives it as the game does: Show lays
// out the faces, PlayVideoRewardsTurntable draws a sector into turntableIndex and pays, and frames
// then turn the node until CurState is None again. The six labels stand for sectors 0 to 5. The
// three song nodes and three coin nodes belong to the even sectors, where one or the other shows.
// The base fixture seeds the random numbers before each test, so the draws repeat from run to run.
class Wheel : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        wheel = &Widget<LuckyTurntable>("wheel");
        wheel->node = &Node("node", *wheel);
        for (int i = 0; i < 6; ++i) wheel->allText.push_back(&Label("text", *wheel));
        for (int i = 0; i < 3; ++i) {
            wheel->allMusicImage.push_back(&Node("song", *wheel).gameObject());
            wheel->goldMusic.push_back(&Node("coin", *wheel).gameObject());
        }
        wheel->goGetImage = &Node("goGetImage", *wheel).gameObject();
    }
    float WheelAngle() const { return wheel->node->transform().localEulerAngles().z; }
    // Frames until the wheel stops, in seconds.
    double SpinToStop() {
        // The 30 second limit ends the loop for a wheel that never stops, so the test fails on a
        // later check instead of hanging. The result counts whole frames of 0.02.
        double t = 0;
        while (wheel->CurState() != LuckyTurntable::State::None && t < 30) {
            Frame(0.02);
            t += 0.02;
        }
        return t;
    }
    LuckyTurntable* wheel = nullptr;
};

}  // namespace

TEST_F(Wheel, WithoutASongOnlyCoinSectorsComeUpAtFiftyThirtyFifteen) {
    // The song must be marked as won before Show, because Show decides there whether the even
    // sectors carry a song or coins.
    NoSongOnOffer();
    wheel->Show(*settlement);
    EXPECT_EQ(wheel->allText[2]->text(), "2000");
    EXPECT_FALSE(wheel->allMusicImage[0]->activeSelf());
    EXPECT_TRUE(wheel->goldMusic[0]->activeSelf());
    std::map<int, int> coins;
    constexpr int kDraws = 9500;
    for (int i = 0; i < kDraws; ++i) {
        const int value = wheel->ProbabilityData();
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 3);
        // Tallied by the coins on the sector, not by the drawn value, so the check covers
        // SectorFor and goldData together with the draw.
        ++coins[wheel->goldData[static_cast<size_t>(wheel->SectorFor(value))]];
    }
    // Checked before the lookups below, since operator[] would add a missing amount to the map.
    // The weights 50, 30 and 15 add up to 95 once the song's 5 is left out, so 9500 draws should
    // give about 5000, 3000 and 1500. The tolerance is 190 draws either way.
    EXPECT_EQ(coins.size(), 3u);
    EXPECT_NEAR(coins[1200] / double(kDraws), 50 / 95.0, 0.02);
    EXPECT_NEAR(coins[1500] / double(kDraws), 30 / 95.0, 0.02);
    EXPECT_NEAR(coins[2000] / double(kDraws), 15 / 95.0, 0.02);
}

TEST_F(Wheel, WithASongTheFourthValueLandsOnASongSector) {
    wheel->Show(*settlement);
    EXPECT_TRUE(wheel->allMusicImage[1]->activeSelf());
    EXPECT_FALSE(wheel->goldMusic[1]->activeSelf());
    std::set<int> songSectors;
    int fours = 0;
    for (int i = 0; i < 4000; ++i) {
        const int value = wheel->ProbabilityData();
        if (value == 4) {
            ++fours;
            songSectors.insert(wheel->SectorFor(4));
        } else {
            EXPECT_EQ(wheel->SectorFor(value) % 2, 1) << "coins only on the odd sectors with a song";
        }
    }
    // About 200 of the 4000 draws should be the song, give or take 60. That is also enough draws
    // for all three even sectors to turn up in the set below.
    EXPECT_NEAR(fours / 4000.0, 0.05, 0.015);
    EXPECT_EQ(songSectors, (std::set<int>{0, 2, 4}));
}

TEST_F(Wheel, TheEndAngleIsTwoTurnsPastTheAbsoluteAngle) {
    // Whole turns are dropped from the absolute angle, two turns are added and the sum is negated:
    // 420 leaves 60, and 60 + 720 gives -780. The sign of the input is lost, so -60 ends at the
    // same place.
    for (const auto& [given, end] : {std::pair{420.0f, -780.0f}, std::pair{-60.0f, -780.0f}, std::pair{0.0f, -720.0f},
                                     std::pair{300.0f, -1020.0f}}) {
        wheel->EndAngle(given);
        EXPECT_FLOAT_EQ(wheel->EndAngle(), end) << given;
    }
}

TEST_F(Wheel, PaysBeforeItMovesSettlesOnTheSectorAndFliesTheCoinsAfterHalfASecond) {
    NoSongOnOffer();
    wheel->Show(*settlement);
    const int before = Store().PlayerGold();
    wheel->PlayVideoRewardsTurntable();
    // Read with no frame in between, so the sector, the coins and the isRewards flag must all be
    // set within the call itself. The spin afterwards only shows a result that is already paid.
    const int sector = wheel->turntableIndex;
    EXPECT_EQ(Store().PlayerGold(), before + wheel->goldData[static_cast<size_t>(sector)]);
    EXPECT_TRUE(settlement->isRewards);
    const double took = SpinToStop();
    EXPECT_GT(took, 2.0) << "at least two seconds and the easing";
    // Within a degree of the sector's rest angle, measured around the circle.
    const float target = std::fmod(360.0f - 60.0f * static_cast<float>(sector), 360.0f);
    // The remainder is the shortest way round: 359.5 against a target of 0 is half a degree off,
    // where a plain difference would say 359.5.
    const float off = std::fabs(std::remainder(WheelAngle() - target, 360.0f));
    EXPECT_LE(off, 1.0f) << sector;
    EXPECT_TRUE(wheel->goGetImage->activeSelf());
    // The two runs bracket the half second after the stop: at 0.4 the step must still be open, at
    // 0.6 it must have ended.
    RunFor(0.4);
    EXPECT_EQ(run->nextLevels, 0);
    RunFor(0.2);
    EXPECT_EQ(run->nextLevels, 1);
}

TEST_F(Wheel, ASongSectorUnlocksTheSongAtOnceAndPresentsItAfterTheStop) {
    wheel->Show(*settlement);
    // A seed whose first draw is the song.
    for (std::uint64_t seed = 1; seed < 500; ++seed) {
        engine::Random::Seed(seed);
        const int value = wheel->ProbabilityData();
        if (value != 4) continue;
        // Trying the seed used up its first draw, so it is set again and the spin repeats that
        // draw.
        engine::Random::Seed(seed);
        break;
    }
    const int before = Store().PlayerGold();
    wheel->PlayVideoRewardsTurntable();
    // With a song on offer coins lie only on odd sectors, so an even index proves that the song
    // was drawn. It also stops the test if the loop found no fitting seed.
    ASSERT_EQ(wheel->turntableIndex % 2, 0);
    EXPECT_TRUE(SongWon());
    EXPECT_EQ(Store().PlayerGold(), before) << "a song, no coins";
    SpinToStop();
    EXPECT_FALSE(PopShown());
    RunFor(0.52);
    ASSERT_TRUE(PopShown());
    EXPECT_EQ(Pop()->type, 2);
    Pop()->GetButtonClick();
    RunFor(0.1);
    EXPECT_EQ(run->nextLevels, 1);
}

TEST_F(Wheel, AVideoThatPaysAfterTheDeclineSpinsNothing) {
    NoSongOnOffer();
    wheel->Show(*settlement);
    settlement->NoThanksButtonClick();
    // Read after the decline, which may pay a claim of its own; only what the late video adds
    // matters here.
    const int afterDecline = Store().PlayerGold();
    wheel->PlayVideoRewardsTurntable();
    EXPECT_EQ(wheel->CurState(), LuckyTurntable::State::None);
    EXPECT_EQ(Store().PlayerGold(), afterDecline);
}

TEST_F(Wheel, AfterASpinASecondVideoAndTheDeclinePayNothingAndTheStepEndsOnce) {
    NoSongOnOffer();
    wheel->Show(*settlement);
    wheel->PlayVideoRewardsTurntable();
    const int afterSpin = Store().PlayerGold();
    // The second video answers while the wheel is still turning. Both it and the decline must meet
    // the isRewards flag set by the first, so the balance stays where the first payment left it.
    wheel->PlayVideoRewardsTurntable();
    wheel->PlayAdButtonClick();
    settlement->NoThanksButtonClick();
    EXPECT_EQ(Store().PlayerGold(), afterSpin);
    SpinToStop();
    // Longer than the half second wait, so a second hand-over from one of the refused calls would
    // have been counted by now.
    RunFor(0.7);
    EXPECT_EQ(run->nextLevels, 1);
}
