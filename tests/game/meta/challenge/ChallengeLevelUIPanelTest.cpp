// The daily challenge: the song of the day, the entry, the tiers a run pays and the way back out.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/meta/challenge/ChallengeLevelUIPanel.h"
#include "game/ui/RunPanelFixture.h"

using namespace test;

namespace {

// Opens the daily challenge panel on the run fixture and checks the progress bar, the payouts, the
// entry and the return to the earlier song. Show with false opens the entry and with true opens
// the result, where the type after the stars is 1 from the settlement and 0 from the pause panel.
// The song of the day and the tiers already paid are kept in the store, so one Show affects the
// next. Moving the virtual clock on by a day starts them afresh.
engine::ui::Button* MakeButton(const char* name) {
    return &engine::ui::RectTransform::Create(name).gameObject().AddComponent<engine::ui::Button>();
}

class Challenge : public RunPanelTest {
protected:
    void SetUp() override {
        RunPanelTest::SetUp();
        root->internalUIPrefab[14] = Bare<ChallengeLevelUIPanel>("ChallengeLevelUIPanel", false, [](auto& p) {
            // These parts stand alone and are not children of the panel, so their own active flags
            // show what the panel switched.
            p.goStart = &engine::GameObject::Create("goStart");
            p.goEnd = &engine::GameObject::Create("goEnd");
            p.goGet = &engine::GameObject::Create("goGet");
            p.adButton = MakeButton("adButton");
            p.levelInButton = MakeButton("levelInButton");
            p.getNormalButton = MakeButton("getNormalButton");
            p.overCloseButton = MakeButton("overCloseButton");
            p.songIcon = &engine::ui::RectTransform::Create("songIcon").gameObject().AddComponent<engine::ui::Image>();
            // One tick and one gold text for each of the three tiers in the reward table below.
            for (int i = 0; i < 3; ++i) {
                p.duigouLsit.emplace_back(&engine::GameObject::Create("tick"));
                p.goldTextList.emplace_back(
                    &engine::ui::RectTransform::Create("gold").gameObject().AddComponent<engine::ui::Text>());
            }
        });
        // Every combination of 100, 200 and 400 has a different sum, so the coins paid show which
        // tiers were counted.
        Store().challengeLevelDatas = {
            {1, LandRweardType::Diamond, 100}, {2, LandRweardType::Diamond, 200}, {3, LandRweardType::Diamond, 400}};
        // Two songs qualify: B of the fixture's table and E.
        levels["20"] = levels["3"];
        // The copied level needs its own id and music path to count as a second song.
        levels["20"]["id"] = 20;
        levels["20"]["musicPath"] = "E";
        UseLevels(levels);
        // A fixed seed makes the draw of the song the same in each run.
        engine::Random::Seed(5);
        panel = root->GetChallengeLevelUIPanel();
        ASSERT_TRUE(panel);
    }
    static bool On(engine::Component* part) { return part && part->gameObject().activeSelf(); }
    int Ticks() const {
        int n = 0;
        for (auto& tick : panel->duigouLsit) n += tick->activeSelf() ? 1 : 0;
        return n;
    }
    // A challenge run that ends on the settlement with `stars`.
    int Result(int stars) {
        // Read before the new stars are stored, because Show is given the best from before this
        // run.
        const int best = Store().GetChallengeLevelMusicStar();
        const int before = Store().PlayerGold();
        panel->Show(true, stars, 1, best, false);
        Store().SetChallengeLevelMusicStar(stars);
        panel->GetNormalButtonClick();
        // Both collect handlers are called. The difference in coins is what the result paid, and
        // it is 0 when no tier is due.
        panel->GetButtonClick();
        return Store().PlayerGold() - before;
    }

    ChallengeLevelUIPanel* panel = nullptr;
};

}  // namespace

