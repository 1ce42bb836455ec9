// The pop-up scheduler over the player state, with the panels' side of its rules stood in: which
// entries a visit opens, and how the push slot's stored orders are taken, refilled and rebuilt.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "game/StoreFixture.h"
#include "game/meta/rewards/AutoUIPanelController.h"

namespace {

using test::StoreTest;

class Scheduler : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        engine::Random::Seed(11);
        auto& calls = Auto().calls;
        calls.openPanel = [this](AllAutoUIPanel entry) { opened.push_back(Name(entry)); };
        calls.openOffer = [this](const std::string& entry, bool cold) {
            opened.push_back(entry + (cold ? " cold" : " home"));
        };
        calls.autoTrue = [this](int type, bool cold) {
            asked.emplace_back(type, cold);
            return type == 1 ? coinsAllowed : type == 2 ? songAllowed : roleAllowed;
        };
        calls.resetLuckyDay = [this] { ++luckyResets; };
        calls.buildingGuide = [this] { ++hooks; };
        Store().GuideInternalStart.Set(1);
    }

    static AutoUIPanelController& Auto() { return AutoUIPanelController::Instance(); }
    static std::string Name(AllAutoUIPanel entry) {
        switch (entry) {
            case AllAutoUIPanel::LoginUIPanel: return "login";
            case AllAutoUIPanel::DailyRewardUIPanel: return "cards";
            case AllAutoUIPanel::RateUIPanel: return "rate";
            case AllAutoUIPanel::RoleOnTrialUIPanel: return "trial";
            default: return "other";
        }
    }
    void Configure(std::vector<AllAutoUIPanel> entries) {
        Store().atuoUIPanel.clear();
        for (AllAutoUIPanel entry : entries) Store().atuoUIPanel.push_back({entry});
    }
    // Songs with three best stars, which the lucky and challenge tests count.
    void ThreeStarSongs(int songs) {
        const char* paths[] = {"tutorial", "A", "B", "C", "D"};
        for (int i = 0; i < songs; ++i) Store().SetMusicStarCrownCount(paths[i], 3);
    }
    // The push slot of a home visit, or of the cold start.
    void Push(bool cold) {
        Store().SetIsColdStart(cold);
        Auto().AutoPush();
    }
    std::string Home() const { return Auto().HomePushAutoOrder.Get(); }

    std::vector<std::string> opened;
    std::vector<std::pair<int, bool>> asked;
    bool coinsAllowed = false, songAllowed = false, roleAllowed = false;
    int luckyResets = 0;
    int hooks = 0;
};

TEST_F(Scheduler, QueuesNothingBeforeTheFirstFinishedLevelOrDuringAChallenge) {
    Configure({AllAutoUIPanel::LoginUIPanel, AllAutoUIPanel::RateUIPanel});
    Store().PlayLevelNumber.Set(3);
    Store().GuideInternalStart.Set(0);
    Auto().Init();
    Store().GuideInternalStart.Set(1);
    Store().ChallengeLevelPattern.Set(1);
    Auto().Init();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(hooks, 0);
}

TEST_F(Scheduler, OpensTwoEntriesAVisitAndThenCallsTheHook) {
    Configure({AllAutoUIPanel::RoleOnTrialUIPanel, AllAutoUIPanel::LoginUIPanel, AllAutoUIPanel::PlayDiceUIPanel,
               AllAutoUIPanel::RateUIPanel, AllAutoUIPanel::LuckyBonus});
    Store().PlayLevelNumber.Set(3);
    Auto().Init();
    EXPECT_EQ(opened, (std::vector<std::string>{"login"})) << "no song has a best score, so no trial";
    Auto().NextAutoUIPanel();
    EXPECT_EQ(opened, (std::vector<std::string>{"login", "rate"}));
    EXPECT_EQ(hooks, 0);
    Auto().NextAutoUIPanel();
    EXPECT_EQ(hooks, 1);

    // A claimed login week and a prompt that opened leave an empty queue: the hook at once.
    Store().AutoLoginUIPanelTimer.Set("2027_1_5");
    Store().RateUsNumber.Set(1);
    Auto().Init();
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(hooks, 2);
    // The next day the login week is due again.
    engine::Clock::SetVirtual(kStart.AddDays(1));
    Auto().Init();
    EXPECT_EQ(opened.back(), "login");

    // The trial offer comes once exactly one song has a best score, and only while never offered.
    opened.clear();
    Store().SetMaxScore("tutorial", 120);
    Auto().Init();
    Auto().NextAutoUIPanel();
    EXPECT_EQ(opened, (std::vector<std::string>{"trial", "login"}));
    Store().SetMaxScore("A", 80);
    opened.clear();
    Auto().Init();
    EXPECT_EQ(opened, (std::vector<std::string>{"login"}));
}

