// The cat house's seats and role list: which roles are listed and in what order, opening a seat for
// free, coins or videos, seating a role (one seat per role, moved between seats) and unlocking a
// role from the list.

#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/DataCfg.h"
#include "game/meta/cathouse/CatHouseBuildingUIPanel.h"
#include "game/meta/cathouse/CatHouseFloor.h"
#include "game/meta/cathouse/CatRoleItem.h"
#include "game/meta/cathouse/CatsItem.h"
#include "game/ui/UIFixture.h"

using namespace test;

namespace {

namespace ui = engine::ui;

// Runs the seat and role logic on real panel, floor, seat and entry components: two floors of two
// seats and four roles. A test usually writes the store, initialises the seats, taps one so that
// the panel works on it, and then calls a button or video handler directly. The outcome is read
// from the store, the widgets and the events sent. The order matters, because a tap passes on the
// lock and price the seat holds at that moment, and a role's entry can be looked up only once the
// list has been filled.
engine::GameObject& Child(engine::Component& parent, const std::string& name) {
    auto& rect = ui::RectTransform::Create(name);
    rect.transform().SetParent(&parent.transform(), false);
    return rect.gameObject();
}
ui::Button& ButtonOn(engine::Component& parent, const std::string& name) {
    return Child(parent, name).AddComponent<ui::Button>();
}
ui::Text& TextOn(engine::Component& parent, const std::string& name) {
    return Child(parent, name).AddComponent<ui::Text>();
}
// An unset reference counts as not shown. Only the object's own flag is read, so a hidden parent
// makes no difference.
bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
bool Shown(const engine::Ref<ui::Button>& button) { return button && button->gameObject().activeSelf(); }

// Prices default to 0, so a role that is neither bought nor earned by videos needs just a name and
// a kind. The head picture's name is derived, as in "role_2" for role "2".
RoleAssets Role(const std::string& name, RoleUnlockType kind, int gold = 0, int videos = 0) {
    RoleAssets role = Item(name, kind, videos);
    role.GoldNumber = gold;
    role.Head = "role_" + name;
    return role;
}

class Seats : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Role 1 is of kind None and needs no unlocking, 2 and 3 are marked as owned just below,
        // and 4 stays locked at 800 coins.
        Store().Roles = {Role("1", RoleUnlockType::None), Role("2", RoleUnlockType::Gold, 500),
                         Role("3", RoleUnlockType::Advertising, 0, 2), Role("4", RoleUnlockType::Gold, 800)};
        Store().SetRoleUnlock("2", 1);
        Store().SetRoleUnlock("3", 1);
        auto& rect = ui::RectTransform::Create("CatHouseBuildingUIPanel");
        panel = &rect.gameObject().AddComponent<CatHouseBuildingUIPanel>();
        panel->goRoleList = &Child(*panel, "goRoleList");
        panel->goRoleListLock = &Child(*panel, "goRoleListLock");
        panel->goTips = &Child(*panel, "goTips");
        panel->goGoldTips = &Child(*panel, "goGoldTips");
        panel->goAdTips = &Child(*panel, "goAdTips");
        panel->roleGoldButton = ButtonOn(*panel, "roleGoldButton");
        panel->adButton = ButtonOn(*panel, "adButton");
        panel->goRoleGoldText = TextOn(*panel, "goRoleGoldText");
        panel->adButtonText = TextOn(*panel, "adButtonText");
        panel->catItemParent = ui::RectTransform::Create("roleContent", &rect);
        // Both references point at one transform, so the scroll position the tests read belongs to
        // the object that holds the entries.
        panel->roleContent = panel->catItemParent;
        // Builds a complete entry with its references wired, since the panel fills the list from
        // this template.
        panel->goCatItem = engine::Template("CatRoleItem", [](engine::Transform* parent) -> engine::GameObject& {
            auto& cell = ui::RectTransform::Create("CatRoleItem");
            if (parent) cell.transform().SetParent(parent, false);
            auto& item = cell.gameObject().AddComponent<CatRoleItem>();
            item.goLock = &Child(item, "goLock");
            item.selectButton = ButtonOn(item, "selectButton");
            item.adButton = ButtonOn(item, "adButton");
            item.goldButton = ButtonOn(item, "goldButton");
            item.adText = TextOn(item, "adText");
            item.goldText = TextOn(item, "goldText");
            item.goGoldTips = &Child(item, "goGoldTips");
            item.goAdTips = &Child(item, "goAdTips");
            item.goUse = &Child(item, "goUse");
            item.goUseText = TextOn(item, "goUseText");
            item.goSelect = &Child(item, "goSelect");
            item.selectImage = &Child(item, "selectImage");
            item.selectText = &Child(item, "selectText");
            return cell.gameObject();
        });
        for (int number = 1; number <= 2; ++number) {
            auto& floorRect = ui::RectTransform::Create("Floor" + std::to_string(number));
            auto& floor = floorRect.gameObject().AddComponent<CatHouseFloor>();
            floor.floor = number;
            // Seat ids start at 1 and are added in order, so id 1 is at index 0. SeatAt depends on
            // this.
            for (int id = 1; id <= 2; ++id) floor.catsItem.emplace_back(&Seat(floor, id));
            panel->allFloor.emplace_back(&floor);
        }
    }

    // Builds a seat without initialising it. Its price and lock come from Init, which lets each
    // test choose them.
    CatsItem& Seat(CatHouseFloor& floor, int id) {
        auto& rect = ui::RectTransform::Create("Seat" + std::to_string(id));
        rect.transform().SetParent(&floor.transform(), false);
        auto& seat = rect.gameObject().AddComponent<CatsItem>();
        seat.catID = id;
        seat.goLock = &Child(seat, "goLock");
        seat.goIncrease = &Child(seat, "goIncrease");
        seat.headImage = Child(seat, "headImage").AddComponent<ui::Image>();
        return seat;
    }
    CatsItem& SeatAt(int floor, int id) {
        // SeatAt(2, 1) is allFloor[1] and catsItem[0]. A number out of range, 0 included, makes
        // at() throw and so fails the test.
        return *panel->allFloor.at(static_cast<std::size_t>(floor - 1))->catsItem.at(static_cast<std::size_t>(id - 1));
    }
    // Seats initialised as their floor does, with these prices; then the seat's tap.
    void InitSeats(int price = 0) {
        for (int floor = 1; floor <= 2; ++floor) {
            // The default price of 0 opens all four seats for free. Tests that want a role already
            // seated write it to the store before this call.
            for (int id = 1; id <= 2; ++id) SeatAt(floor, id).Init(floor, price, panel);
        }
    }
    void Tap(CatsItem& seat) {
        // Hands over the seat's present state, with isLock turned round because the panel takes
        // whether the seat is open. The seat must have had its Init first.
        panel->ShowRoleListData(seat.catID, seat.GetFloor(), &seat, !seat.isLock, seat.goldNumber);
    }
    // Returns the live entry from the panel's list, so the reference is good only as long as the
    // panel keeps that entry.
    CatRoleItem& Entry(const std::string& role) {
        for (const auto& item : panel->allCatRoleItem) {
            if (item && item->RoleName() == role) return *item;
        }
        // There is no entry to return a reference to, and gtest reports the exception as a failure
        // with the role's name.
        throw std::runtime_error("no entry for role " + role);
    }
    // An empty seat reads as "0", not as an empty string.
    std::string Seated(int floor, int id) { return Store().GetCatsSelectedType(floor, id); }
    // Reads the sorted role data, not the entries built from it, so it works without opening a
    // seat.
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (const RoleAssets& role : panel->allRoleList) names.push_back(role.Name);
        return names;
    }

    CatHouseBuildingUIPanel* panel = nullptr;
};

}  // namespace

