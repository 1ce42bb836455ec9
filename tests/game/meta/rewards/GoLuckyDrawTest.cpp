// The lucky spin: a day of three spins with its fixed first prizes, the day reset with a six-part
// stamp and with the clock set back, offers kept or drawn anew, the gift rule when everything is
// owned, the weighted picks, the events of an automatic show, and the menu music after previews.

#include <gtest/gtest.h>

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/ui/Image.h"
#include "game/meta/rewards/AutoUIPanelController.h"
#include "game/meta/rewards/GoLuckyDraw.h"
#include "game/meta/rewards/RewardFixture.h"

using namespace test;

namespace {

// Wires a GoLuckyDraw panel by hand with one box per reward and runs whole spins on it, from the
// button's handler to the result and its close. A typical course is Show, a spin run until
// isRotate clears, then CloseButton_2Click, which also brings the next offer. Progress is kept
// outside the panel, in the store and in static stored keys for the offered song, role and
// vehicle, so it outlasts a Hide. Other tests skip the wheel and call the offer, payout, draw or
// preview step directly. Days pass by moving the virtual clock.
class Spin : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        // One locked role and one locked vehicle give two offers: when one is won, the other is
        // still there to follow it.
        Store().Roles.push_back(Item("Lucky", RoleUnlockType::LuckySpin));
        Store().Vehicles.push_back(Item("Board", RoleUnlockType::LuckySpin));
        // The order here is the order of the slots: coins at 0, 2, 3, 5 and 7, the song at 1, the
        // gift at 4 and the role at 6.
        Store().goLuckyDrawRewards = {
            Gold(200), Record(GoLuckyDrawDataType::Muisc), Gold(300), Gold(500), Record(GoLuckyDrawDataType::GiftBox),
            Gold(800), Record(GoLuckyDrawDataType::Role),  Gold(1000)};
        // Takes away whatever gold the player starts with, so later balances count from zero.
        Store().PlayerGoldUpdate(IncreaseOrDecrease::Decrease, Store().PlayerGold());
        auto& rect = engine::ui::RectTransform::Create("GoLuckyDraw");
        rect.transform().SetParent(&root->normalUIPanelParent->transform(), false);
        spin = &rect.gameObject().AddComponent<GoLuckyDraw>();
        for (int i = 0; i < GoLuckyDraw::kSlots; ++i) {
            auto& box = Node("box", *spin);
            // Three boxes to a row, 100 apart, so each box has a place of its own to compare the
            // highlight with. Box 6 lies at (0, -200).
            box.SetAnchoredPosition({100.0f * static_cast<float>(i % 3), -100.0f * static_cast<float>(i / 3)});
            spin->boxList.push_back(&box);
            spin->boxListText.push_back(&Label("text", box));
            spin->allImage.push_back(&Picture("image", box));
        }
        spin->transparentBox = &Picture("transparentBox", *spin);
        spin->transparentBox_2 = &Picture("transparentBox_2", *spin);
        spin->freeButton = &Control("freeButton");
        spin->PlayVideoButton = &Control("PlayVideoButton");
        spin->closeButton = &Control("closeButton");
        spin->closeButton_2 = &Control("closeButton_2");
        spin->button_Bg = &Node("button_Bg", *spin).gameObject();
        spin->goNumberText = &Node("goNumberText", *spin).gameObject();
        spin->numberText = &Label("numberText", *spin);
        spin->goTip = &Node("goTip", *spin).gameObject();
        spin->goTipText = &Label("goTipText", *spin);
        spin->roleImage = &Picture("roleImage", *spin);
        spin->musicImage = &Picture("musicImage", *spin);
        spin->bg_2 = &Node("bg_2", *spin).gameObject();
        spin->musicImage_2 = &Picture("musicImage_2", *spin);
        spin->roleImage_2 = &Picture("roleImage_2", *spin);
        spin->goldImage_2 = &Picture("goldImage_2", *spin);
        spin->musicText_2 = &Label("musicText_2", *spin);
        spin->numberText_2 = &Label("numberText_2", *spin);
        // Two players: this one sounds the preview of the song in the slot, the next one the
        // preview in the result.
        spin->mainAudioSource = &Node("slotPlayer", *spin).gameObject().AddComponent<engine::AudioSource>();
        spin->popMainAudioSource = &Node("popPlayer", *spin).gameObject().AddComponent<engine::AudioSource>();
        rect.gameObject().SetActive(false);
        Frame();
    }
    static GoLuckyDrawData Gold(int coins) { return {GoLuckyDrawDataType::Gold, "coin", coins}; }
    // Songs, roles and gifts carry no coin amount of their own, so the 0 is never what such a slot
    // is expected to pay.
    static GoLuckyDrawData Record(GoLuckyDrawDataType type) { return {type, "icon", 0}; }
    engine::ui::Image& Picture(const std::string& name, engine::Component& parent) {
        return Node(name, parent).gameObject().AddComponent<engine::ui::Image>();
    }
    engine::ui::Button& Control(const std::string& name) {
        return Node(name, *spin).gameObject().AddComponent<engine::ui::Button>();
    }
    // A null component counts as not shown. activeSelf looks at the object's own switch and
    // ignores its parents, so a button can read as shown while the panel is off.
    static bool Shown(const engine::Component* c) { return c && c->gameObject().activeSelf(); }

    // Starts a spin as its button would (the video's reward stands in for the video) and runs it out.
    void SpinOnce() {
        // The free button decides the way in: while it shows, the spin is the free one, otherwise
        // it is one earned by a video.
        if (Shown(spin->freeButton.Get())) {
            spin->FreeButtonClick();
        } else {
            spin->PlayVideoRewards();
        }
        // At most 400 frames of 0.02, or 8 seconds, so a spin that does not end fails the check
        // below and does not hang the run.
        for (int i = 0; i < 400 && spin->isRotate; ++i) Frame(0.02);
        // A failed ASSERT leaves this helper alone; the calling test goes on.
        ASSERT_FALSE(spin->isRotate);
    }
    int Left() { return Store().GetGoLuckyDrawNumber(); }
    static std::string Key(const engine::Stored<std::string>& key) { return key.Get(); }
    void OwnEverything() {
        // These are the two songs the lucky spin can offer in the test catalogue: "Spin" first,
        // then "Wheel".
        for (const char* song : {"Spin", "Wheel"}) Store().SetMusicUnlock(song, 1);
        Store().SetRoleUnlock("Lucky", 1);
        Store().SetVehicleUnlock("Board", 1);
    }

    GoLuckyDraw* spin = nullptr;
};

}  // namespace

