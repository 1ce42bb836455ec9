// The login week: which openings may claim, the week's roll-over, what a claim pays and stamps, and
// that every claim closes the panel.

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/rewards/LoginRewardItem.h"
#include "game/meta/rewards/LoginRewardUIPanel.h"
#include "game/ui/UIFixture.h"

using namespace test;

namespace {

// Sets up two weeks of login gifts and a panel to claim them from, then moves the clock and the
// stored claim data to reach each situation. Show compares the stamp of the last claim with today,
// adjusts the streak and decides whether a claim is open; the claim then pays, stamps the day,
// counts the gift and closes the panel. The stamp, the streak, the number of gifts claimed and the
// week all sit in the store, so a test can jump to any day by writing them before Show.
LandReward Day(int id, LandRweardType type, int coins, std::string role = {}, std::string song = {}) {
    LandReward day;
    day.id = id;
    day.landRweardType = type;
    day.diamondNumber = coins;
    day.roleIdName = std::move(role);
    day.musicName = std::move(song);
    return day;
}

// The first six days pay base, base + 1 and so on up to base + 5. As the amounts differ, the coins
// paid tell which day was claimed.
LoginBonus Week(int base, LandReward seventh) {
    LoginBonus week;
    week.OneDay = Day(1, LandRweardType::Diamond, base);
    week.TwoDay = Day(2, LandRweardType::Diamond, base + 1);
    week.ThreeDay = Day(3, LandRweardType::Diamond, base + 2);
    week.FourDay = Day(4, LandRweardType::Music, base + 3, {}, "Spin");
    // The song day carries coins as well: base + 3, or 103 in the first week.
    week.FiveDay = Day(5, LandRweardType::Diamond, base + 4);
    week.SixDay = Day(6, LandRweardType::Diamond, base + 5);
    week.SevenDay = std::move(seventh);
    return week;
}

class LoginWeek : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The id must match the seventh day of the first week below.
        Store().Roles.push_back(Item("11", RoleUnlockType::Login));
        Store().InitData();
        // The first week ends with a role and the second with coins, and this decides which of the
        // two seventh-day cells shows.
        Store().landRewards = {Week(100, Day(7, LandRweardType::Role, 500, "11")),
                               Week(200, Day(7, LandRweardType::Diamond, 1500))};
        auto& rect = engine::ui::RectTransform::Create("LoginRewardUIPanel");
        panel = &rect.gameObject().AddComponent<LoginRewardUIPanel>();
        const auto button = [&](const char* name) {
            return &engine::ui::RectTransform::Create(name, &rect).gameObject().AddComponent<engine::ui::Button>();
        };
        panel->rewardButton = button("rewardButton");
        panel->closeButton = button("closeButton");
        panel->doubleRewardButton = button("doubleRewardButton");
        // Six cells only: the seventh is one of the two bonus cells, chosen by the week.
        for (int i = 0; i < 6; ++i) panel->alItem.emplace_back(&Cell("Day"));
        panel->loginBonusOne = &Cell("loginBonusOne");
        panel->loginBonusTwo = &Cell("loginBonusTwo");
        rect.gameObject().SetActive(false);
    }
    engine::GameObject& Cell(const char* name) {
        auto& cell = engine::ui::RectTransform::Create(name);
        cell.transform().SetParent(&panel->transform(), false);
        cell.gameObject().AddComponent<LoginRewardItem>();
        return cell.gameObject();
    }
    bool Shown(const engine::ui::Button* button) const { return button && button->gameObject().activeSelf(); }
    // Both the flag and the button must agree, so a button left showing without a claim behind it
    // does not count.
    bool Claimable() const { return panel->isReward && Shown(panel->rewardButton.Get()); }
    void At(int year, int month, int day, int hour, int minute) {
        engine::Clock::SetVirtual(engine::DateTime::FromParts(year, month, day, hour, minute, 0));
    }
    // Opens the panel and claims, the coin flight landing at once without a coin bar.
    int OpenAndClaim(bool isAuto = false) {
        // Show may change the stored state, so the gold is read after it and the difference is the
        // claim's alone.
        panel->Show(isAuto);
        const int before = Store().PlayerGold();
        panel->RewardButtonClick();
        return Store().PlayerGold() - before;
    }

    LoginRewardUIPanel* panel = nullptr;
};

}  // namespace