// ---- Which roles are listed ----

TEST_F(Seats, TheListShowsOwnedRolesFirstEachPartByNumberAndOwnsAKindNoneRole) {
    // The names have to be compared as numbers: as text, "10" would come before "5". Role 6 is a
    // reward not yet owned and role 12 is a Monopoly role, and neither is listed, while the owned
    // reward 11 is.
    Store().Roles = {Role("10", RoleUnlockType::Gold, 100), Role("9", RoleUnlockType::Gold, 100),
                     Role("6", RoleUnlockType::Reward),     Role("11", RoleUnlockType::Reward),
                     Role("5", RoleUnlockType::None),       Role("7", RoleUnlockType::Advertising, 0, 1),
                     Role("12", RoleUnlockType::Monopoly)};
    Store().SetRoleUnlock("10", 1);
    Store().SetRoleUnlock("11", 1);
    panel->InitRoleData();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"5", "10", "11", "7", "9"}));
    // The test never unlocked role 5 itself, so the stored 1 was written while the list was made.
    EXPECT_EQ(Store().GetRoleUnlock("5"), 1);

    // A role bought during the visit moves to the owned part at the next opening.
    Store().SetRoleUnlock("9", 1);
    panel->AllRoleSort();
    // Role 9 leaves the end of the locked part and goes between 5 and 10, its place by number
    // among the owned ones.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"5", "9", "10", "11", "7"}));
}