TEST_F(Spin, ADayOfThreeSpinsPaysTheRoleThenTheSongAndEndsWithNoChanceLeft) {
    // These flags open the panel by hand; Show(true, false) is the automatic opening.
    spin->Show(false, true);
    EXPECT_EQ(Left(), 3);
    EXPECT_EQ(spin->numberText->text(), "3");
    EXPECT_TRUE(Shown(spin->freeButton.Get()));
    EXPECT_FALSE(Shown(spin->PlayVideoButton.Get()));
    EXPECT_EQ(spin->boxListText[0]->text(), "x200");
    EXPECT_EQ(spin->boxListText[1]->text(), "Spin") << "the first locked lucky-spin song";
    EXPECT_EQ(Key(GoLuckyDraw::GoLuckyDrawMusic), "Spin");
    ASSERT_TRUE(spin->roleOrTail);

    // The first free spin ever lands on the role slot and pays the offer.
    const std::string offered = spin->roleOrTail->Name;
    // 1 is a role and 2 a vehicle. Name and kind are copied before the spin because closing the
    // result replaces the offer.
    const int offeredType = spin->roleType;
    SpinOnce();
    EXPECT_EQ(spin->_index, GoLuckyDraw::kRoleSlot);
    EXPECT_EQ(spin->index, GoLuckyDraw::kRoleSlot) << "the next spin starts there";
    const engine::Vec2 highlight = engine::ui::RectTransform::Of(spin->transparentBox->gameObject()).anchoredPosition();
    const engine::Vec2 slot = spin->boxList[GoLuckyDraw::kRoleSlot]->anchoredPosition();
    EXPECT_NEAR(highlight.x, slot.x, 1e-4);
    // The highlight sits on the box but lower by deviation, so the x values match and the y values
    // differ by that constant.
    EXPECT_NEAR(highlight.y, slot.y - GoLuckyDraw::deviation, 1e-4);
    // Either kind may be the first offer, so the checks follow the one that was drawn.
    if (offeredType == 1) {
        EXPECT_EQ(Store().GetRoleUnlock(offered), 1);
        EXPECT_EQ(Store().GetSelectedRole(), offered);
    } else {
        EXPECT_EQ(Store().GetVehicleUnlock(offered), 1);
        EXPECT_EQ(Store().GetSelectedVehicle(), offered);
    }
    EXPECT_TRUE(Shown(spin->roleImage_2.Get()));
    EXPECT_TRUE(spin->bg_2->activeSelf());
    EXPECT_EQ(Left(), 2);
    // A date alone, such as 2027_12_31, has at most ten characters, so a longer stamp must hold
    // more than the date.
    EXPECT_EQ(engine::Settings::GetString("GoLuckyDrawTime_", "").size() > 10, true) << "the stamp carries the time";
    spin->CloseButton_2Click();
    ASSERT_TRUE(spin->roleOrTail) << "the other kind is offered next";
    // Name and kind are joined, so a role and a vehicle that shared a name would still count as
    // different offers.
    EXPECT_NE(spin->roleOrTail->Name + std::to_string(spin->roleType), offered + std::to_string(offeredType));

    // The second spin of the day lands on the song while one is on offer.
    SpinOnce();
    EXPECT_EQ(spin->_index, GoLuckyDraw::kSongSlot);
    EXPECT_EQ(Store().GetMusicUnlock("Spin"), 1);
    EXPECT_TRUE(Shown(spin->musicImage_2.Get()));
    EXPECT_EQ(spin->musicText_2->text(), "Spin");
    EXPECT_EQ(spin->curGetMusicPath, "Spin");
    spin->CloseButton_2Click();
    // "Spin" is owned now, so closing the result moves the stored offer on.
    EXPECT_EQ(Key(GoLuckyDraw::GoLuckyDrawMusic), "Wheel") << "the next locked song";

    SpinOnce();
    EXPECT_EQ(Left(), 0);
    EXPECT_TRUE(spin->button_Bg->activeSelf());
    EXPECT_FALSE(Shown(spin->PlayVideoButton.Get()));
    EXPECT_FALSE(spin->goNumberText->activeSelf());
    spin->CloseButton_2Click();
    // Called directly, as the button itself is hidden by now; with no chance left it answers with
    // the tip.
    spin->PlayVideoAdvertisementClick();
    EXPECT_TRUE(spin->goTip->activeSelf());
    EXPECT_EQ(spin->goTipText->text(), "No chance left today,Tomorrow will refresh");
    EXPECT_EQ(GoLuckyDraw::StepNumberLuckySpinIn.Get(), 1) << "the free spin; the videos were granted directly";
}

