// The bidding processors: which ready ad wins, and the result type that goes with it.

#include "game/ads/AdFakes.h"

namespace adtest {
namespace {

// Loads chosen units at chosen revenues and asks a bidding processor which agent wins and under
// which result type. The fixture starts the manager before each test and keeps a pointer to it,
// which Restart() renews whenever a test relaunches. Revenues reach the agents through the fakes,
// while the scales are globals that a test sets before it asks.
class BiddingTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        started_ = &Started();
    }
    void Restart() {
        Relaunch();
        started_ = &Started();
    }
    ADs& Ads() { return *started_; }

private:
    ADs* started_ = nullptr;
};

TEST_F(BiddingTest, TheScaledChoiceTable) {
    // Revenues of the mediation interstitial and of N3 (negative: not loaded), the scale, the winner.
    const struct {
        double inter, native3;
        float scale;
        const char* winner;
        const char* ctype;
    } cases[] = {
        {0.010, 0.008, 0.7f, "N3", "PriceSucDiscountNative"},
        {0.010, 0.008, 1.0f, "inter", "PriceSuc"},
        {0.010, 0.010, 1.0f, "inter", "PriceSuc"},  // ties go to the list's first
        {0.010, -1, 0.1f, "inter", "Only"},
        {-1, 0.005, 1.0f, "N3", "Only"},
        {0.010, 0.0, 1.0f, "inter", "Only"},  // a ready ad worth 0 is no candidate
        {0.0, -1, 1.0f, "", "PriceSuc"},
        {0.010, 0.008, 0.0f, "N3", "PriceSucDiscountNative"},  // the table not loaded yet
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inter << " " << c.native3 << " x" << c.scale);
        Restart();
        bd_const::MaxInterRevenueScale = c.scale;
        // A negative revenue leaves the unit unloaded, while 0 loads an ad that is ready but worth
        // nothing. The table needs both cases.
        if (c.inter >= 0) mediation->InterLoaded(Ads().MaxInter->UnitId, c.inter);
        if (c.native3 >= 0) NativeLoaded(3, c.native3);
        std::string ctype;
        BaseADAgent* winner = Ads().InterBidding->GetBiddingWiner(ctype);
        const std::string want = c.winner;
        if (want.empty()) {
            EXPECT_EQ(winner, nullptr);
        } else {
            // Both arms are cast to the base pointer because the conditional operator needs one
            // common type.
            EXPECT_EQ(winner, want == "inter" ? static_cast<BaseADAgent*>(Ads().MaxInter.get())
                                              : static_cast<BaseADAgent*>(Ads().MaxNatives[3].get()));
        }
        EXPECT_EQ(ctype, c.ctype);
    }
}

// Unit 4 loads before unit 1 and still loses the tie, so list position decides and not load time.
// The rewarded ad's 0.05 counts as 0.005 after scaling, below the natives' 0.02.
TEST_F(BiddingTest, EqualNativesGoInListOrderAndTheBestNativeIsReadUnscaled) {
    NativeLoaded(4, 0.02);
    NativeLoaded(1, 0.02);
    mediation->RewardedLoaded(Ads().MaxRv->UnitId, 0.05);
    bd_const::MaxRVRevenueScale = 0.1f;
    std::string ctype;
    EXPECT_EQ(Ads().RVBidding->GetBiddingWiner(ctype), Ads().MaxNatives[1].get());
    EXPECT_EQ(ctype, "PriceSucDiscountNative");
    EXPECT_EQ(Ads().RVBidding->GetNativeWiner(), Ads().MaxNatives[1].get());
    EXPECT_EQ(Ads().InterBidding->GetNativeWiner(), Ads().MaxNatives[1].get());
}

// A Meta native whose mark is not set wins even at revenue 0 against 0.05, with the type "ADD".
// Once marked it is judged by price, and 0 is no candidate.
TEST_F(BiddingTest, AnUnshownMetaNativeGoesAheadOnceThenNeverWinsAtZero) {
    NativeLoaded(5, 0.05);
    NativeLoaded(6, 0, "Facebook");
    std::string ctype;
    EXPECT_EQ(Ads().NativeBidding->GetBiddingWiner(ctype), Ads().MaxNatives[6].get());
    EXPECT_EQ(ctype, "ADD");
    Ads().MaxNatives[6]->HasPlayedMeta(true);
    EXPECT_EQ(Ads().NativeBidding->GetBiddingWiner(ctype), Ads().MaxNatives[5].get());
    // Unit 5 is the one paying candidate left, yet this processor answers "PriceSuc" where the
    // interstitial one would answer "Only".
    EXPECT_EQ(ctype, "PriceSuc");
}

// With no paid revenue yet the app-open unit has nothing to compare, so it is shown ahead of a
// native worth 0.03.
TEST_F(BiddingTest, TheAppOpenUnitGoesFirstUntilItHasARevenueThenCompetes) {
    auto ad = network->Fill();
    NativeLoaded(0, 0.03);
    Ads().AppOpenBidding->Show("AdSplashLogin");
    EXPECT_TRUE(ad->shown);
    const auto splash = Events("Ads_Splash");
    ASSERT_EQ(splash.size(), 1u);
    EXPECT_EQ(splash[0]["properties"]["Ctype"], "Add");
    EXPECT_EQ(splash[0]["properties"]["AdsType"], "AdSplashLogin");

    ad->handlers.paid(10000, "USD", services::AdValuePrecision::Estimated);  // 0.01
    // The close asks for the next ad; the Fill() below answers that request.
    ad->handlers.closed();
    auto next = network->Fill();
    Ads().AppOpenBidding->Show("AdSplashBack");
    EXPECT_FALSE(next->shown) << "the native's 0.03 beats the app-open unit's 0.01";
    EXPECT_TRUE(MaxNativeAgent::showing);
    EXPECT_EQ(Events("Ads_Splash").back()["properties"]["Ctype"], "PriceSuc");
    // The native is given the general type "AdSplash", not the placement name the caller passed.
    EXPECT_EQ(Ads().MaxNatives[0]->nativeAdsType, "AdSplash");
}

TEST_F(BiddingTest, TheReadyListNamesEachReadyUnitWithItsRevenue) {
    EXPECT_EQ(Ads().InterBidding->GetDetail(), "");
    mediation->InterLoaded(Ads().MaxInter->UnitId, 0.01);
    EXPECT_EQ(Ads().InterBidding->GetDetail(), Ads().MaxInter->UnitId + ":0.01");
    NativeLoaded(2, 0.25);
    // Entries follow the processor's list order and are joined by a bar, with none at the end.
    EXPECT_EQ(Ads().InterBidding->GetDetail(), Ads().MaxInter->UnitId + ":0.01|" + Native(2) + ":0.25");
}

// The lists hold plain pointers to agents the manager owns. Ten units bid as natives, and the
// app-open list holds two more entries.
TEST_F(BiddingTest, AddAgentKeepsOneOfEach) {
    const size_t before = Ads().NativeBidding->Agents.size();
    Ads().NativeBidding->AddAgent(Ads().MaxNatives[0].get());
    EXPECT_EQ(Ads().NativeBidding->Agents.size(), before);
    EXPECT_EQ(before, 10u);
    EXPECT_EQ(Ads().AppOpenBidding->Agents.size(), 12u);
    EXPECT_EQ(Ads().AppOpenBidding->Agents[1], Ads().MaxAppOpenNative.get());
}

}  // namespace
}  // namespace adtest