// ---- Seats ----

TEST_F(Seats, AFreeSeatOpensAtItsFirstInitAndReportsOnce) {
    CatsItem& seat = SeatAt(1, 1);
    seat.Init(1, 0, panel);
    // The second Init finds the seat already open in the store and must not send the event again.
    seat.Init(1, 0, panel);
    EXPECT_FALSE(seat.isLock);
    EXPECT_EQ(Store().GetCatsUnlockType(1, 1), 1);
    EXPECT_TRUE(Shown(seat.goIncrease));
    const auto opened = Events("Seat_Unlock");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["properties"]["Ctype"], "Free");

    CatsItem& priced = SeatAt(1, 2);
    // The sign of the price picks the way to open a seat: 0 is free, 1200 costs coins, and -2 in
    // the video test asks for two videos.
    priced.Init(1, 1200, panel);
    EXPECT_TRUE(priced.isLock);
    EXPECT_TRUE(Shown(priced.goLock));
    EXPECT_FALSE(Shown(priced.goIncrease));
}

TEST_F(Seats, AFloorOffersOnlyTheSeatsItsSeatRowPrices) {
    CatHouseFloor& floor = *panel->allFloor.front();
    cat_house_building seats;
    seats.type = "1";
    seats.floor = 1;
    // One price means one seat on offer, so seat 2 has none.
    seats.unlockNumber = {0};
    floor.Init(panel, {seats}, nullptr, 0);
    EXPECT_TRUE(SeatAt(1, 1).gameObject().activeSelf());
    EXPECT_FALSE(SeatAt(1, 2).gameObject().activeSelf());
    // A missing price must not be read as 0, which would open the seat for free.
    EXPECT_EQ(Store().GetCatsUnlockType(1, 2), 0);

    // Without a seat row no seat shows, and none is taken for a role's seat.
    Store().SetCatsSelectedType(1, 1, "2");
    floor.Init(panel, {}, nullptr, 0);
    EXPECT_FALSE(SeatAt(1, 1).gameObject().activeSelf());
    // The first value tells whether the role was found on a seat. The store still has role 2 on
    // seat 1, but a seat that is not offered does not count.
    EXPECT_FALSE(std::get<0>(panel->ContrastData("2")));
}

TEST_F(Seats, CoinsOpenASeatOnlyWhenThereAreEnough) {
    CatsItem& seat = SeatAt(1, 2);
    seat.Init(1, 1200, panel);
    Tap(seat);
    EXPECT_TRUE(Shown(panel->goRoleListLock));
    EXPECT_TRUE(Shown(panel->roleGoldButton));
    EXPECT_FALSE(Shown(panel->adButton));
    EXPECT_EQ(panel->goRoleGoldText->text(), "1200");

    // Adds the difference to 1000, so the purse is the same whatever the player starts with.
    Store().PlayerGoldUpdate(IncreaseOrDecrease::Increase, 1000 - Store().PlayerGold());
    panel->RoleGoldButtonClick();
    EXPECT_TRUE(Shown(panel->goGoldTips));
    EXPECT_EQ(Store().PlayerGold(), 1000);
    // 1000 coins do not cover 1200, so the refusal must leave the purse, the store and the seat as
    // they were.
    EXPECT_EQ(Store().GetCatsUnlockType(1, 2), 0);
    EXPECT_TRUE(seat.isLock);

    Store().PlayerGoldUpdate(IncreaseOrDecrease::Increase, 500);
    panel->RoleGoldButtonClick();
    // 1000 + 500 - 1200 leaves 300.
    EXPECT_EQ(Store().PlayerGold(), 300);
    EXPECT_EQ(Store().GetCatsUnlockType(1, 2), 1);
    EXPECT_FALSE(seat.isLock);
    EXPECT_FALSE(Shown(panel->goRoleListLock));
    EXPECT_TRUE(Shown(seat.goIncrease));
    // One event in all, so the refused attempt sent none.
    ASSERT_EQ(Events("Seat_Unlock").size(), 1u);
    EXPECT_EQ(Events("Seat_Unlock")[0]["properties"]["Ctype"], "Coin");
}