TEST_F(Spin, TheDayResetReadsTheDateOfASixPartStampAndTheClockSetBackGrantsNothing) {
    spin->Show(false, true);
    // Uses one of the three spins and writes the stamp at the start time. The count of 2 is what
    // tells a kept day from a refilled one below.
    SpinOnce();
    spin->CloseButton_2Click();
    spin->Hide();
    // Reopened later that day: the stamp with the time of day still reads as today.
    engine::Clock::SetVirtual(kStart.AddSeconds(5 * 3600.0));
    // The day is compared on opening, which is why each change of the clock is followed by a new
    // Show.
    spin->Show(false, true);
    EXPECT_EQ(Left(), 2);
    spin->Hide();
    // The stamp now lies two days ahead. A mere test for a different date would refill the count
    // to 3.
    engine::Clock::SetVirtual(kStart.AddDays(-2));
    spin->Show(false, true);
    EXPECT_EQ(Left(), 2) << "a stamp in the future is no new day";
    spin->Hide();
    // One day after the stamp, counted from the start time and not from the clock just set back.
    // It also shows that the opening in the past did not spoil the stamp.
    engine::Clock::SetVirtual(kStart.AddDays(1));
    spin->Show(false, true);
    EXPECT_EQ(Left(), 3);
    EXPECT_TRUE(Shown(spin->freeButton.Get()));
}

