// The get-coins offer's day count and red dot, and the coin bar's flights and count-up.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/DayStamp.h"
#include "game/data/bd_const.h"
#include "game/ui/UIFixture.h"
#include "game/ui/screens/GoldMoveAnimator.h"
#include "game/ui/screens/GoldUIPanel.h"
#include "game/ui/screens/TokensUIPanel.h"

using namespace test;
namespace ui = engine::ui;

namespace {

// Builds one coin for the bar's template. The animator has to be on it for the flight, and the
// name is what the tests count to see how many coins are alive. A null parent leaves the coin at
// the top level.
engine::GameObject& Coin(engine::Transform* parent) {
    auto& coin = ui::RectTransform::Create("FlyingCoin");
    if (parent) coin.transform().SetParent(parent, false);
    coin.gameObject().AddComponent<GoldMoveAnimator>();
    return coin.gameObject();
}

// Puts the coin bar and the offer under one root, so that a reward taken in the offer can be seen
// on the bar's red dot as well. The balance and the day's video count are kept in the store, which
// both panels work from.
class Coins : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The reward of one video: three of them make the 900 checked below.
        bd_const::GoldUINumber = 300;
        root = &MakeRoot([](InternalUIRootUIPanel& r) {
            r.internalUIPrefab[18] = Bare<TokensUIPanel>("TokensUIPanel", true, [](TokensUIPanel& bar) {
                auto& self = ui::RectTransform::Of(bar.gameObject());
                bar.coinsText = ui::RectTransform::Create("coinsText", &self).gameObject().AddComponent<ui::Text>();
                bar.goRad = &ui::RectTransform::Create("goRad", &self).gameObject();
                bar.goldIcon = ui::RectTransform::Create("goldIcon", &self);
                bar.tokenParent = ui::RectTransform::Create("tokenParent", &self);
                bar.goMoveGold = engine::Template("FlyingCoin", Coin);
            });
            r.internalUIPrefab[19] = Bare<GoldUIPanel>("GoldUIPanel", true, [](GoldUIPanel& offer) {
                auto& self = ui::RectTransform::Of(offer.gameObject());
                offer.getButton = ui::RectTransform::Create("getButton", &self).gameObject().AddComponent<ui::Button>();
                offer.goRed = &ui::RectTransform::Create("goRed", &self).gameObject();
                offer.redText = ui::RectTransform::Create("redText", &self).gameObject().AddComponent<ui::Text>();
                offer.goBG = ui::RectTransform::Create("goBG", &self);
            });
        });
        bar = root->GetTokensUIPanel();
        offer = root->GetGoldUIPanel();
        Frame();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Needs both the button and the red dot, so a false result says that at least one of them is
    // off, not which.
    bool Offered() const { return offer->getButton->gameObject().activeSelf() && offer->goRed->activeSelf(); }

    InternalUIRootUIPanel* root = nullptr;
    TokensUIPanel* bar = nullptr;
    GoldUIPanel* offer = nullptr;
};

}  // namespace

TEST_F(Coins, AFirstOpeningStampsTodayAndOffersThreeVideos) {
    offer->Init(false);
    EXPECT_TRUE(offer->gameObject().activeSelf());
    EXPECT_EQ(Store().GoldAdUpDataTime.Get(), DayStamp::Today());
    EXPECT_TRUE(Offered());
    EXPECT_EQ(offer->redText->text(), "3");
    EXPECT_EQ(offer->goBG->anchoredPosition(), engine::Vec2(0, 60));
    EXPECT_EQ(Events("Ads_Show").size(), 1u);
}

