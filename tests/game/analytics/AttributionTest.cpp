// Attribution milestones, the shop's skin reports, and the staged revenue events.

#include <cmath>

#include "engine/store/Settings.h"
#include "game/analytics/AnalyticsFixture.h"
#include "game/analytics/FIRAdRevenueStageEvent.h"

using namespace test;

namespace {

using A = AnalyticsUtility;
using EventNames = std::vector<std::string>;

class AttributionTest : public AnalyticsTest {};

}  // namespace

TEST_F(AttributionTest, MilestonesFollowTheRaisedCounters) {
    struct Case {
        const char* label;
        std::function<void()> call;
        EventNames sent;
    };
    // One store serves all the rows; only the events are cleared between them. The video and
    // interstitial calls raise their counter first and compare the raised number, while the number
    // of a win comes as the argument.
    const Case cases[] = {
        {"first video", [] { A::AppsFlyerTrack_AdRewardAD(); }, {"af_AdRewardAD", "af_AdRewardAD_1"}},
        {"21st video",
         [] {
             Store().AdRewardADNumber.Set(20);
             A::AppsFlyerTrack_AdRewardAD();
         },
         {"af_AdRewardAD"}},
        {"25th video",
         [] {
             // Raised to 25 by the call, which is a milestone; the 20 in the row above becomes 21
             // and sends the plain event alone.
             Store().AdRewardADNumber.Set(24);
             A::AppsFlyerTrack_AdRewardAD();
         },
         {"af_AdRewardAD", "af_AdRewardAD_25"}},
        {"100th interstitial",
         [] {
             Store().InsertionADsNumber.Set(99);
             A::AppsFlyerTrack_InsertionADs();
         },
         {"af_InsertionADs", "af_InsertionADs_100"}},
        {"90th interstitial",
         [] {
             Store().InsertionADsNumber.Set(89);
             A::AppsFlyerTrack_InsertionADs();
         },
         {"af_InsertionADs"}},
        {"25th win", [] { A::AppsFlyerTrack_Level(25); }, {"af_Level", "af_Level_25"}},
        {"60th win", [] { A::AppsFlyerTrack_Level(60); }, {"af_Level"}},
        {"a nonsense count is no milestone",
         [] {
             // Becomes -7: the plain event still goes out and the counter still rises, but no
             // numbered event follows.
             Store().AdRewardADNumber.Set(-8);
             A::AppsFlyerTrack_AdRewardAD();
         },
         {"af_AdRewardAD"}},
        {"three stars", [] { A::AppsFlyerTrack_levelwin(); }, {"af_levelwin"}},
        {"doubled coins", [] { A::AppsFlyerTrack_CoinsGetdouble(); }, {"af_CoinsGetdouble"}},
        {"a revenue step", [] { A::Af_iaa_revenue("005"); }, {"af_iaa_revenue005"}},
        // Without the escalation switch only the level and revenue events go out, and no counter rises.
        {"switched off",
         [] {
             A::isEscalationAF = false;
             A::AppsFlyerTrack_AdRewardAD();
             A::AppsFlyerTrack_InsertionADs();
             A::AppsFlyerTrack_Level(3);
             A::AppsFlyerTrack_Skin("2");
             A::Af_iaa_revenue("01");
             // The switch is static, so left off it could silence rows and tests that run later.
             A::isEscalationAF = true;
         },
         {"af_Level", "af_iaa_revenue01"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ClearEvents();
        c.call();
        EXPECT_EQ(Names("attribution"), c.sent);
    }
    // -7 is -8 raised once and 90 is 89 raised once: the last row called both operations with the
    // switch off and added nothing.
    EXPECT_EQ(Store().AdRewardADNumber.Get(), -7);
    EXPECT_EQ(Store().InsertionADsNumber.Get(), 90);
}

TEST_F(AttributionTest, ASkinGainIsNamedByPageThenUnlockKindThenTrial) {
    struct Case {
        RoleUnlockType unlock;
        const char* page;
        const char* kind;
    };
    // The page is judged before the unlock kind. Gold reads Gold in the Store but Funish on the
    // Funish page, and Lottery reads AD in the Store but Ticket on LuckySpin. A page with no rule
    // of its own falls back to the kind, and a kind with no label gives an empty CType.
    const Case cases[] = {
        {RoleUnlockType::Gold, "Store", "Gold"},
        {RoleUnlockType::Lottery, "Store", "AD"},
        {RoleUnlockType::Gold, "Funish", "Funish"},
        {RoleUnlockType::Gold, "Loginfree", "Loginfree"},
        {RoleUnlockType::Advertising, "Trial", "AD"},
        {RoleUnlockType::GameNumber, "LuckySpin", "AD"},
        {RoleUnlockType::Reward, "LuckySpin", "Loginfree"},
        {RoleUnlockType::Login, "Other", "Loginfree"},
        {RoleUnlockType::Lottery, "LuckySpin", "Ticket"},
        {RoleUnlockType::Monopoly, "LuckySpin", "Chris"},
        {RoleUnlockType::PlayDice, "LuckySpin", "Chris"},
        {RoleUnlockType::LuckySpin, "LuckySpin", ""},
        {RoleUnlockType::None, "LuckySpin", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.kind);
        // Events pile up over the loop, so back() picks the one just sent.
        A::Track_Skin_Get(0, Item("2", c.unlock), c.page, "Skin");
        EXPECT_EQ(Events("Skin_Get").back()["properties"]["CType"], c.kind);
    }
    // The role on trial reads "Trial" whatever the page, while the trial is on.
    Store().onTrialName = "2";
    // The trial label needs both parts: the item must be the one in onTrialName and this value
    // must be 1. At 2 the same call goes back to the usual Gold.
    Store().NewRoleOnTrialData.Set(1);
    A::Track_Skin_Get(0, Item("2", RoleUnlockType::Gold), "Store", "Skin");
    EXPECT_EQ(Events("Skin_Get").back()["properties"]["CType"], "Trial");
    Store().NewRoleOnTrialData.Set(2);
    A::Track_Skin_Get(0, Item("2", RoleUnlockType::Gold), "Store", "Skin");
    EXPECT_EQ(Events("Skin_Get").back()["properties"]["CType"], "Gold");
}

TEST_F(AttributionTest, SkinCountsLeaveOutTheDefaultEntryOnlyInTheShopReports) {
    // Of the vehicles the default "-1" and "2" are unlocked, so a count of 2 includes the default
    // and 1 leaves it out. The themes are set up the same way with "-1" and "3", and Scene_Choose
    // expects 1.
    Store().Vehicles = {Item("-1"), Item("1"), Item("2")};
    Store().SetVehicleUnlock("-1", 1);
    Store().SetVehicleUnlock("2", 1);
    Store().SetRoleUnlock("1", 1);
    Store().themes = {Item("-1"), Item("1"), Item("3")};
    Store().SetThemeUnlock("-1", 1);
    Store().SetThemeUnlock("3", 1);
    A::Track_Skin_Use(1, Item("2"), "Store", "Skate", "Normal");
    A::Track_Skin_Get(1, Item("2"), "Store", "Skate");
    A::Track_Skin_Get(0, Item("1"), "Store", "Skin");
    A::Track_Skin_Show("2", "Piano", "Store");
    A::Track_Skin_Choose("1", "Run", "Store");
    A::Track_Scene_Choose("3");
    EXPECT_EQ(Events("Skin_Use")[0]["properties"]["SkinNum"], 2);
    EXPECT_EQ(Events("Skin_Get")[0]["properties"]["SkinNum"], 2);
    EXPECT_EQ(Events("Skin_Get")[1]["properties"]["SkinNum"], 1);
    EXPECT_EQ(Events("Skin_Show")[0]["properties"]["SkinNum"], 1);
    EXPECT_EQ(Events("Skin_Choose")[0]["properties"]["SkinNum"], 1);
    EXPECT_EQ(Events("Scene_Choose")[0]["properties"]["SceneAll"], 1);
}

namespace {

class RevenueStagesTest : public AnalyticsTest {
protected:
    // In rising order, which the tests rely on when they match kStages[i] to the i-th report. The
    // digits are the threshold without its point: 0005 stands for 0.005.
    static constexpr const char* kStages[] = {"ad_revenue_0001_new", "ad_revenue_0002_new", "ad_revenue_0003_new",
                                              "ad_revenue_0005_new", "ad_revenue_001_new",  "ad_revenue_002_new",
                                              "ad_revenue_003_new",  "ad_revenue_004_new",  "ad_revenue_005_new",
                                              "ad_revenue_01_new"};
    static void Pay(double revenue) { FIRAdRevenueStageEvent::I().Add(revenue, "Max", "net", "u1", "INTER"); }
    // The default of -1 tells a sum that was never stored from one that was reset to 0.
    static float Stored(const char* key) { return engine::Settings::GetFloat(key, -1.0f); }
};

}  // namespace

TEST_F(RevenueStagesTest, EachStageFiresAtItsThresholdWithTheWholeSum) {
    // Passes 0.001 but not 0.002, so one stage fires. It reports the whole 0.0015, not its
    // threshold, and starts again from 0, while the other nine keep 0.0015.
    Pay(0.0015);
    const auto fired = Of("mobile_analytics");
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0]["event"], "ad_revenue_0001_new");
    EXPECT_TRUE(OwnPropertiesAre(fired[0], {{"ad_platform", "Max"},
                                            {"ad_source", "net"},
                                            {"ad_unit_name", "u1"},
                                            {"ad_format", "INTER"},
                                            {"value", double{0.0015f}},
                                            {"currency", "USD"}}));
    EXPECT_EQ(Names("attribution"), (EventNames{"ad_revenue_0001_new"}));
    EXPECT_EQ(Stored("ad_revenue_0001_new"), 0.0f);
    for (int i = 1; i < 10; ++i) EXPECT_EQ(Stored(kStages[i]), 0.0015f) << kStages[i];

    // 0.0015 + 0.0005 reaches 0.002 in single precision: an equal sum fires.
    ClearEvents();
    // The first stage holds only 0.0005 since its reset, so it stays silent while the second
    // fires.
    Pay(0.0005);
    EXPECT_EQ(Names("mobile_analytics"), (EventNames{"ad_revenue_0002_new"}));
    EXPECT_NEAR(Of("mobile_analytics")[0]["properties"]["value"].get<double>(), 0.002, 1e-7);
}