TEST_F(Spin, AStoredOfferThatIsMissingDisabledOrOwnedIsDrawnAnew) {
    struct Case {
        const char* stored;
        const char* offered;
    };
    // The lambda is called on the spot and hands its changed copy of the level table to UseLevels.
    UseLevels([&] {
        Json rows = DefaultLevels();
        // A copy of row 50000 with an id and name of its own; beyond those, disable is all that
        // sets it apart from its source.
        rows["50001"] = rows["50000"];
        rows["50001"]["id"] = 50001;
        rows["50001"]["musicPath"] = rows["50001"]["musicName"] = "Withdrawn";
        rows["50001"]["disable"] = true;
        return rows;
    }());
    // "A" becomes the case of a stored song that exists but is owned.
    Store().SetMusicUnlock("A", 1);
    // "Wheel" is the telling case: it is kept although "Spin" comes first, so a valid offer is not
    // drawn again. The last three cannot be offered and fall back to the first locked song.
    for (const Case c : {Case{"Spin", "Spin"}, Case{"Wheel", "Wheel"}, Case{"Nowhere", "Spin"},
                         Case{"Withdrawn", "Spin"}, Case{"A", "Spin"}}) {
        // Plays the part of an earlier launch: SetMusicData reads this key and writes back the
        // song it settles on.
        GoLuckyDraw::GoLuckyDrawMusic.Set(c.stored);
        spin->SetMusicData();
        EXPECT_EQ(Key(GoLuckyDraw::GoLuckyDrawMusic), c.offered) << c.stored;
        ASSERT_TRUE(spin->datatableLevel) << c.stored;
        EXPECT_EQ(spin->datatableLevel->musicPath, c.offered) << c.stored;
    }
    GoLuckyDraw::GoLuckyDrawRole.Set("Lucky");
    spin->SetRoleData();
    EXPECT_EQ(spin->roleOrTail->Name, "Lucky") << "an offer kept across launches";
    Store().SetRoleUnlock("Lucky", 1);
    spin->SetRoleData();
    ASSERT_TRUE(spin->roleOrTail);
    // With "Lucky" owned, the vehicle is the one offer left. The two keys work as a pair: the kind
    // on offer holds a name, the other holds "Null".
    EXPECT_EQ(spin->roleType, 2) << "the owned role gives way to the vehicle";
    EXPECT_EQ(Key(GoLuckyDraw::GoLuckyDrawRole), "Null");
    EXPECT_EQ(Key(GoLuckyDraw::GoLuckyDrawTail), "Board");
}

TEST_F(Spin, AVideoNeverPaysAnOfferOwnedSinceThePanelOpened) {
    spin->Show(false, true);
    // Uses up the free spin, which lands on the role slot, so the next spin is the second of the
    // day, the one that would go to the song.
    SpinOnce();
    spin->CloseButton_2Click();
    ASSERT_EQ(Left(), 2);
    ASSERT_EQ(Key(GoLuckyDraw::GoLuckyDrawMusic), "Spin");
    // Both songs and the last role or vehicle are bought elsewhere while the panel shows.
    OwnEverything();
    // The first spin sent unlock events of its own; they must be gone before the empty checks
    // below.
    ClearEvents();
    SpinOnce();
    EXPECT_NE(spin->_index, GoLuckyDraw::kSongSlot) << "no song left to promise";
    EXPECT_TRUE(spin->isMusicOver);
    EXPECT_TRUE(Events("Unclock_Suc").empty());
    EXPECT_TRUE(Events("Skin_Get").empty());
    // SetUp took the gold down to zero, so a balance above it shows that coins were paid.
    EXPECT_GT(Store().PlayerGold(), 0) << "coins instead";
}

