// The song search: matching by name or artist whatever the case, in any script; which songs it may
// find; and the list it lays out, with or without matches and activity songs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/meta/songs/SearchMusicUIPanel.h"
#include "game/ui/RunPanelFixture.h"
#include "game/ui/framework/UIComponent/UIListView.h"

using namespace test;
using UIFramework::UIComponent::UIListView;

namespace {

// Builds a small song table, puts a search panel with its list over it, and checks two stages of a
// search. Found calls the matching directly and gives the song ids in order. Items reads what the
// list was told to show after OnSearchValueChange, as one template name per cell. The tests of the
// list fill _eventResult from FindEventMusics first, because the activity songs are laid out from
// there and not from the query.
Json Catalogue(bool withActivity) {
    Json rows = Json::object();
    const auto add = [&](int id, const std::string& path, const std::string& name, const std::string& artist,
                         Json extra = Json::object()) {
        Json row = {{"id", id},
                    {"group", id},
                    {"musicName", name},
                    {"artName", artist},
                    {"musicPath", path},
                    {"headSprite", path},
                    {"musicUnlockType", 2},
                    {"disable", false},
                    {"speedAdd", {0.0, 0.1, 0.2, 0.3}}};
        // Extra fields are written last and so replace the defaults above, as with the disabled
        // row 4.
        for (const auto& [k, v] : extra.items()) row[k] = v;
        rows[std::to_string(id)] = row;
    };
    add(1, "tutorial", "First Hops", "Marimbola", {{"musicUnlockType", 0}});
    add(2, "elise", "Für Elise", "Ludwig van Beethoven");
    add(3, "polka", "Полька", "Чайковский");
    // Matches "elise" by name but is disabled, so no expected result contains it.
    add(4, "gone", "Elise Again", "Nobody", {{"disable", true}});
    // This song and "spin" match "elise" too, but are expected only after SetMusicUnlock;
    // "special" is expected without it.
    add(950, "card", "Card Elise", "Flip");
    add(1000, "special", "Special Elise", "Someone");
    add(50001, "spin", "Spin Elise", "Wheel");
    if (withActivity) {
        // These two rows are what FindEventMusics is expected to return. "halls" also matches
        // "elise", through its artist.
        add(10001, "bells", "Jingle Bells", "Pierpont");
        add(10002, "halls", "Deck the Halls", "Elise Folk");
    }
    return rows;
}

class Search : public RunPanelTest {
protected:
    void SetUp() override {
        RunPanelTest::SetUp();
        UseLevels(Catalogue(true));
        auto& go = engine::ui::RectTransform::Create("SearchMusicUIPanel").gameObject();
        auto& listRect = engine::ui::RectTransform::Create("songListView", &engine::ui::RectTransform::Of(go));
        list = &listRect.gameObject().AddComponent<UIListView>();
        panel = &go.AddComponent<SearchMusicUIPanel>();
        // The list is handed over before the first frame, so the panel already has it when that
        // frame runs.
        panel->songListView = list;
        Frame();
    }
    std::vector<std::string> Found(const std::string& query) {
        std::vector<std::string> ids;
        for (const auto& song : panel->SearchForAllData(query)) ids.push_back(song.id);
        return ids;
    }
    // The template of each item of the list.
    std::vector<std::string> Items() const {
        std::vector<std::string> idents;
        // Without any data set the list counts as empty.
        if (!list->m_DataIdents) return idents;
        // Both limits are needed: names beyond the shown count are left out, and a count larger
        // than the vector does not read past its end.
        for (int i = 0; i < list->m_ItemCount && i < static_cast<int>(list->m_DataIdents->size()); ++i) {
            idents.push_back((*list->m_DataIdents)[static_cast<size_t>(i)]);
        }
        return idents;
    }
    UIListView* list = nullptr;
    SearchMusicUIPanel* panel = nullptr;
};

}  // namespace

TEST_F(Search, MatchesNameOrArtistIgnoringCaseInEveryScript) {
    // The last query covers the most rules at once: "elise" and "special" match by name and
    // "halls" by artist, while the disabled "gone" and the locked "card" and "spin" stay out.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"HOPS", {"tutorial"}}, {"marimBOLA", {"tutorial"}},
        {"FÜR", {"elise"}},     {"für", {"elise"}},
        {"ПОЛЬ", {"polka"}},    {"чайков", {"polka"}},
        {"nothing", {}},        {"elise", {"elise", "special", "halls"}},
    };
    for (const auto& [query, ids] : cases) EXPECT_EQ(Found(query), ids) << query;
    for (auto& song : panel->_searchResult) EXPECT_EQ(song.ctype, "Search");
}

TEST_F(Search, FindsLockedCardAndRewardSongsOnlyOnceUnlocked) {
    EXPECT_EQ(Found("card"), std::vector<std::string>{});
    EXPECT_EQ(Found("spin"), std::vector<std::string>{});
    Store().SetMusicUnlock("card", 1);
    Store().SetMusicUnlock("spin", 1);
    // The order follows the numeric ids 2, 950, 1000, 10002, 50001. Ordering the table's keys as
    // text would put "1000" before "2".
    EXPECT_EQ(Found("elise"), (std::vector<std::string>{"elise", "card", "special", "halls", "spin"}));
}

TEST_F(Search, ListsMatchesThenTheActivitySongsUnderTheSpecialCell) {
    panel->_eventResult = panel->FindEventMusics();
    panel->OnSearchValueChange("");
    // An empty query has no matches and no NoResult cell. The two activity songs give two cells,
    // the first with the special template and the second with the normal one.
    EXPECT_EQ(Items(), (std::vector<std::string>{"special", "normal"}));
    panel->OnSearchValueChange("bells");
    // "bells" is an activity song itself, so it appears as the match and again among the activity
    // songs: 1 + 2 = 3 cells.
    EXPECT_EQ(Items(), (std::vector<std::string>{"normal", "special", "normal"})) << "an activity song twice";
    panel->OnSearchValueChange("zzz");
    EXPECT_EQ(Items(), (std::vector<std::string>{"NoResult", "special", "normal"}));
    // The NoResult cell takes an entry of its own, so the activity songs start at index 1.
    ASSERT_EQ(panel->_allShow.size(), 3u);
    EXPECT_EQ(panel->_allShow[1].ctype, "SearchPop");
}

TEST_F(Search, WithoutActivitySongsThereIsNoSpecialCell) {
    UseLevels(Catalogue(false));
    // Asked after the table was swapped, so that the result comes from the table without rows
    // 10001 and 10002.
    panel->_eventResult = panel->FindEventMusics();
    panel->OnSearchValueChange("");
    EXPECT_EQ(Items(), std::vector<std::string>{});
    panel->OnSearchValueChange("zzz");
    EXPECT_EQ(Items(), std::vector<std::string>{"NoResult"});
    panel->OnSearchValueChange("elise");
    // "halls" is not in this table, which leaves "elise" and "special" as matches, one cell each.
    EXPECT_EQ(Items(), (std::vector<std::string>{"normal", "normal"}));
}
