// The catalogues and reward lists: their shapes as the panels read them, and that every role,
// vehicle, theme and song has a way to be won or bought.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/DataFiles.h"

using data_files::Json;

namespace {

// These numbers are matched directly against the UnlockType values in the catalogues, so a change
// here has to go together with the data.
enum Unlock {
    None = 0,
    Gold = 1,
    Advertising = 2,
    GameNumber = 3,
    Reward = 4,
    Lottery = 5,
    Login = 6,
    Monopoly = 7,
    PlayDice = 8,
    LuckySpin = 9
};
const std::vector<std::string> kDays = {"OneDay", "TwoDay", "ThreeDay", "FourDay", "FiveDay", "SixDay", "SevenDay"};

// Counts a catalogue's items by UnlockType. A kind that no item has gets no entry in the map.
std::map<int, int> CountKinds(const Json& items) {
    std::map<int, int> kinds;
    for (const auto& item : items) ++kinds[item["UnlockType"].get<int>()];
    return kinds;
}

std::set<int> SongIds() {
    std::set<int> ids;
    const Json songs = data_files::LoadTable("datatable_level");
    for (const auto& [key, row] : songs.items()) ids.insert(row["id"].get<int>());
    return ids;
}

// Returns the first row whose musicPath equals the given path, or null when none does. The pointer
// leads into the caller's table, so that table has to outlive it.
const Json* SongByPath(const Json& songs, const std::string& path) {
    for (const auto& [key, row] : songs.items()) {
        if (row["musicPath"] == path) return &row;
    }
    return nullptr;
}

}  // namespace

TEST(Catalogues, RolesVehiclesAndThemesHaveTheirNamesAndKinds) {
    const Json roles = data_files::LoadCatalogue("Roles");
    const Json vehicles = data_files::LoadCatalogue("Vehicles");
    const Json themes = data_files::LoadCatalogue("themes");
    ASSERT_EQ(roles.size(), 12u);
    ASSERT_EQ(vehicles.size(), 6u);
    // A name is the item's place in the list, counted from 1 and held as text: index 0 is "1" and
    // the last role, index 11, is "12". Inserting or reordering items breaks this.
    for (size_t i = 0; i < roles.size(); ++i) EXPECT_EQ(roles[i]["Name"], std::to_string(i + 1));
    for (size_t i = 0; i < vehicles.size(); ++i) EXPECT_EQ(vehicles[i]["Name"], std::to_string(i + 1));
    std::vector<std::string> themeNames;
    for (const auto& theme : themes) themeNames.push_back(theme["Name"]);
    EXPECT_EQ(themeNames, (std::vector<std::string>{"1", "2", "3", "4", "-1"}));
    EXPECT_EQ(roles[0]["UnlockType"], None);
    EXPECT_EQ(vehicles[0]["UnlockType"], None);
    EXPECT_EQ(themes[0]["UnlockType"], None);

    // Kept non-const because looking up a missing kind with [] adds it with count 0, which then
    // fails the check below instead of throwing.
    auto roleKinds = CountKinds(roles);
    for (const int kind : {Gold, Advertising, GameNumber, Reward, Login, LuckySpin})
        EXPECT_GT(roleKinds[kind], 0) << kind;
    std::set<int> adCounts, settlementIds;
    for (const auto& role : roles) {
        EXPECT_FALSE(role["catAudio"].empty()) << "role " << role["Name"] << " has no voice";
        if (role["UnlockType"] == Advertising) adCounts.insert(role["AdNumber"].get<int>());
        if (role["UnlockType"] == GameNumber) settlementIds.insert(role["SettlementId"].get<int>());
    }
    // Needs a role that costs a single video and at least one other that costs a different number.
    EXPECT_TRUE(adCounts.count(1) && adCounts.size() >= 2) << "one video and several";
    EXPECT_EQ(*settlementIds.begin(), 1);
    // The ids are distinct and start at 1, so the largest equals the count only when there are no
    // gaps: 1, 2, 3 passes with 3 and 3, while 1, 2, 4 fails with 3 against 4.
    EXPECT_EQ(static_cast<int>(settlementIds.size()), *settlementIds.rbegin()) << "SettlementId runs 1 to n";
    auto vehicleKinds = CountKinds(vehicles);
    for (const int kind : {Gold, Advertising, Reward, LuckySpin}) EXPECT_GT(vehicleKinds[kind], 0) << kind;

    // Holds pointers because a braced list of Json values would copy all three catalogues.
    for (const Json* list : {&roles, &vehicles, &themes}) {
        for (const auto& item : *list) {
            const int kind = item["UnlockType"];
            // The enum knows these three kinds, but the tests hold no way of winning by them, so
            // an item marked with one could not be obtained.
            EXPECT_TRUE(kind != Lottery && kind != Monopoly && kind != PlayDice) << item["Name"];
            if (kind == Gold) {
                EXPECT_GT(item["GoldNumber"].get<int>(), 0) << item["Name"];
            }
            if (kind == Advertising) {
                EXPECT_GT(item["AdNumber"].get<int>(), 0) << item["Name"];
            }
        }
    }

    const Json scene = data_files::LoadCatalogue("GameCacheData");
    const auto trial =
        std::find_if(roles.begin(), roles.end(), [&](const Json& r) { return r["Name"] == scene["onTrialName"]; });
    // Fatal, because the lines after it dereference the iterator.
    ASSERT_NE(trial, roles.end());
    EXPECT_EQ((*trial)["RoleAttributeType"], 1) << "the trial role carries a coin bonus";
    EXPECT_GT((*trial)["CoinPercent"].get<float>(), 0);
    EXPECT_EQ(scene["themeBG"].size(), 4u);
    EXPECT_EQ(scene["goShopThemeModel"].size(), 4u);
}

