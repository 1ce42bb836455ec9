// The offer pop-up: its daily caps, what each kind counts and pays, and how it closes.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/meta/rewards/PushUIPanel.h"
#include "game/meta/rewards/RateUsUIPanel.h"
#include "game/ui/RunPanelFixture.h"
#include "game/ui/screens/AudioUIPanel.h"

using namespace test;

namespace {

// Sets up the offer panel with one record of each kind and takes it through its cycle: AutoTrue
// asks whether a kind may still be shown today, AutoShow opens it and counts the showing, and
// PlayVideoRewards or CloseButtonClick hides it. The counters live in the store, separately for
// cold starts and later visits, so the order of the calls within a test matters.
class Push : public RunPanelTest {
protected:
    void SetUp() override {
        RunPanelTest::SetUp();
        root->internalUIPrefab[13] = Bare<PushUIPanel>("PushUIPanel", false, [](PushUIPanel& p) {
            p.goldText = engine::ui::RectTransform::Create("goldText").gameObject().AddComponent<engine::ui::Text>();
            p.nameText = engine::ui::RectTransform::Create("nameText").gameObject().AddComponent<engine::ui::Text>();
            p.goTips = &engine::GameObject::Create("goTips");
        });
        root->internalUIPrefab[15] = Bare<RateUsUIPanel>("RateUsUIPanel", false);
        root->internalUIPrefab[24] = Bare<AudioUIPanel>("AudioUIPanel");
        // These numbers run role, song, coins, while the types passed to AutoTrue run coins, song,
        // role. The two orders must not be mixed up.
        Store().pushDatas = {{1, LandRweardType::Role, 0, "", 0},
                             {2, LandRweardType::Music, 0, "", 0},
                             {3, LandRweardType::Diamond, 250, "", 0}};
        // The second role and vehicle of the fixture are on offer.
        Store().Roles = {Item("1"), Item("2", RoleUnlockType::Advertising)};
        // A role offer may turn out to be a role or a vehicle. With one item to win in each list,
        // it has something to give either way.
        Store().Vehicles = {Item("1"), Item("2", RoleUnlockType::Advertising)};
        engine::Random::Seed(3);
        panel = root->GetPushUIPanel();
        ASSERT_TRUE(panel);
    }
    bool Shown() const { return panel->gameObject().activeSelf(); }

    PushUIPanel* panel = nullptr;
};

}  // namespace

TEST_F(Push, CapsAreKeptApartForTheColdStartAndLaterVisits) {
    // Type 1 coins, 2 song, 3 role: {cold, home} allowances before anything was shown.
    EXPECT_FALSE(panel->AutoTrue(1, true)) << "never the coin gift on a cold start";
    EXPECT_TRUE(panel->AutoTrue(1, false));
    // A type outside 1 to 3 has no allowance and is refused.
    EXPECT_FALSE(panel->AutoTrue(4, false));

    // The second argument is the cold start flag, as in AutoTrue, and picks which of the two
    // counters goes up.
    panel->AutoShow(LandRweardType::Diamond, false, false);
    EXPECT_FALSE(panel->AutoTrue(1, false)) << "the coin gift once a day";
    EXPECT_TRUE(panel->AutoTrue(2, true));
    panel->AutoShow(LandRweardType::Music, true, false);
    EXPECT_FALSE(panel->AutoTrue(2, true)) << "the song once on a cold start";
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(panel->AutoTrue(2, false)) << "later visit " << i;
        panel->AutoShow(LandRweardType::Music, false, false);
    }
    EXPECT_FALSE(panel->AutoTrue(2, false)) << "and twice on later visits";
    EXPECT_EQ(Store().PushMusicNumber.Get(), 1);
    EXPECT_EQ(Store().PushMusicNumberHome.Get(), 2);
    EXPECT_EQ(Store().PushAdsShowAppOpenNumber.Get(), 1);
    // The totals span the kinds: one coin gift and two songs on later visits make 3, while the
    // single cold song is counted in the line above.
    EXPECT_EQ(Store().PushAdsShowBackNumber.Get(), 3);

    const auto shows = Events("Push_Ads_Show");
    ASSERT_FALSE(shows.empty());
    EXPECT_EQ(shows.front()["properties"]["AdsType"], "AdPackageGold");
    EXPECT_EQ(shows.front()["properties"]["CType"], "back");

    // The first question of a new day zeroes every counter, also those of other kinds.
    engine::Clock::SetVirtual(engine::Clock::Now().AddDays(1));
    // Asked before the counters are read, because the reset happens inside AutoTrue and not when
    // the clock moves.
    EXPECT_TRUE(panel->AutoTrue(3, true));
    EXPECT_EQ(Store().PushMusicNumber.Get(), 0);
    EXPECT_EQ(Store().PushGoldNumberHome.Get(), 0);
    EXPECT_EQ(Store().PushAdsShowBackNumber.Get(), 0);
    // A clock set back is no new day: the counters stand.
    panel->AutoShow(LandRweardType::Role, true, false);
    // Two days back from the moved clock is the day before the test began. The cold role showing
    // just counted uses up its allowance, so a refusal proves that nothing was zeroed.
    engine::Clock::SetVirtual(engine::Clock::Now().AddDays(-2));
    EXPECT_FALSE(panel->AutoTrue(3, true));
}

