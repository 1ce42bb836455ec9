// The song list: which songs each tab lists and in what order, how a row shows a song (and that a
// recycled row forgets the song before), and the coin unlock that charges only what the player has.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/meta/songs/CellViewRow.h"
#include "game/meta/songs/MultipleCellTypes.h"
#include "game/ui/RunPanelFixture.h"
#include "game/ui/screens/GoldUIPanel.h"

using namespace test;

namespace {

// A catalogue with one song of each kind the tabs tell apart.
Json Catalogue() {
    // Rows are keyed by the id as text. Each one starts as a plain, free, enabled song, and its
    // add call names just the fields that differ.
    Json rows = Json::object();
    const auto add = [&](int id, const std::string& path, Json extra) {
        Json row = {{"id", id},
                    {"group", id < 900 ? 1 : 2},
                    {"musicName", path},
                    {"musicPath", path},
                    {"headSprite", path},
                    {"gold", 0},
                    {"ad", 0},
                    {"musicUnlockType", 0},
                    {"disable", false},
                    {"labelType", 0},
                    {"musicType", 0},
                    {"newSortId", id},
                    {"speedAdd", {0.0, 0.1, 0.2, 0.3}}};
        // The extras go in after the defaults so that they win; the reverse order would undo them.
        for (const auto& [k, v] : extra.items()) row[k] = v;
        rows[std::to_string(id)] = row;
    };
    add(1, "tutorial", {});
    // Sort id 90 moves this song to the end of the Pop list, while the All list still has it
    // second.
    add(2, "hot", {{"labelType", 1}, {"newSortId", 90}});
    add(3, "paid", {{"gold", 500}, {"musicUnlockType", 3}});
    // This is the one song with labelType 2 and the one with musicType 1, and it alone fills the
    // New and Meow lists.
    add(4, "video", {{"ad", 1}, {"musicUnlockType", 2}, {"labelType", 2}, {"musicType", 1}});
    // Its label is the same as that of the hot song, but a disabled song is expected in no list.
    add(5, "gone", {{"disable", true}, {"labelType", 1}});
    // Locked, this song appears in no list; once unlocked it leads both All and Hot.
    add(901, "special", {{"musicUnlockType", 2}, {"labelType", 1}});
    add(902, "specialPaid", {{"musicUnlockType", 3}, {"gold", 800}, {"labelType", 0}});
    add(10001, "holiday", {{"ad", 1}, {"musicUnlockType", 2}});
    add(10002, "holidayHot", {{"ad", 1}, {"musicUnlockType", 2}, {"labelType", 1}, {"musicType", 2}});
    add(20001, "eventBand", {{"musicUnlockType", 2}});
    add(50001, "spin", {{"musicUnlockType", 2}, {"labelType", 1}});
    return rows;
}

std::vector<std::string> Ids(const MultipleCellTypes::SongList& list) {
    std::vector<std::string> ids;
    // The cast is to a reference, so an entry of another type throws and fails the test instead of
    // being misread.
    for (const auto& entry : list) ids.push_back(dynamic_cast<const RowData&>(*entry).id);
    return ids;
}

class SongList : public RunPanelTest {
protected:
    void SetUp() override {
        RunPanelTest::SetUp();
        // The catalogue is in place before the model is created and its lists are built.
        UseLevels(Catalogue());
        root->internalUIPrefab[19] = Bare<GoldUIPanel>("GoldUIPanel", false);
        model = &engine::GameObject::Create("MultipleCellTypes").AddComponent<MultipleCellTypes>();
    }
    // The lists are a snapshot of the store's unlocks, so a test that changes an unlock afterwards
    // has to build again to see it.
    void Build() { model->InternalUIInitShow(true); }
    MultipleCellTypes* model = nullptr;
};

// A row with the parts its rules drive.
class SongRow : public SongList {
protected:
    void SetUp() override {
        SongList::SetUp();
        auto& go = engine::ui::RectTransform::Create("row").gameObject();
        row = &go.AddComponent<CellViewRow>();
        // Creates a named part directly under the row, since each part is its own node that the
        // row can switch on or off.
        const auto child = [&go](const char* name) -> engine::GameObject& {
            return engine::ui::RectTransform::Create(name, &engine::ui::RectTransform::Of(go)).gameObject();
        };
        row->goLcok = &child("goLcok");
        row->goUnlock = &child("goUnlock");
        row->tokenUnlockButton = &child("tokenUnlockButton").AddComponent<engine::ui::Button>();
        row->videoUnlockButton = &child("videoUnlockButton").AddComponent<engine::ui::Button>();
        row->tokenUnlockText = &child("tokenUnlockText").AddComponent<engine::ui::Text>();
        row->goGoldTips = &child("goGoldTips");
        for (int i = 0; i < 3; ++i) row->goStarCrownTrophyList.emplace_back(&child("frame"));
        // Nine marks in one flat list serve three frames of three stars each.
        for (int i = 0; i < 9; ++i) row->goStarList.emplace_back(&child("mark"));
        // The tip starts hidden, so finding it active later proves that the refused purchase
        // raised it.
        row->goGoldTips->SetActive(false);
        Frame();
    }
    void Show(const std::string& song) {
        Build();
        // Looks the song up in the All list, so a song missing there leaves the row as it was.
        // Each call reuses the same row, which is what makes it a recycled one.
        for (const auto& entry : model->_dataNewRecommend) {
            if (dynamic_cast<RowData&>(*entry).id == song) row->SetData(*entry, 0);
        }
    }
    bool Shown(const engine::Ref<engine::ui::Button>& b) const { return b->gameObject().activeSelf(); }
    CellViewRow* row = nullptr;
};

}  // namespace