TEST_F(Challenge, TheBarFollowsTheStarTable) {
    // Marks come at 3, 6 and 9 stars, but the fill is not in proportion to the stars: 3 gives 0, 5
    // gives 0.25 and 6 gives 0.5. Above 9 both stay at their highest value.
    const std::pair<int, ChallengeLevelUIPanel::Progress> rows[] = {{0, {0, 0}},     {2, {0, 0}},    {3, {0, 1}},
                                                                    {5, {0.25f, 1}}, {6, {0.5f, 2}}, {8, {0.75f, 2}},
                                                                    {9, {1, 3}},     {12, {1, 3}}};
    for (const auto& [stars, want] : rows) {
        const auto got = ChallengeLevelUIPanel::ProgressFor(stars);
        EXPECT_FLOAT_EQ(got.fill, want.fill) << stars;
        EXPECT_EQ(got.marks, want.marks) << stars;
    }
}

TEST_F(Challenge, EachTierPaysOnceADayAndOnlyFromTheResultsOpening) {
    panel->Show(false, 0, 0, 0, false);
    // 7 stars reach the marks at 3 and 6, which pay 100 + 200.
    EXPECT_EQ(Result(7), 300) << "tiers 1 and 2";
    EXPECT_EQ(Store().ChallengeLevelRewardNumber.Get(), 2);
    EXPECT_EQ(Ticks(), 2);
    // 9 stars reach all three tiers, but the first two were paid by the run before, which leaves
    // 400.
    EXPECT_EQ(Result(9), 400) << "only tier 3";
    EXPECT_EQ(Result(9), 0) << "nothing more today";
    EXPECT_TRUE(On(panel->overCloseButton.Get()));
    EXPECT_FALSE(On(panel->getNormalButton.Get()));
    // The ticks show the tiers reached, not those paid by this run, so all three stay on.
    EXPECT_EQ(Ticks(), 3);

    // Opening the result counts the tiers as paid, even if nothing is collected.
    engine::Clock::SetVirtual(engine::Clock::Now().AddDays(1));
    panel->Show(false, 0, 0, 0, false);
    panel->Show(true, 6, 1, 0, false);
    EXPECT_EQ(Store().ChallengeLevelRewardNumber.Get(), 2);
    // Closes without collecting. The same 6 stars then pay nothing, because the tiers were marked
    // as paid on opening.
    panel->OverCloseButtonClick();
    EXPECT_EQ(Result(6), 0);
}

TEST_F(Challenge, DoublingPaysTwiceAndSaysSo) {
    Store().GetChallengeLevelTimeUpdate();
    const int before = Store().PlayerGold();
    panel->Show(true, 4, 1, 0, false);
    panel->PlayVideoEndRewards();
    // A second reward call must not double again: 4 stars reach tier 1, and 100 becomes 200, not
    // 400.
    panel->PlayVideoEndRewards();
    panel->GetNormalButtonClick();
    EXPECT_EQ(Store().PlayerGold() - before, 200);
    const auto got = Events("Coins_Get");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]["properties"]["IsDouble"], true);
}

TEST_F(Challenge, TheEntryVideoIsNeededOnceADay) {
    panel->Show(false, 0, 0, 0, false);
    ASSERT_TRUE(panel->musicInfoItem);
    // A copy of the name, since the later Show calls may change musicInfoItem.
    const std::string song = panel->musicInfoItem->musicPath;
    EXPECT_TRUE(On(panel->adButton.Get()));
    EXPECT_FALSE(On(panel->levelInButton.Get()));
    panel->PlayVideoRewards();
    EXPECT_EQ(Store().PlayerPlayMusicID(), song);
    // The song played before is kept here, so that the result can go back to it.
    EXPECT_EQ(Store().LastNameID.Get(), "A");
    EXPECT_EQ(Store().ChallengeLevelPattern.Get(), 1);
    EXPECT_EQ(Store().GetMusicUnlock(song), 1);
    EXPECT_EQ(run->nextLevels, 1);

    panel->Show(false, 0, 0, 0, false);
    EXPECT_EQ(panel->musicInfoItem->musicPath, song) << "the same song all day";
    EXPECT_FALSE(On(panel->adButton.Get()));
    EXPECT_TRUE(On(panel->levelInButton.Get()));

    engine::Clock::SetVirtual(engine::Clock::Now().AddDays(1));
    panel->Show(false, 0, 0, 0, false);
    EXPECT_TRUE(On(panel->adButton.Get())) << "a new day asks for the video again";
}