TEST(Catalogues, RewardListsHaveTheShapesTheirPanelsRead) {
    const Json daily = data_files::LoadCatalogue("dailyRewards");
    // The size is unsigned, so with fewer than four rows the subtraction below would wrap round to
    // a huge index.
    ASSERT_GE(daily.size(), 4u);
    EXPECT_EQ(daily[daily.size() - 4]["rweardType"], 0) << "the card flip falls back to the fourth row from the end";
    std::map<int, int> kinds;
    std::set<int> coins;
    for (const auto& row : daily) {
        ++kinds[row["rweardType"].get<int>()];
        if (row["rweardType"] == 0) {
            // insert reports false for an amount already seen, so two coin rows of the same value
            // fail.
            EXPECT_TRUE(coins.insert(row["goldNumber"].get<int>()).second) << "coin rows differ";
        }
    }
    // Exactly one row of each kind. The tests below tie 7 to roles, 8 to vehicles and 2 to special
    // songs. A missing kind reads as 0 and fails too.
    for (const int kind : {2, 7, 8}) EXPECT_EQ(kinds[kind], 1) << kind;

    const Json weeks = data_files::LoadCatalogue("landRewards");
    ASSERT_EQ(weeks.size(), 2u);
    for (const auto& week : weeks) {
        for (const auto& day : kDays) {
            // Fatal, because week is const and [] on a const object needs the member to be there.
            ASSERT_TRUE(week.contains(day)) << day;
            EXPECT_GT(week[day]["diamondNumber"].get<int>(), 0) << "every gift pays coins";
        }
        // The seventh day gives coins (1) or a role (2), never a song (3).
        EXPECT_TRUE(week["SevenDay"]["landRweardType"] == 1 || week["SevenDay"]["landRweardType"] == 2);
    }
    for (const auto& day : kDays)
        EXPECT_EQ(weeks.back()[day]["landRweardType"], 1) << "the repeating week is all coins";

    std::vector<int> push;
    for (const auto& offer : data_files::LoadCatalogue("pushDatas")) push.push_back(offer["landRweardType"]);
    EXPECT_EQ(push, (std::vector<int>{2, 3, 1})) << "role, song, coins";
    EXPECT_EQ(data_files::LoadCatalogue("challengeLevelDatas").size(), 3u);

    // Copied into a vector at once, since the loaded document is a temporary that ends with this
    // statement.
    std::vector<int> stars = data_files::LoadCatalogue("starReward")["rewardNumber"];
    ASSERT_EQ(stars.size(), 3u);
    // is_sorted lets equal neighbours through, so the strict comparisons are what demand three
    // different thresholds: 3, 3, 6 fails.
    EXPECT_TRUE(std::is_sorted(stars.begin(), stars.end()) && stars[0] < stars[1] && stars[1] < stars[2]);
    for (const int s : stars) EXPECT_EQ(s % 3, 0) << "the star counter moves in threes";

    std::vector<int> slots;
    for (const auto& slot : data_files::LoadCatalogue("goLuckyDrawRewards")) {
        slots.push_back(slot["type"]);
        if (slot["type"] == 0) {
            EXPECT_GT(slot["goldNumber"].get<int>(), 0);
        }
    }
    // Fixes both the number of slots and their order, so moving a slot in the catalogue fails here
    // even if the prizes stay the same.
    EXPECT_EQ(slots, (std::vector<int>{0, 1, 0, 0, 3, 0, 2, 0}));

    std::vector<int> order;
    for (const auto& step : data_files::LoadCatalogue("atuoUIPanel")) order.push_back(step["allAutoUIPanel"]);
    EXPECT_EQ(order, (std::vector<int>{5, 0, 2, 4, 3})) << "trial, login, card flip, rate-us, then the push slot";
}

