#include <set>

#include "engine/core/Random.h"
#include "engine/store/Settings.h"
#include "game/StoreFixture.h"

using namespace test;

namespace {

class SongsTest : public StoreTest {
protected:
    // A rotation A, B, C, D of free ordinary songs; `video` marks ad songs.
    void Rotation(const std::vector<const char*>& video = {}) {
        Json rows = Json::object();
        int id = 1;
        for (const char* path : {"tutorial", "A", "B", "C", "D"}) {
            Json row = {{"id", id}, {"group", 1}, {"musicPath", path}, {"ad", 0}};
            for (const char* v : video) {
                if (std::string(v) == path) row["ad"] = 1;
            }
            rows[std::to_string(id++)] = row;
        }
        UseLevels(rows);
    }
    void Unlock(std::initializer_list<const char*> paths) {
        for (const char* p : paths) Store().SetMusicUnlock(p, 1);
    }
    std::string Next() {
        Store().NextMusicInfo();
        return Store().nextPlayMusicInfoItemID;
    }
};

}  // namespace

TEST_F(SongsTest, AStoredSongThatIsGoneOrWithdrawnReadsAsTheTutorial) {
    for (const char* stored : {"NoSuchSong", "Gone"}) {
        engine::Settings::SetString("PlayerPlayMusicID_", stored);
        EXPECT_EQ(Store().PlayerPlayMusicID(), "tutorial");
        EXPECT_TRUE(Store().isMusicDisable);
        EXPECT_EQ(engine::Settings::GetString("PlayerPlayMusicID_"), "tutorial");
    }
    Store().SetPlayMusic("C");
    EXPECT_EQ(Store().PlayerPlayMusicID(), "C");
    EXPECT_FALSE(Store().isMusicDisable);
    EXPECT_EQ(Store().LastNameID.Get(), "tutorial");
}

TEST_F(SongsTest, TheCatalogueListsHighIdsFirstAndGroupsByLowestId) {
    const auto& all = Store().allMusicInfoItmes;
    ASSERT_EQ(all.size(), DefaultLevels().size());
    EXPECT_EQ(all.front().id, 900);
    EXPECT_EQ(all[3].id, 60000);
    EXPECT_EQ(all[4].id, 1);
    EXPECT_EQ(Store().GetMusicInfoDic().front().first, 1);
    EXPECT_EQ(Store().GetMusicInfoDic()[1].first, 2);
}

TEST_F(SongsTest, TheNextSongAfterAWinFollowsTheRotation) {
    struct Case {
        const char* current;
        std::vector<const char*> unlocked;
        std::vector<const char*> video;
        const char* next;
        bool unlockedOnTheWay;
    };
    const Case cases[] = {
        {"B", {"A", "B", "D"}, {}, "D", false},    // C locked, skipped
        {"B", {"A", "B"}, {}, "tutorial", false},  // nothing ahead: the first
        {"B", {"A", "B", "D"}, {"C"}, "C", true},  // a video song ahead is unlocked
        {"D", {"A", "D"}, {"C"}, "C", true},       // the last: first locked video song from the start
        {"D", {"A", "D"}, {}, "tutorial", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        Rotation({c.video.begin(), c.video.end()});
        for (const char* path : {"A", "B", "C", "D"}) Store().SetMusicUnlock(path, 0);
        Unlock({"tutorial"});
        for (const char* u : c.unlocked) Store().SetMusicUnlock(u, 1);
        Store().SetPlayMusic(c.current);
        Store().MusicUnlockRedPoint.Set(0);
        EXPECT_EQ(Next(), c.next);
        if (c.unlockedOnTheWay) {
            EXPECT_EQ(engine::Settings::GetInt(std::string("MusicUnlock_") + c.next), 1);
        }
        EXPECT_EQ(Store().MusicUnlockRedPoint.Get(), c.unlockedOnTheWay ? 1 : 0);
    }
    // All unlocked: any song of the rotation, the current one included.
    for (const char* path : {"tutorial", "A", "B", "C", "D"}) Store().SetMusicUnlock(path, 1);
    Store().SetPlayMusic("B");
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) seen.insert(Next());
    EXPECT_EQ(seen, (std::set<std::string>{"tutorial", "A", "B", "C", "D"}));
}

TEST_F(SongsTest, ASpecialOrPaidSongReturnsToTheLastOrdinarySong) {
    Store().SetPlayMusic("Special");
    EXPECT_EQ(Next(), "tutorial");
    Store().GetNextOrdinaryMusic.Set("C");
    EXPECT_EQ(Next(), "C");
    Store().SetNextMusicInfo("");
    EXPECT_EQ(Store().PlayerPlayMusicID(), "C");
    EXPECT_EQ(Store().LastNameID.Get(), "Special");
    EXPECT_EQ(engine::Settings::GetString("LatelyLevelId_"), "Special");
}