TEST_F(Challenge, AStoredSongThatIsGoneOrSwitchedOffIsDrawnAnew) {
    for (const char* stored : {"Gone", "NoSuchSong"}) {
        // Draws a valid song for today first, so the name written next is replaced for being
        // unusable and not because the day is new.
        panel->Show(false, 0, 0, 0, false);
        Store().CurrentChallengeLevel.Set(stored);
        panel->Show(false, 0, 0, 0, false);
        ASSERT_TRUE(panel->musicInfoItem) << stored;
        EXPECT_NE(panel->musicInfoItem->musicPath, stored);
        EXPECT_FALSE(panel->musicInfoItem->disable);
        // The new draw is stored as well, otherwise the bad name would turn up again at the next
        // opening.
        EXPECT_EQ(Store().CurrentChallengeLevel.Get(), panel->musicInfoItem->musicPath);
    }
}

TEST_F(Challenge, TheResultGoesBackToTheEarlierSong) {
    panel->Show(false, 0, 0, 0, false);
    panel->PlayVideoRewards();
    const std::string challenge = Store().PlayerPlayMusicID();
    ASSERT_EQ(run->nextLevels, 1);

    // From the settlement (type 1): the settlement goes on, no level loads here.
    panel->Show(true, 2, 1, 0, false);
    panel->OverCloseButtonClick();
    EXPECT_EQ(Store().ChallengeLevelPattern.Get(), 0);
    // Still the one load from the entry, so closing this result started none.
    EXPECT_EQ(run->nextLevels, 1);
    EXPECT_FALSE(panel->gameObject().activeSelf());

    // From the pause panel's quit (type 0): the earlier song loads.
    Store().ChallengeLevelPattern.Set(1);
    panel->Show(true, 3, 0, 0, false);
    panel->GetNormalButtonClick();
    // The level change is checked after two seconds of run time, as it need not happen within the
    // click.
    RunFor(2.0);
    EXPECT_EQ(Store().PlayerPlayMusicID(), "A");
    // The two names have changed places: "A" plays again and the challenge song is now the last
    // one.
    EXPECT_EQ(Store().LastNameID.Get(), challenge);
    EXPECT_EQ(Store().playLevelType, "challengeend");
    EXPECT_EQ(Store().ChallengeLevelPattern.Get(), 0);
    EXPECT_EQ(run->nextLevels, 2);
}

TEST_F(Challenge, ANewSongDoesNotKeepTheCoverOfTheLastOne) {
    const auto note = std::make_shared<engine::ui::Sprite>();
    // Set before the first Show, because this is the picture the icon must return to when the song
    // changes.
    panel->songIcon->sprite = note;
    panel->Show(false, 0, 0, 0, false);
    ASSERT_TRUE(panel->musicInfoItem);
    std::string song = panel->musicInfoItem->musicPath;
    // As if its cover had loaded; the fixture's songs have none to load.
    const auto cover = std::make_shared<engine::ui::Sprite>();
    panel->songIcon->sprite = cover;
    panel->Show(false, 0, 0, 0, false);
    EXPECT_EQ(panel->songIcon->sprite, cover) << "the same song keeps its cover";
    // With two songs to draw from, a new day can bring the same one again, so up to 20 days are
    // tried. The assertion after the loop stops the test if the song never changed.
    for (int day = 0; day < 20 && panel->musicInfoItem->musicPath == song; ++day) {
        engine::Clock::SetVirtual(engine::Clock::Now().AddDays(1));
        panel->Show(false, 0, 0, 0, false);
    }
    ASSERT_NE(panel->musicInfoItem->musicPath, song);
    // The old cover must give way to the first picture at once, even though the new song has no
    // cover to load.
    EXPECT_EQ(panel->songIcon->sprite, note);
}