TEST_F(Scheduler, TheCardFlipComesAtTheFifthLevelAndEveryThirdAfterItOnce) {
    Configure({AllAutoUIPanel::DailyRewardUIPanel});
    Store().RateUsNumber.Set(1);
    const std::pair<int, bool> cases[] = {{4, false}, {5, true},  {6, false}, {7, false},
                                          {8, true},  {11, true}, {14, true}, {15, false}};
    for (const auto& [levels, due] : cases) {
        opened.clear();
        Store().PlayLevelNumber.Set(levels);
        Auto().Init();
        EXPECT_EQ(!opened.empty(), due) << levels;
    }
    // The panel stores the count it opened at; the same count does not open it again.
    Store().PlayLevelNumber.Set(8);
    Store().SetDailyRewardSumNumber(8);
    opened.clear();
    Auto().Init();
    EXPECT_TRUE(opened.empty());
}

TEST_F(Scheduler, AStoredOrderOfOneEntryIsRefilledWithoutItThenOpens) {
    struct Case {
        bool song, role;
        const char* stored;
        const char* refilled;
    };
    // The rules here give "4" and "5": the taken entry is left out, a single one is stored as it is.
    const Case cases[] = {{true, true, "4", "5"}, {true, false, "4", "-1"}, {true, true, "5", "4"}};
    for (const Case& c : cases) {
        songAllowed = c.song;
        roleAllowed = c.role;
        opened.clear();
        Auto().HomePushAutoOrder.Set(c.stored);
        Push(false);
        EXPECT_EQ(Home(), c.refilled) << c.stored;
        EXPECT_EQ(opened, (std::vector<std::string>{std::string(c.stored) + " home"})) << c.stored;
    }
}

TEST_F(Scheduler, ABuiltOrderOfTwoIsStoredReversedAndTheLuckySpinLeadsUntilFirstSeen) {
    songAllowed = roleAllowed = true;
    Push(false);
    // Rules "4_5" come back "5_4": the "5" opens and "4" is kept.
    EXPECT_EQ(opened, (std::vector<std::string>{"5 home"}));
    EXPECT_EQ(Home(), "4");

    // Once the spin qualified and while it was never opened, every built order starts with "1":
    // the rules' "1_4" would come back "4_1".
    roleAllowed = false;
    Auto().LuckyDrawStartShow.Set(1);
    Auto().HomePushAutoOrder.Set("-1");
    opened.clear();
    ThreeStarSongs(2);
    Push(false);
    EXPECT_EQ(opened, (std::vector<std::string>{"1 home"}));
    EXPECT_EQ(Home(), "4");
}

TEST_F(Scheduler, TheFirstQualifyingLuckySpinJumpsAheadOfTheStoredOrder) {
    songAllowed = roleAllowed = true;
    ThreeStarSongs(2);
    Auto().PushAutoOrder.Set("4_5");
    Push(true);
    EXPECT_EQ(opened, (std::vector<std::string>{"1 cold"}));
    EXPECT_EQ(Auto().PushAutoOrder.Get(), "4_5") << "the rest is left as it was";
    EXPECT_EQ(Auto().LuckyDrawStartShow.Get(), 1);
    EXPECT_GT(luckyResets, 0);
    // Only once: the next slot takes the stored head.
    opened.clear();
    Push(true);
    EXPECT_EQ(opened, (std::vector<std::string>{"4 cold"}));
    EXPECT_EQ(Auto().PushAutoOrder.Get(), "5");
}

TEST_F(Scheduler, AFailedHeadRebuildsTheOrderAndOpensItsHeadUntested) {
    songAllowed = roleAllowed = true;
    Auto().HomePushAutoOrder.Set("x_4");
    Push(false);
    EXPECT_EQ(opened, (std::vector<std::string>{"5 home"}));
    EXPECT_EQ(Home(), "4");

    // Nothing the rules allow: "-1" is stored, nothing opens and the chain ends without the hook.
    songAllowed = roleAllowed = false;
    Configure({AllAutoUIPanel::Push, AllAutoUIPanel::RateUIPanel});
    Store().PlayLevelNumber.Set(3);
    Auto().HomePushAutoOrder.Set("3_4");
    Auto().SetLevelNumber(2);
    opened.clear();
    Auto().Init();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(Home(), "-1");
    EXPECT_EQ(hooks, 0);
}