TEST_F(SongsTest, PicksOfPrizeOfferAndChallengeSongsSkipWithdrawnRows) {
    // Withdraw every prize and offer candidate but one of each kind.
    Json rows = DefaultLevels();
    rows["8"] = {{"id", 8}, {"group", 2}, {"musicPath", "GoneToo"}, {"disable", true}};
    rows["901"] = {{"id", 901}, {"group", 3}, {"musicPath", "GoneSpecial"}, {"disable", true}};
    rows["10001"] = {{"id", 10001}, {"group", 4}, {"musicPath", "GoneEvent"}, {"disable", true}, {"newSortId", -5}};
    rows["50001"] = {{"id", 49999 + 2}, {"group", 5}, {"musicPath", "GoneSpin"}, {"disable", true}};
    rows["60001"] = {{"id", 59999}, {"group", 6}, {"musicPath", "NotWheel"}};
    rows["59990"] = {{"id", 60001}, {"group", 6}, {"musicPath", "GoneWheel"}, {"disable", true}};
    UseLevels(rows);
    for (int i = 0; i < 40; ++i) {
        const auto [song, found] = Store().GetRandomNotUnlockedMusic();
        ASSERT_TRUE(found);
        EXPECT_FALSE(song->disable) << song->musicPath;
        const datatable_level* challenge = Store().GetChallengeLevel();
        ASSERT_NE(challenge, nullptr);
        EXPECT_EQ(challenge->musicPath, "B");
    }
    for (const auto& row : Store().GetSpecialMusicInfos()) EXPECT_FALSE(row.disable);
    EXPECT_EQ(Store().GetIntermalStartActivitesMusicInfo()->musicPath, "Event");
    EXPECT_EQ(Store().GetActivitesMusicInfo()->musicPath, "Paid");
    EXPECT_EQ(Store().GetLuckySpinMusic()->musicPath, "Spin");
    EXPECT_EQ(Store().GetSettlementMusic()->musicPath, "Wheel");
    // A pick no longer makes the tutorial song current by accident.
    Store().SetPlayMusic("C");
    Store().GetMusicInfo(Store().GetChallengeLevel()->musicPath);
    EXPECT_EQ(Store().PlayerPlayMusicID(), "C");
}

TEST_F(SongsTest, WithNoOtherCandidateTheChallengeMayBeTheCurrentSong) {
    Store().SetMusicUnlock("B", 1);
    Store().SetPlayMusic("B");
    const datatable_level* challenge = Store().GetChallengeLevel();
    ASSERT_NE(challenge, nullptr);
    EXPECT_EQ(challenge->musicPath, "B");
    Store().SetMusicUnlock("B", 7);  // neither locked nor unlocked: nothing qualifies
    EXPECT_EQ(Store().GetChallengeLevel(), nullptr);
}

TEST_F(SongsTest, TheSongOfferDoesNotRepeatItselfWhileThereIsAChoice) {
    UseLevels({{"1", {{"id", 1}, {"musicPath", "tutorial"}}},
               {"2", {{"id", 2}, {"musicPath", "A"}}},
               {"3", {{"id", 3}, {"musicPath", "B"}}}});
    Store().SetMusicUnlock("tutorial", 1);
    std::string last = Store().GetRandomNotUnlockedMusic().first->musicPath;
    for (int i = 0; i < 10; ++i) {
        const std::string pick = Store().GetRandomNotUnlockedMusic().first->musicPath;
        EXPECT_NE(pick, last);
        last = pick;
    }
    Store().SetMusicUnlock("A", 1);
    Store().SetMusicUnlock("B", 1);
    EXPECT_FALSE(Store().GetRandomNotUnlockedMusic().second);
    EXPECT_FALSE(Store().GetMusicCount());
}

TEST_F(SongsTest, UnlockingEveryFreeSongHappensOnlyBeforeTheTutorialIsUnlocked) {
    Store().UnlockAllMusic();
    EXPECT_EQ(Store().GetMusicUnlock("A"), 1);
    EXPECT_EQ(Store().GetMusicUnlock("B"), 0);  // a video song
    EXPECT_EQ(engine::Settings::GetInt("MusicUnlock_C"), 1);
    Store().SetMusicUnlock("C", 0);
    Store().UnlockAllMusic();
    EXPECT_EQ(Store().GetMusicUnlock("C"), 0);
}
