// The shop's rules: which records a tab lists, the video count, the trial's clock and its end, and
// the skin progress's steps.

#include <gtest/gtest.h>

#include "game/StoreFixture.h"
#include "game/meta/shop/NewRoleOnTrialUIPanel.h"
#include "game/meta/shop/NewSkinUIPanel.h"
#include "game/meta/shop/ShopListing.h"

using namespace test;
using ShopListing::Listing;

// Checks the shop's listing, naming and progress rules by direct calls, then plays a role trial
// against the store and a virtual clock. Accept writes what the trial needs: state 1, the role to
// give back, the trial role as the worn one, and a stamp of the current time. UpdateTime and
// EndTrialIfOver work from those values, and the state becomes 2 once the time is used up. Tests
// jump the clock with SetVirtual instead of waiting.
TEST(ShopListing, ListsWhatCanBeHadHereAndHidesWhatIsWonElsewhere) {
    struct Case {
        RoleUnlockType kind;
        bool unlocked;
        int progress;
        bool isTheme;
        Listing expected;
    };
    // GameNumber records turn visible at progress 5, the same count that fills the skin bar.
    // Reward and LuckySpin stay hidden while locked, and the Login row is listed because it is
    // already unlocked.
    const Case cases[] = {
        {RoleUnlockType::Gold, false, 0, false, Listing::Listed},
        {RoleUnlockType::Advertising, false, 0, true, Listing::Listed},
        {RoleUnlockType::None, false, 0, false, Listing::UnlockAndList},
        {RoleUnlockType::GameNumber, false, 4, false, Listing::Hidden},
        {RoleUnlockType::GameNumber, false, 5, false, Listing::Listed},
        // A theme is never won by levels played, whatever a progress key says.
        {RoleUnlockType::GameNumber, false, 5, true, Listing::Hidden},
        {RoleUnlockType::Reward, false, 0, false, Listing::Hidden},
        {RoleUnlockType::LuckySpin, false, 0, false, Listing::Hidden},
        {RoleUnlockType::Login, true, 0, false, Listing::Listed},
    };
    for (const Case& c : cases) {
        RoleAssets record = Item("7", c.kind);
        EXPECT_EQ(ShopListing::ListingOf(record, c.unlocked, c.progress, c.isTheme), c.expected)
            << static_cast<int>(c.kind) << " unlocked " << c.unlocked << " progress " << c.progress;
    }
}

TEST(ShopListing, FillersAreNamedFrom99999) {
    EXPECT_TRUE(ShopListing::IsFiller("99999"));
    // Names are compared as numbers; as text, 100000 would sort before 99999.
    EXPECT_TRUE(ShopListing::IsFiller("100000"));
    EXPECT_FALSE(ShopListing::IsFiller("99998"));
    EXPECT_FALSE(ShopListing::IsFiller("-1"));
    EXPECT_FALSE(ShopListing::IsFiller("9999x"));
}

TEST(ShopListing, SeveralVideosCountOnTheButton) {
    EXPECT_EQ(ShopListing::VideoCount(0, 3), "0/3");
    EXPECT_EQ(ShopListing::VideoCount(2, 3), "2/3");
    // With a single video the fraction is dropped; the test leaves the exact wording open.
    EXPECT_NE(ShopListing::VideoCount(0, 1), "0/1");
}

TEST(TrialClock, StampsWithoutLeadingZerosAndCountsWholeSeconds) {
    const auto start = engine::DateTime::FromParts(2027, 1, 5, 9, 3, 7);
    EXPECT_EQ(NewRoleOnTrialUIPanel::Stamp(start), "2027_1_5_9_3_7");
    // 4200.6 seconds count as 4200, so the fraction is cut off rather than rounded up.
    EXPECT_EQ(NewRoleOnTrialUIPanel::Elapsed("2027_1_5_9_3_7", start.AddSeconds(4200.6)), 4200);
    // The same time one day earlier gives 24 * 3600 = 86400, so the date counts and not just the
    // time of day.
    EXPECT_EQ(NewRoleOnTrialUIPanel::Elapsed("2027_1_4_9_3_7", start), 86400);
    // A missing or malformed stamp counts as no time used.
    EXPECT_EQ(NewRoleOnTrialUIPanel::Elapsed("-1", start), 0);
    EXPECT_EQ(NewRoleOnTrialUIPanel::Elapsed("2027_1_x", start), 0);
}