TEST_F(SongList, EachTabListsItsSongsInItsOrder) {
    // The spin song is unlocked before the build; left locked, it would be missing from All and
    // Hot.
    Store().SetMusicUnlock("spin", 1);
    Build();
    // All: unlocked special and reward songs, then every ordinary song, then the event band.
    EXPECT_EQ(Ids(model->_dataNewRecommend),
              (std::vector<std::string>{"spin", "tutorial", "hot", "paid", "video", "holiday", "eventBand"}));
    // Hot: songs of 900 and above (only when unlocked) before the ordinary ones, whatever their order.
    EXPECT_EQ(Ids(model->_dataHot), (std::vector<std::string>{"spin", "hot"}));
    EXPECT_EQ(Ids(model->_dataNew), (std::vector<std::string>{"video"}));
    // Pop lists a locked activity song, but not a locked song of the event band above it.
    EXPECT_EQ(Ids(model->_dataPop), (std::vector<std::string>{"holiday", "spin", "tutorial", "paid", "hot"}));
    // Event: the paid songs and the event band, locked or not.
    EXPECT_EQ(Ids(model->_dataActivites), (std::vector<std::string>{"paid", "specialPaid", "holiday", "eventBand"}));
    EXPECT_EQ(Ids(model->_dataPiano), (std::vector<std::string>{}));
    EXPECT_EQ(Ids(model->_dataMeow), (std::vector<std::string>{"video"}));

    Store().SetMusicUnlock("special", 1);
    Build();
    // Both special and spin are unlocked now, and 901 comes before 50001.
    EXPECT_EQ(Ids(model->_dataNewRecommend).front(), "special");
    EXPECT_EQ(Ids(model->_dataHot), (std::vector<std::string>{"special", "spin", "hot"}));
}

TEST_F(SongList, RowsCarryThePriceOnlyOfGoldOrVideoSongs) {
    Build();
    for (const auto& entry : model->_dataActivites) {
        const auto& row = dynamic_cast<const RowData&>(*entry);
        SCOPED_TRACE(row.id);
        EXPECT_EQ(row.ctype, "Event");
        // The Event list mixes two coin songs, at 500 and 800, with two that cost no coins; those
        // must carry a price of 0 and isGold false.
        EXPECT_EQ(row.tokenNumber, row.id == "paid" ? 500 : row.id == "specialPaid" ? 800 : 0);
        EXPECT_EQ(row.isGold, row.tokenNumber != 0);
    }
}

TEST_F(SongList, TheEventTabReportsALockedActivitySongEachTimeItIsPicked) {
    Build();
    model->UpdateItemData(1);
    model->UpdateItemData(1);
    // Two picks give two events although the catalogue holds two locked activity songs, so the
    // report is made per pick and not per song.
    EXPECT_EQ(Events("Ads_Show").size(), 2u);
    // Both activity songs are unlocked, which leaves nothing to report on the next pick.
    Store().SetMusicUnlock("holiday", 1);
    Store().SetMusicUnlock("holidayHot", 1);
    model->UpdateItemData(1);
    EXPECT_EQ(Events("Ads_Show").size(), 2u);
    model->UpdateItemData(5);
    // _data points at one of the tab lists, so comparing addresses shows which tab is current.
    EXPECT_EQ(model->_data, &model->_dataActivites) << "an unknown tab keeps the list";
}