TEST_F(Seats, VideosOpenASeatAfterItsCountAndAMissingVideoCountsNothing) {
    CatsItem& seat = SeatAt(2, 1);
    // A price of -2 means two videos, which the button shows as "0/2".
    seat.Init(2, -2, panel);
    Tap(seat);
    EXPECT_TRUE(Shown(panel->adButton));
    EXPECT_FALSE(Shown(panel->roleGoldButton));
    EXPECT_EQ(panel->adButtonText->text(), "0/2");

    panel->FilailAdTap();
    EXPECT_TRUE(Shown(panel->goAdTips));
    EXPECT_EQ(Store().GetCatsAdNumber(2, 1), 0);

    // Called directly in place of a watched video. The first call takes the count to 1 and leaves
    // the seat locked; the second reaches 2 and opens it.
    panel->PlayVideoRewards();
    EXPECT_EQ(panel->adButtonText->text(), "1/2");
    EXPECT_TRUE(seat.isLock);
    panel->PlayVideoRewards();
    EXPECT_EQ(Store().GetCatsAdNumber(2, 1), 2);
    EXPECT_EQ(Store().GetCatsUnlockType(2, 1), 1);
    EXPECT_FALSE(seat.isLock);
    EXPECT_EQ(Events("Seat_Unlock").back()["properties"]["Ctype"], "Ad");
}

// ---- Seating ----

TEST_F(Seats, SeatingAnOwnedRoleStoresItAndHighlightsItsEntry) {
    InitSeats();
    Tap(SeatAt(1, 1));
    Frame();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"1", "2", "3", "4"}));
    Entry("2").SelectButtonClick();
    EXPECT_EQ(Seated(1, 1), "2");
    EXPECT_EQ(SeatAt(1, 1).RoleName(), "2");
    EXPECT_TRUE(Shown(Entry("2").goSelect));
    EXPECT_EQ(Events("Funish_End").size(), 1u);
    // Tapping the role already there changes nothing.
    Entry("2").SelectButtonClick();
    // Still one event, so choosing the role that already sits there is not counted as a new
    // seating.
    EXPECT_EQ(Events("Funish_End").size(), 1u);
    // A locked role's entry only clicks.
    Entry("4").CatButtonClick();
    EXPECT_EQ(Seated(1, 1), "2");
}

TEST_F(Seats, ARoleOnAnotherSeatOfTheSameFloorSwapsAtOnce) {
    struct Case {
        // "0" is an empty seat. With "3" here and "2" on the other seat, choosing 2 must leave 2
        // here and 3 there.
        std::string heldHere;
        std::string expectedThere;
    };
    // The previous holder moves to the other seat, or that seat becomes empty.
    for (const Case& c : {Case{"0", "0"}, Case{"3", "3"}}) {
        Store().SetCatsSelectedType(1, 1, c.heldHere);
        Store().SetCatsSelectedType(1, 2, "2");
        // Initialised again in each round, so that the seat objects match the store values just
        // written.
        InitSeats();
        Tap(SeatAt(1, 1));
        Entry("2").SelectButtonClick();
        // Within one floor the swap needs no confirmation, so the question must stay hidden.
        EXPECT_FALSE(Shown(panel->goTips));
        EXPECT_EQ(Seated(1, 1), "2");
        EXPECT_EQ(Seated(1, 2), c.expectedThere) << "held here: " << c.heldHere;
        // The store and the seat object each hold the role, and a swap has to update both.
        EXPECT_EQ(SeatAt(1, 2).RoleName(), c.expectedThere);
    }
}

TEST_F(Seats, ARoleOnAnotherFloorMovesOnlyWhenConfirmed) {
    Store().SetCatsSelectedType(2, 1, "2");
    InitSeats();
    Tap(SeatAt(1, 1));
    Frame();
    // Its entry names the floor it sits on.
    EXPECT_TRUE(Shown(Entry("2").goUse));
    // The floor number is padded to two digits, so floor 2 reads "02".
    EXPECT_EQ(Entry("2").goUseText->text(), "02");
    EXPECT_TRUE(Shown(Entry("2").selectImage));
    EXPECT_FALSE(Shown(Entry("2").selectText));

    Entry("2").SelectButtonClick();
    EXPECT_TRUE(Shown(panel->goTips));
    // Declining must leave both seats alone: seat 1 stays empty and the role stays on floor 2.
    panel->TipsNoButtonClick();
    EXPECT_FALSE(Shown(panel->goTips));
    EXPECT_EQ(Seated(1, 1), "0");
    EXPECT_EQ(Seated(2, 1), "2");

    // The refusal ended the first request, so the role has to be chosen again before it can be
    // confirmed.
    Entry("2").SelectButtonClick();
    panel->TipsYesButtonClick();
    EXPECT_EQ(Seated(1, 1), "2");
    EXPECT_EQ(Seated(2, 1), "0");
    // The label changes from "02" to "01" while the list stays open, so the entry is refreshed in
    // place.
    EXPECT_EQ(Entry("2").goUseText->text(), "01");
    EXPECT_TRUE(Shown(Entry("2").goSelect));
}