TEST_F(LoginWeek, WhichOpeningsMayClaim) {
    struct Case {
        const char* stamp;
        int streak;
        bool claimable;
        int streakAfter;
    };
    // One minute past midnight. A claim made at 23:59 is two minutes old but belongs to another
    // date, so it is the date that counts and not the hours gone by.
    At(2027, 1, 6, 0, 1);
    const Case cases[] = {
        {"-1", 4, true, 4},         // never claimed: the streak is left alone
        {"2027_1_5", 4, true, 5},   // claimed at 23:59 yesterday, two minutes ago
        {"2027_1_4", 4, true, 0},   // a day missed
        {"2027_1_6", 4, false, 4},  // claimed today
        {"2027_1_8", 4, false, 4},  // the clock was set back before the claim
    };
    for (const Case& c : cases) {
        // The stamp and the streak are written before Show, which reads both.
        Store().SetLoginReward(c.stamp);
        Store().GetContinuousLoginNumber.Set(c.streak);
        panel->Show(false);
        EXPECT_EQ(Claimable(), c.claimable) << c.stamp;
        // The close button shows exactly when there is nothing to claim.
        EXPECT_EQ(Shown(panel->closeButton.Get()), !c.claimable) << c.stamp;
        // Nothing is claimed in this loop, so the streak moves on opening: 4 becomes 5 after a
        // claim yesterday and 0 after a gap, and stays 4 otherwise.
        EXPECT_EQ(Store().GetContinuousLoginNumber.Get(), c.streakAfter) << c.stamp;
        panel->CloseButtonClick();
    }
}

TEST_F(LoginWeek, SevenClaimsThenTheNextWeekAndTheLastWeekRepeats) {
    int paid = 0;
    for (int day = 0; day < 7; ++day) {
        engine::Clock::SetVirtual(GameTest::kStart.AddDays(day));
        paid += OpenAndClaim();
        OpenAndClaim();  // the same day again pays nothing
    }
    // The total is 1115. Coins paid by any second claim of a day would push it higher.
    EXPECT_EQ(paid, 100 + 101 + 102 + 103 + 104 + 105 + 500);
    EXPECT_EQ(Store().GetRoleUnlock("11"), 1);
    EXPECT_EQ(Store().GetSelectedRole(), "11");
    EXPECT_EQ(Store().GetMusicUnlock("Spin"), 1);
    EXPECT_TRUE(panel->loginBonusOne->activeSelf()) << "a role's seventh day";
    EXPECT_EQ(Store().GetLoginRewardUnlockNumber(), 7);

    engine::Clock::SetVirtual(GameTest::kStart.AddDays(7));
    EXPECT_EQ(OpenAndClaim(), 200);
    // Weeks count from 0, so 1 is the second configured week.
    EXPECT_EQ(Store().GetLoginRewardWeek(), 1);
    EXPECT_TRUE(panel->loginBonusTwo->activeSelf());
    EXPECT_FALSE(panel->loginBonusOne->activeSelf());
    // Still seven: the seventh-day cell is exchanged when the week changes and not added on top.
    EXPECT_EQ(panel->alItem.size(), 7u);

    // Past the configured weeks the last one comes again.
    Store().SetLoginReward("2027_1_1");
    Store().GetContinuousLoginNumber.Set(0);
    // One gift of this week is claimed already; five more make six, so the next claim is the
    // seventh day's 1500.
    for (int i = 0; i < 5; ++i) Store().SetLoginRewardUnlockNumber();
    EXPECT_EQ(OpenAndClaim(), 1500);
    engine::Clock::SetVirtual(GameTest::kStart.AddDays(8));
    EXPECT_EQ(OpenAndClaim(), 200);
    // The week number goes on to 2 although two weeks are configured, and the gifts are then taken
    // from the last of them, hence 200 again.
    EXPECT_EQ(Store().GetLoginRewardWeek(), 2);
    EXPECT_TRUE(panel->loginBonusTwo->activeSelf());
}