TEST_F(SongRow, ARecycledRowOffersOnlyTheSongItNowShows) {
    // The coin song goes first because it leaves the most behind: a price, an active coin button
    // and the "Coin" kind.
    Show("paid");
    EXPECT_TRUE(Shown(row->tokenUnlockButton));
    EXPECT_FALSE(Shown(row->videoUnlockButton));
    EXPECT_EQ(row->tokenUnlockText->text(), "500");
    EXPECT_EQ(row->lockt, "Coin");

    Show("video");
    EXPECT_FALSE(Shown(row->tokenUnlockButton));
    EXPECT_TRUE(Shown(row->videoUnlockButton));
    EXPECT_EQ(row->tokenNumber, 0) << "no price left from the song before";
    EXPECT_EQ(row->lockt, "Ad");

    Show("tutorial");
    EXPECT_FALSE(Shown(row->tokenUnlockButton));
    EXPECT_FALSE(Shown(row->videoUnlockButton));
    EXPECT_TRUE(row->goUnlock->activeSelf()) << "a free song is unlocked on sight";
    // Showing a free song also writes its unlock to the store, so SetData does more than draw.
    EXPECT_EQ(Store().GetMusicUnlock("tutorial"), 1);
}

TEST_F(SongRow, StarsShowTheirFrameAndMarks) {
    Show("tutorial");
    // Each entry is stars, then the expected frame and number of marks. Three stars fill a frame:
    // 3 is frame 0 with three marks, 4 starts frame 1 with one, and 9 is frame 2 with three. A
    // count of 10 is out of range and looks the same as 0.
    const std::pair<int, std::pair<int, int>> cases[] = {{0, {0, 0}}, {3, {0, 3}}, {4, {1, 1}},
                                                         {6, {1, 3}}, {9, {2, 3}}, {10, {0, 0}}};
    for (const auto& [stars, look] : cases) {
        row->StarShow(stars);
        // Starting from -1 makes a row with no active frame fail, since even 0 stars must show
        // frame 0.
        int frame = -1, marks = 0;
        for (int i = 0; i < 3; ++i) {
            if (row->goStarCrownTrophyList[i]->activeSelf()) frame = i;
        }
        // Counting all nine marks catches leftovers: going from 9 stars to 10 has to clear the
        // three that were lit.
        for (const auto& mark : row->goStarList) marks += mark->activeSelf() ? 1 : 0;
        EXPECT_EQ(frame, look.first) << stars;
        EXPECT_EQ(marks, look.second) << stars;
    }
}

TEST_F(SongRow, CoinsUnlockOnlyWhenThePlayerHasThePrice) {
    Show("paid");
    // Emptying the balance first makes the test independent of the coins the player starts with;
    // 499 is then one short of the price.
    Store().PlayerGoldUpdate(IncreaseOrDecrease::Decrease, Store().PlayerGold());
    Store().PlayerGoldUpdate(IncreaseOrDecrease::Increase, 499);
    row->TokenUnlockButtonClick(true, 500);
    EXPECT_EQ(Store().PlayerGold(), 499) << "nothing taken";
    EXPECT_EQ(Store().GetMusicUnlock("paid"), 0);
    EXPECT_TRUE(row->goGoldTips->activeSelf());
    EXPECT_EQ(Events("Unclock_Fail").size(), 1u);
    // A refused purchase must not move the run on to another level.
    EXPECT_EQ(run->nextLevels, 0);

    // 499 + 1 = 500, exactly the price, so the check has to accept an equal balance.
    Store().PlayerGoldUpdate(IncreaseOrDecrease::Increase, 1);
    row->TokenUnlockButtonClick(true, 500);
    EXPECT_EQ(Store().PlayerGold(), 0) << "paying the whole balance is allowed";
    EXPECT_EQ(Store().GetMusicUnlock("paid"), 1);
    // A successful purchase also makes the song the one to play and moves on to the next level
    // once.
    EXPECT_EQ(Store().PlayerPlayMusicID(), "paid");
    EXPECT_EQ(run->nextLevels, 1);
    const auto used = Events("Coins_Use");
    // The count covers both attempts, so it also proves that the refused one reported no coins
    // used.
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(Events("Unclock_Suc").size(), 1u);
}
