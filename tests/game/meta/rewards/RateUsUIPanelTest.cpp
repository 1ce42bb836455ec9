// The rate-us prompt over a bare panel and the store's review stand-in: the rating that closes it,
// the review flow that ends in the gift whether or not the store answered well, and which closings
// move the scheduler's chain on.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/meta/rewards/AutoUIPanelController.h"
#include "game/meta/rewards/RateUsUIPanel.h"
#include "game/ui/UIFixture.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/TokensUIPanel.h"
#include "services/review/StoreReviewStandIn.h"

namespace {

using Failure = services::StoreReviewStandIn::Failure;

class RateUs : public test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        root = &MakeRoot([](InternalUIRootUIPanel& r) {
            r.internalUIPrefab[15] = Bare<RateUsUIPanel>("RateUsUIPanel", false, [](RateUsUIPanel& p) {
                for (int i = 0; i < 5; ++i) p.starList.emplace_back(&engine::GameObject::Create("star"));
                p.goGet = &engine::GameObject::Create("goGet");
            });
            r.internalUIPrefab[18] = Bare<TokensUIPanel>("TokensUIPanel");
            r.internalUIPrefab[24] = Bare<AudioUIPanel>("AudioUIPanel");
        });
        prompt = root->GetRateUsUIPanel();
        ASSERT_TRUE(prompt);
        AutoUIPanelController::Instance().calls.buildingGuide = [this] { ++chainEnds; };
    }
    int Lit() const {
        int lit = 0;
        for (const auto& star : prompt->starList) lit += star->activeSelf() ? 1 : 0;
        return lit;
    }
    bool Showing() const { return prompt->gameObject().activeSelf(); }
    bool GiftShowing() const { return prompt->goGet->activeSelf(); }
    void RunFor(double seconds) {
        for (double t = 0; t < seconds; t += 0.02) Frame(0.02);
    }

    InternalUIRootUIPanel* root = nullptr;
    RateUsUIPanel* prompt = nullptr;
    int chainEnds = 0;
};

TEST_F(RateUs, OpensWithFiveStarsAndALowRatingClosesWithoutMovingAChainItDidNotJoin) {
    prompt->Show(false);
    EXPECT_TRUE(Showing());
    EXPECT_EQ(Store().RateUsNumber.Get(), 1);
    EXPECT_EQ(Lit(), 5);
    prompt->ButtonClick(3);
    EXPECT_EQ(Lit(), 3);
    prompt->SubmitButtonClick();
    EXPECT_FALSE(Showing());
    EXPECT_EQ(chainEnds, 0);

    // Opened by the scheduler, its closing asks for the next entry (here none is left).
    AutoUIPanelController::Instance().plainSequenceList.clear();
    prompt->Show(true);
    EXPECT_EQ(Lit(), 5) << "every opening chooses five again";
    prompt->ButtonClick(2);
    prompt->NotNowButtonClick();
    EXPECT_EQ(chainEnds, 1);
    // The submitted rating is reported; declining reports none, whatever was chosen.
    const auto closed = Events("Rate_Us_Close");
    ASSERT_EQ(closed.size(), 2u);
    EXPECT_EQ(closed[0]["properties"]["StarNum"], 3);
    EXPECT_EQ(closed[1]["properties"]["StarNum"], 0);
}

TEST_F(RateUs, AHighRatingWaitsForTheReviewFlowAndThenPaysTheGiftOnce) {
    for (const Failure failure : {Failure::None, Failure::Request, Failure::Launch}) {
        services::StoreReviewStandIn::Current()->failure = failure;
        const int before = Store().PlayerGold();
        prompt->Show(false);
        prompt->ButtonClick(4);
        prompt->SubmitButtonClick();
        RunFor(services::StoreReviewStandIn::kStepSeconds * 0.5);
        EXPECT_TRUE(Showing());
        EXPECT_FALSE(GiftShowing());
        RunFor(services::StoreReviewStandIn::kStepSeconds * 2.5);
        EXPECT_TRUE(GiftShowing()) << static_cast<int>(failure);
        EXPECT_EQ(Store().PlayerGold(), before) << "nothing is paid before the claim";
        prompt->GetButtonClick();
        EXPECT_FALSE(Showing());
        EXPECT_EQ(Store().PlayerGold(), before + RateUsUIPanel::kGift);
    }
}

}  // namespace
