// The coins box: 1500 to 1999 coins, paid only by the first video of a ready settlement.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/ads/AdvertisingVideoController.h"
#include "game/meta/rewards/CoinsBox.h"
#include "game/meta/rewards/RewardFixture.h"

using namespace test;

namespace {

class Box : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        box = &Widget<CoinsBox>("box");
    }
    CoinsBox* box = nullptr;
};

}  // namespace

TEST_F(Box, PaysWithinItsRangeAndNeverTwoThousand) {
    int low = CoinsBox::kCoinsTo, high = 0;
    for (int i = 0; i < 300; ++i) {
        // A payment marks the settlement as rewarded, and a rewarded one pays nothing more, so the
        // flag is cleared before each draw.
        settlement->isRewards = false;
        box->Show(*settlement);
        const int before = Store().PlayerGold();
        box->PlayVideoAdRewards();
        const int paid = Store().PlayerGold() - before;
        low = std::min(low, paid);
        high = std::max(high, paid);
    }
    EXPECT_GE(low, 1500);
    EXPECT_LE(high, 1999);
    // A constant payment of 1700 would pass both bounds above. The widest possible spread is 499,
    // so more than 450 needs draws close to both ends.
    EXPECT_GT(high - low, 450) << "spread over the range";
}

TEST_F(Box, OnlyTheFirstVideoOfAReadySettlementPaysAndItHandsOnOnce) {
    box->Show(*settlement);
    EXPECT_EQ(Events("Ads_Show").size(), 1u);
    settlement->isCilck = false;
    const int before = Store().PlayerGold();
    box->PlayVideoAdRewards();
    EXPECT_EQ(Store().PlayerGold(), before) << "before the settlement is ready";
    // The refused video must leave the flag alone, or the settlement would count as paid and the
    // next video would give nothing.
    EXPECT_FALSE(settlement->isRewards);

    settlement->isCilck = true;
    box->PlayVideoAdRewards();
    const int paid = Store().PlayerGold() - before;
    box->PlayVideoAdRewards();
    EXPECT_EQ(Store().PlayerGold() - before, paid);
    settlement->NoThanksButtonClick();
    EXPECT_EQ(Store().PlayerGold() - before, paid) << "the decline pays nothing after the box";
    const auto got = Events("Coins_Get");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]["properties"]["CType"], "SettleGift");
    RunFor(0.1);
    // The second video and the decline both came after the payment, and neither may move the run
    // on again.
    EXPECT_EQ(run->nextLevels, 1);
}

TEST_F(Box, APressStartsNoVideoUnlessTheSettlementWaitsForAReward) {
    box->Show(*settlement);
    // Adding the component is what makes Instance usable, so this must come before the dereference
    // below.
    engine::GameObject::Create("AdvertisingVideoController").AddComponent<AdvertisingVideoController>();
    AdvertisingVideoController& ads = *AdvertisingVideoController::Instance;
    // Each pair breaks one condition: first a settlement that is not ready, then one that is ready
    // but already paid.
    for (const auto& [ready, paid] : {std::pair{false, false}, std::pair{true, true}}) {
        ads.adsType.clear();
        settlement->isCilck = ready;
        settlement->isRewards = paid;
        box->PlayAdButtonClick();
        EXPECT_EQ(ads.adsType, "") << "ready " << ready << ", paid " << paid;
    }
    settlement->isCilck = true;
    settlement->isRewards = false;
    // With both conditions met the same press does set the type, which proves that the empty
    // strings above came from the refusal and not from a dead button.
    box->PlayAdButtonClick();
    EXPECT_EQ(ads.adsType, "AdSettleGift");
}