TEST_F(Push, EachKindPaysWhatItShowedOnce) {
    panel->AutoShow(LandRweardType::Diamond, false, false);
    EXPECT_EQ(panel->goldText->text(), "+250");
    const int before = Store().PlayerGold();
    panel->PlayVideoRewards();
    // The first answer has paid and hidden the panel, so this one must find nothing left to pay.
    panel->PlayVideoRewards();
    EXPECT_EQ(Store().PlayerGold() - before, 250) << "a second answer to the video pays nothing";
    EXPECT_FALSE(Shown());
    const auto coins = Events("Coins_Get");
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins[0]["properties"]["CType"], "Package");

    panel->AutoShow(LandRweardType::Music, false, false);
    ASSERT_TRUE(panel->musicInfoItem);
    // Copied before the payout, so the later check does not depend on what the panel still holds.
    const std::string song = panel->musicInfoItem->musicPath;
    // The offer must pick a song that is still locked, otherwise the unlock below would prove
    // nothing.
    EXPECT_EQ(Store().GetMusicUnlock(song), 0);
    EXPECT_EQ(panel->nameText->text(), panel->musicInfoItem->musicName);
    panel->PlayVideoRewards();
    EXPECT_EQ(Store().GetMusicUnlock(song), 1);

    panel->AutoShow(LandRweardType::Role, false, false);
    ASSERT_TRUE(panel->roleAssets);
    const std::string name = panel->roleAssets->Name;
    // A roleType of 0 means the item is a role, any other value a vehicle. The unlock and the
    // selection are stored apart for the two, so the checks below have to follow it.
    const bool vehicle = panel->roleType != 0;
    panel->PlayVideoRewards();
    EXPECT_EQ(vehicle ? Store().GetVehicleUnlock(name) : Store().GetRoleUnlock(name), 1);
    // The item is put on as well as unlocked, and that change is reported once.
    EXPECT_EQ(vehicle ? Store().GetSelectedVehicle() : Store().GetSelectedRole(), name);
    EXPECT_EQ(Events("Skin_Use").size(), 1u);
}

TEST_F(Push, HidingByAnyWayGivesTheMenuMusicBackAndMayAskForARating) {
    for (const bool byReward : {false, true}) {
        panel->AutoShow(LandRweardType::Diamond, false, false);
        // Set by hand, since no preview runs here. Both ways out have to clear it, or the menu
        // music would stay paused.
        panel->isPlaying = true;  // a preview paused the menu music
        if (byReward) {
            panel->PlayVideoRewards();
        } else {
            panel->CloseButtonClick();
        }
        EXPECT_FALSE(panel->isPlaying) << (byReward ? "reward" : "close");
        EXPECT_FALSE(Shown());
    }
    // The panel has been hidden twice by now, but too few levels have been played for the rating
    // prompt.
    EXPECT_FALSE(root->GetRateUsUIPanel()->gameObject().activeSelf());

    // With three levels played the same closing opens the prompt and counts it.
    Store().PlayLevelNumber.Set(3);
    panel->AutoShow(LandRweardType::Diamond, false, false);
    panel->CloseButtonClick();
    EXPECT_TRUE(root->GetRateUsUIPanel()->gameObject().activeSelf());
    EXPECT_EQ(Store().RateUsNumber.Get(), 1);
}

TEST_F(Push, NoVideoReplaysTheTipAndKeepsTheOffer) {
    panel->AutoShow(LandRweardType::Diamond, false, false);
    const int before = Store().PlayerGold();
    panel->FilailTap();
    EXPECT_TRUE(panel->goTips->activeSelf());
    // The offer stays open and unpaid, so the player can try the video again.
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Store().PlayerGold(), before);
}

TEST_F(Push, RandomNumDrawsByWeight) {
    int counts[3] = {};
    // The result is an index into the weights. With 1, 0 and 3 the last should take three
    // quarters, about 3000 of 4000 draws give or take 160, and the zero weight must never come up.
    for (int i = 0; i < 4000; ++i) ++counts[PushUIPanel::RandomNum({1, 0, 3})];
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[2] / 4000.0, 0.75, 0.04);
}