namespace {

// Role 4 is owned and worn; role 6, the one on trial, is not owned.
class Trial : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        Store().Roles = {Item("1"), Item("4", RoleUnlockType::Gold), Item("6", RoleUnlockType::Advertising, 3)};
        Store().InitData();
        Store().onTrialName = "6";
        // The length is in minutes: 30 gives the 1800 seconds the clock starts from.
        Store().onTrialTime = 30;
        Store().SetRoleUnlock("4", 1);
        Store().SetSelectedRole("4");
    }
    // The offer accepted now, as its close control does.
    void Accept() {
        Store().NewRoleOnTrialData.Set(1);
        // The worn role must be saved before the next statement replaces it; the other way round,
        // role 6 would be recorded as the one to give back.
        Store().NextTrialRole.Set(Store().GetSelectedRole());
        Store().SetSelectedRole("6");
        Store().NewRoleOnTrialTimeData.Set(NewRoleOnTrialUIPanel::Stamp(engine::Clock::Now()));
    }
};

}  // namespace

TEST_F(Trial, RunsItsLengthThenEndsOnce) {
    Accept();
    EXPECT_EQ(NewRoleOnTrialUIPanel::UpdateTime(), 1800);
    engine::Clock::SetVirtual(kStart.AddSeconds(1799));
    EXPECT_EQ(NewRoleOnTrialUIPanel::UpdateTime(), 1);
    EXPECT_EQ(Store().NewRoleOnTrialData.Get(), 1);
    // The trial ends at second 1800 itself, not one second later.
    engine::Clock::SetVirtual(kStart.AddSeconds(1800));
    EXPECT_EQ(NewRoleOnTrialUIPanel::UpdateTime(), 1800) << "an ended trial counts no time used";
    EXPECT_EQ(Store().NewRoleOnTrialData.Get(), 2);
}

TEST_F(Trial, TheHomeScreenGivesTheEarlierRoleBackOnlyWhenTheTrialIsOverAndUnowned) {
    Accept();
    EXPECT_FALSE(NewRoleOnTrialUIPanel::EndTrialIfOver());
    EXPECT_EQ(Store().GetSelectedRole(), "6");

    engine::Clock::SetVirtual(kStart.AddSeconds(1801));
    EXPECT_TRUE(NewRoleOnTrialUIPanel::EndTrialIfOver());
    EXPECT_EQ(Store().GetSelectedRole(), "4");
    // The state is already 2, so a second call neither reports an end nor touches the worn role.
    EXPECT_FALSE(NewRoleOnTrialUIPanel::EndTrialIfOver()) << "tested once the trial has ended";
}

TEST_F(Trial, AnOwnedTrialRoleOrAnotherPickStaysOn) {
    Accept();
    // Owning the role keeps it on after the time is up, but the trial is still marked as ended.
    Store().SetRoleUnlock("6", 1);
    engine::Clock::SetVirtual(kStart.AddSeconds(1801));
    EXPECT_FALSE(NewRoleOnTrialUIPanel::EndTrialIfOver());
    EXPECT_EQ(Store().GetSelectedRole(), "6");
    EXPECT_EQ(Store().NewRoleOnTrialData.Get(), 2);
}

TEST_F(Trial, AnEarlierRoleNoLongerOwnedFallsBackToTheFirst) {
    Accept();
    // Role 9 is neither unlocked nor in the catalogue, so the first role, 1, is worn instead.
    Store().NextTrialRole.Set("9");
    engine::Clock::SetVirtual(kStart.AddSeconds(1801));
    EXPECT_TRUE(NewRoleOnTrialUIPanel::EndTrialIfOver());
    EXPECT_EQ(Store().GetSelectedRole(), "1");
}

TEST_F(Trial, ALengthOfZeroEndsAtAcceptance) {
    Store().onTrialTime = 0;
    Accept();
    // Zero seconds used already equals a length of zero, so the first check ends the trial.
    EXPECT_EQ(NewRoleOnTrialUIPanel::UpdateTime(), 0);
    EXPECT_EQ(Store().NewRoleOnTrialData.Get(), 2);
}

TEST(SkinProgress, StepsOfAFifth) {
    // Five steps make the whole: 1 / 5 = 0.2, shown as 20%.
    EXPECT_FLOAT_EQ(NewSkinUIPanel::LerpOf(1), 0.2f);
    EXPECT_FLOAT_EQ(NewSkinUIPanel::LerpOf(5), 1.0f);
    EXPECT_EQ(NewSkinUIPanel::PercentText(1), "20%");
    EXPECT_EQ(NewSkinUIPanel::PercentText(4), "80%");
}