TEST_F(Spin, WithEverythingOwnedTheSlotsShowTheGiftAndTheGiftRulePaysTheLastCoins) {
    OwnEverything();
    spin->Show(false, true);
    EXPECT_TRUE(spin->isMusicOver);
    EXPECT_TRUE(spin->isRoleOver);
    // With no song to name, the slot's label is switched off.
    EXPECT_FALSE(Shown(spin->boxListText[1].Get()));
    EXPECT_EQ(Key(GoLuckyDraw::GoLuckyDrawRole), "Null");
    for (int round = 0; round < 6; ++round) {
        const int before = Store().PlayerGold();
        // Sets the result by hand in place of a spin, three rounds with the gift box and three
        // with the role slot. With nothing left to win both must pay alike.
        spin->currentRewardData = Record(round % 2 == 0 ? GoLuckyDrawDataType::GiftBox : GoLuckyDrawDataType::Role);
        spin->TokenAnimator();
        // 1000 is the last coin record in goLuckyDrawRewards.
        EXPECT_EQ(Store().PlayerGold(), before + 1000);
        EXPECT_TRUE(Shown(spin->goldImage_2.Get()));
        EXPECT_EQ(spin->numberText_2->text(), "X1000");
        spin->CloseButton_2Click();
        EXPECT_FALSE(spin->bg_2->activeSelf());
    }
}

TEST_F(Spin, PicksFollowTheirWeightsAndStayInTheirTables) {
    std::map<int, int> slots;
    constexpr int kDraws = 15000;
    for (int i = 0; i < kDraws; ++i) ++slots[spin->CoinSlot()];
    // The weights add up to 150, so slot 0 should take 50/150, about a third of the draws, and
    // slot 7 about a fifteenth.
    const std::map<int, double> expected{{0, 50}, {2, 40}, {3, 30}, {5, 20}, {7, 10}};
    // Equal sizes mean that each coin slot came up at least once and no other slot did: looking up
    // a slot below would quietly add it with a count of 0.
    ASSERT_EQ(slots.size(), expected.size());
    for (const auto& [slot, weight] : expected) {
        // 0.015 of 15000 draws is 225. For slot 0, with about 5000 expected, that is nearly four
        // standard deviations.
        EXPECT_NEAR(slots[slot] / double(kDraws), weight / 150, 0.015) << slot;
    }
    for (int i = 0; i < 2000; ++i) {
        // The result is an index from 0 to 2.
        const int pick = spin->GetProbability(GoLuckyDraw::probability_GiftBox);
        ASSERT_GE(pick, 0);
        ASSERT_LT(pick, 3);
    }
}