TEST(Catalogues, EveryPrizeNamesSomethingThatExists) {
    const Json songs = data_files::LoadTable("datatable_level");
    const Json roles = data_files::LoadCatalogue("Roles");
    const Json weeks = data_files::LoadCatalogue("landRewards");
    std::set<std::string> roleNames;
    // Role names are text, so prizes refer to roles by strings such as "3" and not by index.
    for (const auto& role : roles) roleNames.insert(role["Name"]);

    for (const auto& row : data_files::LoadCatalogue("dailyRewards")) {
        if (row["rweardType"] == 7) {
            EXPECT_TRUE(roleNames.count(row["roleId"])) << row["roleId"];
        }
    }
    for (const auto& week : weeks) {
        for (const auto& day : kDays) {
            const auto& gift = week[day];
            // The gift's kind decides which member is looked up: roleIdName for a role, musicName
            // for a song. Coin gifts name nothing that could be missing.
            if (gift["landRweardType"] == 2) {
                EXPECT_TRUE(roleNames.count(gift["roleIdName"])) << gift["roleIdName"];
            }
            if (gift["landRweardType"] == 3) {
                EXPECT_NE(SongByPath(songs, gift["musicName"]), nullptr) << gift["musicName"];
            }
        }
    }
    const Json* dayFour = SongByPath(songs, weeks[0]["FourDay"]["musicName"]);
    ASSERT_NE(dayFour, nullptr) << "day four of the first week is a song";
    // The lower bound counts and the upper does not: 50000 and 59999 pass, 60000 fails.
    EXPECT_GE((*dayFour)["id"].get<int>(), 50000);
    EXPECT_LT((*dayFour)["id"].get<int>(), 60000);
    EXPECT_NE(SongByPath(songs, data_files::LoadCatalogue("GameCacheData")["GuideMusicName"]), nullptr);
}