TEST_F(Seats, TheOpenSeatsRoleIsHighlightedAndAnEmptySeatShowsTheTop) {
    Store().SetCatsSelectedType(1, 1, "3");
    InitSeats();
    Tap(SeatAt(1, 1));
    Frame();
    EXPECT_TRUE(Shown(Entry("3").goSelect));
    EXPECT_FALSE(Shown(Entry("1").goSelect));
    // The list has scrolled to the highlighted entry, so its content is no longer at the origin.
    EXPECT_NE(panel->roleContent->anchoredPosition(), engine::Vec2(0, 0));
    panel->CloseRoleListButtonClick();
    Tap(SeatAt(1, 2));
    Frame();
    // Neither the highlight nor the scroll position of the seat opened before may carry over to an
    // empty one.
    for (const auto& item : panel->allCatRoleItem) EXPECT_FALSE(Shown(item->goSelect)) << item->RoleName();
    EXPECT_EQ(panel->roleContent->anchoredPosition(), engine::Vec2(0, 0));
}

// ---- Unlocking a role from the list ----

TEST_F(Seats, ARoleOfTwoVideosCountsThemAndIsSeatedAfterTheSecond) {
    // Takes back the ownership given in SetUp, so that role 3 has to be earned here.
    Store().SetRoleUnlock("3", 0);
    InitSeats();
    Tap(SeatAt(1, 1));
    CatRoleItem& entry = Entry("3");
    EXPECT_TRUE(Shown(entry.adButton));
    EXPECT_EQ(entry.adText->text(), "0/2");
    EXPECT_TRUE(panel->isRoleAd);

    // This is the entry's own handler, which counts towards the role. The panel's handler of the
    // same name counts towards a seat.
    entry.PlayVideoRewards();
    EXPECT_EQ(entry.adText->text(), "1/2");
    EXPECT_EQ(Store().GetRoleUnlock("3"), 0);
    EXPECT_EQ(Seated(1, 1), "0");
    entry.PlayVideoRewards();
    EXPECT_EQ(Store().GetRoleUnlock("3"), 1);
    EXPECT_EQ(Store().GetAdUnlockRoleNumber("3"), 2);
    // The second video both unlocks the role and seats it, without a further click on the entry.
    EXPECT_EQ(Seated(1, 1), "3");
    EXPECT_TRUE(Shown(entry.selectButton));
    EXPECT_EQ(Events("Skin_Get").size(), 1u);
}

TEST_F(Seats, ACoinRoleIsBoughtAndSeatedOnlyWithEnoughCoins) {
    InitSeats();
    Tap(SeatAt(1, 1));
    CatRoleItem& entry = Entry("4");
    EXPECT_EQ(entry.goldText->text(), "800");
    // Brings the purse to exactly 700, which is 100 short of the price.
    Store().PlayerGoldUpdate(IncreaseOrDecrease::Increase, 700 - Store().PlayerGold());
    entry.GoldButtonClick();
    EXPECT_TRUE(Shown(entry.goGoldTips));
    EXPECT_EQ(Store().GetRoleUnlock("4"), 0);
    EXPECT_EQ(Store().PlayerGold(), 700);

    Store().PlayerGoldUpdate(IncreaseOrDecrease::Increase, 200);
    entry.GoldButtonClick();
    // 700 + 200 - 800 leaves 100, so the refused click before took nothing.
    EXPECT_EQ(Store().PlayerGold(), 100);
    EXPECT_EQ(Store().GetRoleUnlock("4"), 1);
    // Buying also seats the role on the tapped seat; no select click follows.
    EXPECT_EQ(Seated(1, 1), "4");
    EXPECT_EQ(Events("Coins_Use").back()["properties"]["CType"], "SeatSkin");
}