TEST_F(Spin, TheFirstAutomaticShowOfANewDayCountsAfterItsResetAndSendsTheOfferShow) {
    // Starts above zero, so the 0 read after Show proves that the opening cleared it.
    AutoUIPanelController::Instance().SetLevelNumber(4);
    Store().SetIsColdStart(false);
    spin->Show(true, false);
    EXPECT_EQ(AutoUIPanelController::Instance().LevelNumber(), 0);
    EXPECT_EQ(Store().LuckyDrawNumber.Get(), 0);
    // The reset clears LuckyDrawDay, as the end of this test shows, so a 1 here means the show was
    // counted after the reset. The first show of the day goes to this counter and leaves
    // LuckyDrawNumber at 0; the second raises that one.
    EXPECT_EQ(Store().LuckyDrawDay.Get(), 1);
    EXPECT_EQ(Store().PushAdsShowBackNumber.Get(), 1);
    const auto in = Events("LuckySpin_In");
    ASSERT_EQ(in.size(), 1u);
    EXPECT_EQ(in[0]["properties"]["CType"], "level");
    ASSERT_EQ(Events("Push_Ads_Show").size(), 1u);
    EXPECT_EQ(Events("Push_Ads_Show")[0]["properties"]["CType"], "back");
    spin->CloseButtonClick();
    spin->Show(true, false);
    EXPECT_EQ(Store().LuckyDrawNumber.Get(), 1);
    // The scheduler's reset leaves today's count alone and clears it on a later day.
    spin->ResetDataTime();
    EXPECT_EQ(Store().LuckyDrawNumber.Get(), 1);
    engine::Clock::SetVirtual(kStart.AddDays(1));
    spin->ResetDataTime();
    EXPECT_EQ(Store().LuckyDrawNumber.Get(), 0);
    EXPECT_EQ(Store().LuckyDrawDay.Get(), 0);
}

TEST_F(Spin, APreviewLetsTheMenuMusicGoOnHoweverThePanelClosesAndTheResultFollowsTheSound) {
    AudioUIPanel* audio = root->GetAudioUIPanel();
    ASSERT_TRUE(audio);
    audio->bgAudioSource = &audio->gameObject().AddComponent<engine::AudioSource>();
    // 80000 samples at 8000 a second give ten seconds of silent menu music. The preview below
    // lasts one second.
    audio->bgAudioSource->SetClip(engine::AudioClip::FromSamples("menu", 8000, 1, std::vector<float>(80000)));
    audio->bgAudioSource->Play();
    const auto clip = engine::AudioClip::FromSamples("preview", 8000, 1, std::vector<float>(8000));
    // false tests the slot's preview, true the one in the result.
    for (const bool result : {false, true}) {
        spin->Show(false, true);
        if (result) {
            spin->PopAudioPlay(clip);
        } else {
            spin->AudioPlay(clip);
        }
        EXPECT_FALSE(audio->bgAudioSource->isPlaying()) << result;
        // Switched off from outside, without its close button.
        spin->gameObject().SetActive(false);
        // The menu music has to come back from the panel being switched off, since no close
        // handler ran here.
        EXPECT_TRUE(audio->bgAudioSource->isPlaying()) << result;
        EXPECT_FALSE(spin->isPlaying || spin->isPopPlaying);
        EXPECT_FALSE(spin->popMainAudioSource->isPlaying());
    }
    // A won song's result takes the slot's clip away; the menu music goes on until the result's
    // own preview plays, and again once the result closes.
    spin->Show(false, true);
    spin->AudioPlay(clip);
    spin->InitShowPopMusic("Spin");
    EXPECT_FALSE(spin->isPlaying);
    EXPECT_FALSE(spin->mainAudioSource->clip());
    EXPECT_TRUE(audio->bgAudioSource->isPlaying());
    spin->PopAudioPlay(clip);
    EXPECT_FALSE(audio->bgAudioSource->isPlaying());
    // Puts up the song picture, which a won song's result shows, before that result is closed.
    spin->musicImage_2->gameObject().SetActive(true);
    spin->CloseButton_2Click();
    EXPECT_TRUE(audio->bgAudioSource->isPlaying());
    EXPECT_FALSE(spin->isPlaying || spin->isPopPlaying);
    spin->Hide();
    Store().SetVoice.Set(1);
    spin->InitShowPopMusic("Spin");
    // SetVoice at 1 means the sound is off. The volume is set in InitShowPopMusic, so the call is
    // repeated after each change of the setting.
    EXPECT_EQ(spin->popMainAudioSource->volume(), 0.0f);
    Store().SetVoice.Set(0);
    spin->InitShowPopMusic("Spin");
    EXPECT_EQ(spin->popMainAudioSource->volume(), 1.0f);
}