TEST_F(Scheduler, EntriesAreTestedAgainstTheHomeCapsAlsoOnTheColdStart) {
    songAllowed = true;
    Auto().PushAutoOrder.Set("4_5");
    Push(true);
    EXPECT_EQ(opened, (std::vector<std::string>{"4 cold"}));
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), (std::pair<int, bool>{2, false}));
    // The cold-start rules ask with the cold flag.
    asked.clear();
    Auto().RuleColdStart();
    EXPECT_EQ(asked, (std::vector<std::pair<int, bool>>{{2, true}, {3, true}}));
}

TEST_F(Scheduler, ThePushEntryWaitsForTwoLevelsOnceTheColdStartIsOver) {
    Configure({AllAutoUIPanel::Push});
    songAllowed = true;
    Auto().SetLevelNumber(1);
    Auto().Init();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(hooks, 1) << "an empty queue";
    Auto().SetLevelNumber(2);
    Auto().Init();
    EXPECT_EQ(opened, (std::vector<std::string>{"4 home"}));

    // With two songs of three stars it comes at once while the lucky spin was never opened.
    ThreeStarSongs(2);
    Auto().SetLevelNumber(0);
    opened.clear();
    Auto().Init();
    EXPECT_EQ(opened.size(), 1u);
    Store().GoLuckyDrawStartUIShow.Set(1);
    opened.clear();
    Auto().Init();
    EXPECT_TRUE(opened.empty());
}

TEST_F(Scheduler, TheLuckyTestReadsOnlyTheDateOfTheSpinsStamp) {
    ThreeStarSongs(1);
    EXPECT_FALSE(Auto().HomeGetLuckyDrawAuto()) << "fewer than two songs of three stars";
    EXPECT_FALSE(Auto().GetLuckyDrawAuto());
    ThreeStarSongs(2);
    EXPECT_TRUE(Auto().HomeGetLuckyDrawAuto()) << "never opened";
    Store().SetGoLuckyDrawNumber(0);
    // The spin stamps the time of day too; today's stamp with no spins left fails.
    Store().SetGoLuckyDrawTime("2027_1_5_8_30_0");
    EXPECT_FALSE(Auto().HomeGetLuckyDrawAuto());
    Store().SetGoLuckyDrawNumber(2);
    EXPECT_TRUE(Auto().HomeGetLuckyDrawAuto());
    Store().SetGoLuckyDrawNumber(0);
    Store().SetGoLuckyDrawTime("2027_1_4_23_59_59");
    EXPECT_TRUE(Auto().HomeGetLuckyDrawAuto());
    // A shown spin of the day stops each form on its own counter.
    Store().LuckyDrawDay.Set(1);
    EXPECT_FALSE(Auto().HomeGetLuckyDrawAuto());
    EXPECT_TRUE(Auto().GetLuckyDrawAuto());
    Store().LuckyDrawNumber.Set(1);
    EXPECT_FALSE(Auto().GetLuckyDrawAuto());
}

TEST_F(Scheduler, AStoredChallengeOpensWithMoreThanThreeSongsAndADayLeft) {
    ThreeStarSongs(3);
    EXPECT_FALSE(Auto().HomeGetIsShowChallengeLevel());
    ThreeStarSongs(4);
    Store().ChallengeLevelAdPlayNumber.Set(1);
    EXPECT_TRUE(Auto().HomeGetIsShowChallengeLevel()) << "never played: the day's counters start again";
    EXPECT_EQ(Store().ChallengeLevelAdPlayNumber.Get(), 0);
    Store().SetChallengeLevelTimeUpdate("2027_1_5");
    Store().ChallengeLevelDayNumber.Set(1);
    EXPECT_FALSE(Auto().HomeGetIsShowChallengeLevel());
    Store().ChallengeLevelDayNumber.Set(0);
    EXPECT_TRUE(Auto().HomeGetIsShowChallengeLevel());

    Auto().LuckyDrawStartShow.Set(1);
    Auto().HomePushAutoOrder.Set("2_4");
    Push(false);
    EXPECT_EQ(opened, (std::vector<std::string>{"2 home"}));
}

}  // namespace