TEST_F(Coins, TheThirdVideoOfADayEndsTheOfferUntilTheNextDay) {
    for (int video = 1; video <= 3; ++video) {
        // Opened again in every round because the reward before it closed the panel.
        offer->Init(false);
        offer->PlayVideoRewards();
        EXPECT_FALSE(offer->gameObject().activeSelf()) << "a reward closes the offer";
        // The number left goes 2, 1, 0, and the bar's dot goes out together with the last one.
        EXPECT_EQ(offer->redText->text(), std::to_string(3 - video));
        EXPECT_EQ(bar->goRad->activeSelf(), video < 3);
    }
    EXPECT_EQ(Store().PlayerGold(), 900);
    // False stands for an opening by hand, which shows the panel even with no video left; true is
    // the automatic one, which then stays away.
    offer->Init(false);
    EXPECT_TRUE(offer->gameObject().activeSelf());
    EXPECT_FALSE(Offered());
    EXPECT_EQ(offer->redText->text(), "0");
    // Hidden first, or the panel still open from the line above would mask what the automatic
    // opening does.
    offer->Hide();
    offer->Init(true);
    EXPECT_FALSE(offer->gameObject().activeSelf()) << "an automatic opening with nothing left does nothing";

    // Just after midnight the count starts again, and a new coin bar shows the dot at once.
    engine::Clock::SetVirtual(engine::DateTime::FromParts(2027, 1, 6, 0, 1, 0));
    // The bar is set up before the offer, which shows that it works out the new day by itself and
    // does not wait for the offer to reset the count.
    bar->Init();
    EXPECT_TRUE(bar->goRad->activeSelf());
    offer->Init(true);
    EXPECT_TRUE(offer->gameObject().activeSelf());
    EXPECT_TRUE(Offered());
    EXPECT_EQ(Store().GoldAdNumber.Get(), 0);
    EXPECT_EQ(offer->redText->text(), "3");
}

TEST_F(Coins, TheOfferSitsHigherOverTheSettlement) {
    // Set ahead of the opening, which is when the panel takes its height: 235 here against the
    // usual 60.
    Store().isSettlement = true;
    offer->Init(false);
    EXPECT_EQ(offer->goBG->anchoredPosition(), engine::Vec2(0, 235));
}

TEST_F(Coins, AFlightCountsUpFromTheFirstCoinAndHandsOverAtTheLastEvenWithTimeStopped) {
    struct Case {
        int coins;
    };
    // With a single coin the first landing is also the last, so the count-up and the handover fall
    // together.
    for (const Case& c : {Case{10}, Case{1}}) {
        SCOPED_TRACE(c.coins);
        bar->countVlaue = c.coins;
        // Brings the text up to the balance before the 120 are added, so the text lags behind and
        // the flight has something to count.
        bar->CurrencyData();
        Store().PlayerGoldUpdate(IncreaseOrDecrease::Increase, 120);
        const std::string before = bar->coinsText->text();
        int handovers = 0;
        // With scaled time at a standstill, the coins and the count-up can only finish if they run
        // on unscaled time.
        engine::Time::SetTimeScale(0);
        // The callback refers to a local of this round, so the frames that may call it have to run
        // before the round ends. It must come once per flight, not once per coin.
        bar->GoldAnimator({100, -200}, [&] { ++handovers; });
        Frames(2);
        EXPECT_EQ(Count("FlyingCoin"), c.coins);
        EXPECT_EQ(bar->coinsText->text(), before) << "nothing counts before a coin lands";
        // Each coin lands within 0.3 + 0.6 + 1.0 s of unscaled time.
        Frames(120);
        EXPECT_EQ(handovers, 1);
        EXPECT_EQ(bar->coinsText->text(), std::to_string(Store().PlayerGold()));
        Frames(40);
        EXPECT_EQ(Count("FlyingCoin"), 0) << "landed coins go half a second later";
        // The time scale is global and would otherwise stay at zero for whatever runs next.
        engine::Time::SetTimeScale(1);
    }
}

TEST_F(Coins, ACountUpOverTextThatIsNoNumberWritesTheBalanceAtOnce) {
    Store().PlayerGoldUpdate(IncreaseOrDecrease::Increase, 75);
    // "12 coins" begins with digits: a parser that stops at the first letter would start counting
    // from 12 instead of writing the balance.
    for (const char* text : {"", "12 coins", "x"}) {
        bar->coinsText->SetText(text);
        bar->UpDateCurrencyData();
        EXPECT_EQ(bar->coinsText->text(), "75");
    }
    // A real number is a valid start, so this time the text gets frames to count through before it
    // is read.
    bar->coinsText->SetText("5");
    bar->UpDateCurrencyData();
    Frames(30);
    EXPECT_EQ(bar->coinsText->text(), "75");
}