TEST_F(RevenueStagesTest, TwoSmallImpressionsAndOneLargeOne) {
    Pay(0.001);
    EXPECT_EQ(Names("mobile_analytics"), (EventNames{"ad_revenue_0001_new"}));
    ClearEvents();
    // Brings the first stage, reset a moment ago, to 0.001 again and the second to 0.002, so both
    // fire.
    Pay(0.001);
    EXPECT_EQ(Names("mobile_analytics"), (EventNames{"ad_revenue_0001_new", "ad_revenue_0002_new"}));

    ClearEvents();
    // Enough for all ten stages, and each fires once however often its threshold fits into the
    // sum.
    Pay(0.25);
    const auto fired = Of("mobile_analytics");
    ASSERT_EQ(fired.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(fired[i]["event"], kStages[i]);
        EXPECT_EQ(Stored(kStages[i]), 0.0f) << kStages[i];
    }
    // Each stage's value is its own whole sum: the 0.003 stage held 0.002 from before.
    EXPECT_NEAR(fired[0]["properties"]["value"].get<double>(), 0.25, 1e-6);
    EXPECT_NEAR(fired[2]["properties"]["value"].get<double>(), 0.252, 1e-6);
}

TEST_F(RevenueStagesTest, SumsLastAcrossLaunchesAndIgnoreRevenueThatIsNoNumber) {
    Pay(0.004);
    // A NaN added to a sum would stay there, and no comparison with a threshold would hold again;
    // an infinite amount would fire every stage. Both must leave the sums alone.
    Pay(std::nan(""));
    Pay(HUGE_VAL);
    // This stage has not fired, so its sum still shows all the revenue that was accepted.
    EXPECT_FLOAT_EQ(Stored("ad_revenue_01_new"), 0.004f);
    Relaunch();
    ClearEvents();
    // A fresh process reads the sums back: 0.004 + 0.001 reaches the 0.005 stage.
    Pay(0.001);
    // The 0.004 had fired and reset the first three stages, so 0.001 is enough for the first again
    // but not for the second or third. The 0.005 stage had not fired and still held its 0.004.
    EXPECT_EQ(Names("mobile_analytics"), (EventNames{"ad_revenue_0001_new", "ad_revenue_0005_new"}));
}