TEST(Catalogues, EveryItemHasAWayToBeObtained) {
    // Which unlock kinds a player can complete, and through what.
    const Json daily = data_files::LoadCatalogue("dailyRewards");
    const Json weeks = data_files::LoadCatalogue("landRewards");
    auto dailyHas = [&](int kind) {
        return std::any_of(daily.begin(), daily.end(), [&](const Json& r) { return r["rweardType"] == kind; });
    };
    // Gathers the role gifts of both weeks, so a login role may stand in either of them.
    std::set<std::string> loginRoles;
    for (const auto& week : weeks) {
        for (const auto& day : kDays) {
            if (week[day]["landRweardType"] == 2) loginRoles.insert(week[day]["roleIdName"]);
        }
    }
    for (const auto& role : data_files::LoadCatalogue("Roles")) {
        const int kind = role["UnlockType"];
        // One card flip row of type 7 is enough for all roles of this kind; the row need not name
        // this particular role. Login roles below are stricter and must each be named by a gift.
        if (kind == Reward) {
            EXPECT_TRUE(dailyHas(7)) << "the card flip must offer roles";
        }
        if (kind == Login) {
            EXPECT_TRUE(loginRoles.count(role["Name"])) << "role " << role["Name"] << " is in no login week";
        }
    }
    for (const auto& vehicle : data_files::LoadCatalogue("Vehicles")) {
        if (vehicle["UnlockType"] == Reward) {
            EXPECT_TRUE(dailyHas(8)) << "the card flip must offer vehicles";
        }
        EXPECT_NE(vehicle["UnlockType"], Login) << "login weeks give roles only";
    }
    for (const auto& theme : data_files::LoadCatalogue("themes")) {
        const int kind = theme["UnlockType"];
        EXPECT_TRUE(kind == None || kind == Gold || kind == Advertising) << "the shop sells only these themes";
    }
    // Special songs come from the card flip, the 50000s from the spin and the login week, the
    // 60000s from the settlement's wheel and bar; the others can be bought, watched or are free.
    const std::set<int> songs = SongIds();
    // Special songs need both halves: a card flip row that gives them and at least one song with
    // an id from 900 to 999 to be given.
    EXPECT_TRUE(dailyHas(2));
    EXPECT_TRUE(std::any_of(songs.begin(), songs.end(), [](int id) { return id >= 900 && id < 1000; }));
}

TEST(Catalogues, CoinPricesComeWithinReachEveryFewSongs) {
    // A finished song pays 300 to 400 base coins before pick-ups and videos, so four songs pay at
    // least 1200: the cheapest item of each kind costs no more than that.
    const int fourSongs = 4 * 300;
    // Finds the lowest price among items sold for coins. With no such item it returns INT32_MAX,
    // so the comparison fails instead of passing on an empty list.
    auto cheapest = [](const Json& items) {
        int low = INT32_MAX;
        for (const auto& item : items) {
            if (item["UnlockType"] == Gold) low = std::min(low, item["GoldNumber"].get<int>());
        }
        return low;
    };
    EXPECT_LE(cheapest(data_files::LoadCatalogue("Roles")), fourSongs);
    // Vehicles have their own limit of 2000, which takes seven songs at 300 coins each.
    EXPECT_LE(cheapest(data_files::LoadCatalogue("Vehicles")), 2000);
    int cheapestSong = INT32_MAX, cheapestPiece = INT32_MAX;
    const Json songs = data_files::LoadTable("datatable_level");
    const Json house = data_files::LoadTable("cat_house_building");
    for (const auto& [key, song] : songs.items()) {
        // A price of 0 means the song is not sold for coins, and counting it would make the
        // minimum 0 and the check below meaningless.
        if (song["gold"].get<int>() > 0) cheapestSong = std::min(cheapestSong, song["gold"].get<int>());
    }
    for (const auto& [key, slot] : house.items()) {
        // Only the first floor counts here. Its free first pieces are skipped by the price test,
        // and seat prices take part as well because the slot type is not looked at.
        if (slot["floor"] != 1) continue;
        for (const int price : slot["unlockNumber"]) {
            if (price > 0) cheapestPiece = std::min(cheapestPiece, price);
        }
    }
    EXPECT_LE(cheapestSong, fourSongs);
    EXPECT_LE(cheapestPiece, fourSongs);
}