TEST_F(LoginWeek, EveryClaimStampsTheSchedulersDayAndAVideoDoublesEveryKind) {
    // From the home button: the scheduler must still see today's claim.
    EXPECT_EQ(OpenAndClaim(false), 100);
    // A claim from the home button writes the same day to both places.
    EXPECT_EQ(Store().AutoLoginUIPanelTimer.Get(), Store().GetLoginReward());
    EXPECT_FALSE(panel->gameObject().activeSelf()) << "the claim closes the panel";

    // An old stamp opens a second claim without moving the clock.
    Store().SetLoginReward("2027_1_1");
    // With the claim above this makes three gifts, so the fourth day is next: the song and 103
    // coins.
    for (int i = 0; i < 2; ++i) Store().SetLoginRewardUnlockNumber();
    panel->Show(true);
    const int before = Store().PlayerGold();
    panel->PlayVideoRewards();
    EXPECT_EQ(Store().PlayerGold() - before, 2 * 103) << "the song day, doubled";
    EXPECT_EQ(Store().GetMusicUnlock("Spin"), 1);
    // The gift is paid by now; these three calls must find nothing left to pay.
    panel->PlayVideoRewards();
    panel->HideReward();
    panel->RewardButtonClick();
    EXPECT_EQ(Store().PlayerGold() - before, 2 * 103) << "a late video or tap pays nothing more";
    const auto coins = Events("Coins_Get");
    // One event for the first claim and one for the doubled one; the late calls add none.
    ASSERT_EQ(coins.size(), 2u);
    EXPECT_EQ(coins[1]["properties"]["CType"], "LoginFree");
}

TEST_F(LoginWeek, AGiftThatPaysNothingStillClosesThePanel) {
    // The kind decides and not the amount: a Free day with 300 set pays no coins.
    Store().landRewards[0].OneDay = Day(1, LandRweardType::Free, 300);
    panel->Show(true);
    panel->RewardButtonClick();
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(Store().PlayerGold(), 0);
    // The day still counts as claimed, so the week moves on.
    EXPECT_EQ(Store().GetLoginRewardUnlockNumber(), 1);
}

TEST_F(LoginWeek, AnOpeningWithTheWholeWeekClaimedReportsAnEmptyKind) {
    for (int i = 0; i < 7; ++i) Store().SetLoginRewardUnlockNumber();
    // This stamp counts as a claim made today, so the finished week does not roll over yet.
    Store().SetLoginReward("2027_1_5");
    panel->Show(true);
    EXPECT_FALSE(Claimable());
    panel->CloseButtonClick();
    Store().SetLoginReward("2027_1_4");
    panel->Show(true);
    const auto shown = Events("LoginUI");
    ASSERT_EQ(shown.size(), 2u);
    // Bonus is the number of the next gift: 7 claimed plus 1. The week has no eighth day, so the
    // kind is empty.
    EXPECT_EQ(shown[0]["properties"]["Bonus"], 8);
    EXPECT_EQ(shown[0]["properties"]["Ctype"], "");
    EXPECT_EQ(shown[1]["properties"]["Bonus"], 1) << "a new day starts the next week";
    EXPECT_EQ(shown[1]["properties"]["Ctype"], "Gold");
}

TEST_F(LoginWeek, ThePreviewStopsAndItsMarkClearsHoweverThePanelCloses) {
    panel->Show(false);
    // Set by hand to stand for a preview that is sounding.
    panel->isPlaying = true;
    panel->RewardButtonClick();
    EXPECT_FALSE(panel->isPlaying) << "closed by the claim's coin flight";
    // Runs after the panel has closed and must not open it again.
    panel->LoginAction();
    EXPECT_FALSE(panel->gameObject().activeSelf());
}
