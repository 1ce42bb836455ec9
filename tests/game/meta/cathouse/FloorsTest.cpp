// The cat house's floors, slots and variant buttons: floors opening by stars along the chain, which
// slots show, and what the variant buttons show, charge and store.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/DataCfg.h"
#include "game/meta/cathouse/BuildItem.h"
#include "game/meta/cathouse/BuildingDownItem.h"
#include "game/meta/cathouse/CatHouseBuildingUIPanel.h"
#include "game/meta/cathouse/CatHouseFloor.h"
#include "game/ui/UIFixture.h"

using namespace test;

namespace {

// Builds one row of the building table. The prices say how each variant is earned: 0 is free, a
// positive number is a price in coins, and a negative one a number of videos, so -3 is shown as
// "0/3".
Json Row(int id, const std::string& type, int floor, int conditions, std::vector<int> prices, int floorUnlock) {
    std::vector<std::string> icons;
    // Icons are numbered from 1 like the variants: three prices for the sofa give sofa_1, sofa_2
    // and sofa_3.
    for (std::size_t i = 0; i < prices.size(); ++i) icons.push_back(type + "_" + std::to_string(i + 1));
    return {{"id", id},
            {"type", type},
            {"floor", floor},
            {"selectableConditions", conditions},
            {"unlockNumber", prices},
            {"icon", icons},
            {"floorUnlock", floorUnlock}};
}

class CatHouseTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Json rows = Json::object();
        const auto add = [&](Json row) {
            // The id is copied out before the row is moved into the table, as it can't be relied
            // on afterwards.
            const std::string id = std::to_string(row["id"].get<int>());
            rows[id] = std::move(row);
        };
        // On floor 1 the sofa shows from the start, while the lamp has the condition 1 and waits
        // for one furnished slot. Tests that open the lamp first set the furnished count to 1.
        add(Row(101, "sofa", 1, 0, {0, -1, 1200}, 0));
        add(Row(102, "lamp", 1, 1, {1200, -3, -2}, 0));
        // Floors 2, 3 and 4 open at 9, 3 and 30 stars. Floor 3 asks for less than floor 2, so it
        // can open while the floor before it stays closed.
        add(Row(201, "bed", 2, 0, {0}, 9));
        add(Row(301, "hammock", 3, 0, {0}, 3));
        add(Row(401, "clock", 4, 0, {0}, 30));
        std::string error;
        ASSERT_TRUE(DataCfg::ApplyTable("cat_house_building", rows.dump(), &error)) << error;
        Store().InitData();
        auto& rect = engine::ui::RectTransform::Create("CatHouseBuildingUIPanel");
        panel = &rect.gameObject().AddComponent<CatHouseBuildingUIPanel>();
        // The buttons are added in the order of their numbers, so number n sits at index n - 1,
        // which Button() relies on.
        for (int number = 1; number <= 3; ++number) panel->allBuildingDownItem.emplace_back(&Variant(number));
        sofa = &Slot("sofa");
        lamp = &Slot("lamp");
        // The rug has no row in the table above, which makes it the slot that must stay hidden.
        rug = &Slot("rug");
    }

    engine::GameObject& Child(engine::Component& parent, const std::string& name) {
        auto& rect = engine::ui::RectTransform::Create(name);
        rect.transform().SetParent(&parent.transform(), false);
        return rect.gameObject();
    }
    engine::ui::Button& ButtonOn(engine::Component& parent, const std::string& name) {
        return Child(parent, name).AddComponent<engine::ui::Button>();
    }
    BuildingDownItem& Variant(int number) {
        auto& rect = engine::ui::RectTransform::Create("BuildingDownItem" + std::to_string(number));
        rect.transform().SetParent(&panel->transform(), false);
        auto& item = rect.gameObject().AddComponent<BuildingDownItem>();
        item.numberId = number;
        item.goLock = &Child(item, "goLock");
        item.goRed = &Child(item, "goRed");
        item.goSelect = &Child(item, "goSelect");
        item.goGoldTips = &Child(item, "goGoldTips");
        item.goAdTips = &Child(item, "goAdTips");
        item.goldButton = ButtonOn(item, "goldButton");
        item.adButton = ButtonOn(item, "adButton");
        item.freeButton = ButtonOn(item, "freeButton");
        item.adButtonText = Child(item, "adButtonText").AddComponent<engine::ui::Text>();
        item.goldButtonText = Child(item, "goldButtonText").AddComponent<engine::ui::Text>();
        return item;
    }
    // The type does double duty: it names the object, and it is the key by which the slot's row is
    // looked up.
    BuildItem& Slot(const std::string& type) {
        auto& rect = engine::ui::RectTransform::Create(type);
        rect.transform().SetParent(&panel->transform(), false);
        auto& slot = rect.gameObject().AddComponent<BuildItem>();
        slot.type = type;
        slot.goBuild = &Child(slot, "goBuild");
        return slot;
    }
    // Opens the slot's build bar as a tap on it does.
    void Open(BuildItem& slot) {
        // The furnished count comes from the store, so a slot opened after another was furnished
        // sees the new number. Init precedes ShowDownUI, which is handed the prepared slot.
        const auto* row = Store().GetBuildingData(slot.type, 1);
        slot.Init(panel, 1, row, Store().GetFurnitureUnLock(1));
        panel->ShowDownUI(slot.type, 1, &slot);
    }
    BuildingDownItem& Button(int number) {
        // A number outside 1 to 3 throws: 4 is past the end, and 0 becomes a huge index through
        // the cast.
        return *panel->allBuildingDownItem.at(static_cast<std::size_t>(number - 1));
    }
    // A reference that is not set reads as not shown instead of being followed.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
    static bool Shown(const engine::Ref<engine::ui::Button>& button) {
        return button && button->gameObject().activeSelf();
    }
    // In the tests below, 1 is a variant that was tapped but not earned, and 2 is one that is
    // owned.
    int VariantState(int number, const std::string& type) { return Store().GetFurnitureTypeUnLock(number, 1, type); }
    // Three stars for each song named.
    void Win(std::initializer_list<const char*> songs) {
        // Stars add up over songs, so two names make the 6 stars the floor test counts on.
        for (const char* song : songs) Store().SetMusicStarCrownCount(song, 3);
    }

    CatHouseBuildingUIPanel* panel = nullptr;
    BuildItem* sofa = nullptr;
    BuildItem* lamp = nullptr;
    BuildItem* rug = nullptr;
};

// ---- Floors ----

class Floors : public CatHouseTest {
protected:
    void SetUp() override {
        CatHouseTest::SetUp();
        for (int number = 1; number <= 4; ++number) {
            auto& rect = engine::ui::RectTransform::Create("Floor" + std::to_string(number));
            auto& floor = rect.gameObject().AddComponent<CatHouseFloor>();
            floor.floor = number;
            floor.goLock = &Child(floor, "goLock");
            floor.fallImage = Child(floor, "fallImage").AddComponent<engine::ui::Image>();
            floor.lockText = Child(floor, "lockText").AddComponent<engine::ui::Text>();
            floors.push_back(&floor);
        }
    }
    // The panel's opening: every floor initialised with the last visit's total, then the chain.
    void Visit(int lastStars) {
        // Each floor is given its successor, and the last one a null that ends the chain. All
        // floors have to be initialised before the first is updated, because the update travels
        // along these links.
        for (std::size_t i = 0; i < floors.size(); ++i) {
            const int number = static_cast<int>(i) + 1;
            floors[i]->Init(nullptr, Store().GetCatHouseBuildingData(number),
                            i + 1 < floors.size() ? floors[i + 1] : nullptr, lastStars);
        }
        // Only the first floor is started from here; the others get their turn from the floor
        // before them.
        floors.front()->UpdateLockData();
    }
    float Bar(int number) const { return floors.at(static_cast<std::size_t>(number - 1))->fallImage->fillAmount; }
    bool Opened(int number) { return Store().GetBuildingFloor(number) == 1; }

    std::vector<CatHouseFloor*> floors;
};

TEST_F(Floors, AFloorOpeningAtNoStarsHasAFullBarAndOpensAtItsFirstCheck) {
    Visit(0);
    EXPECT_TRUE(Opened(1));
    EXPECT_FALSE(floors[0]->goLock->activeSelf());
    // Floor 1 opens at 0 stars, so dividing the stars by the threshold would be 0 / 0, which is
    // not a number. The bar has to be full without that division.
    EXPECT_FALSE(std::isnan(Bar(1)));
    EXPECT_FLOAT_EQ(Bar(1), 1.0f);
    EXPECT_EQ(floors[1]->lockText->text(), "Opens at 9 stars");
    // Nothing changed since the last visit: the closed floors' bars are set, not animated.
    EXPECT_FALSE(Opened(2));
    EXPECT_FLOAT_EQ(Bar(2), 0.0f);
    // Floor 1 alone reports; the closed floors send nothing.
    EXPECT_EQ(Events("Floor_Unlock").size(), 1u);
}

TEST_F(Floors, NewStarsFillEachClosedBarInTurnAndOpenWhatTheyReach) {
    // Floor 1 is stored as open beforehand, so it reports no unlock and the single event at the
    // end belongs to floor 3.
    Store().SetBuildingFloor(1);
    Win({"A", "B"});  // 6 stars, 3 at the last visit
    Visit(3);
    // The chain reaches floor 2 at once, since floor 1 was open, and fills its bar over a second.
    EXPECT_FLOAT_EQ(Bar(2), 3.0f / 9.0f);
    EXPECT_FALSE(Opened(3));
    // Seventy frames are enough for one bar to finish filling. Each further block of seventy gives
    // the next floor its turn.
    for (int i = 0; i < 70; ++i) Frame();
    EXPECT_NEAR(Bar(2), 6.0f / 9.0f, 1e-4f);
    EXPECT_FALSE(Opened(2));
    // Floor 3 opens at 3 stars, between two closed floors, once its turn has come.
    for (int i = 0; i < 70; ++i) Frame();
    EXPECT_TRUE(Opened(3));
    EXPECT_FALSE(floors[2]->goLock->activeSelf());
    // Floor 2 has 6 of its 9 stars and stays locked, so a closed floor does not stop the chain
    // from reaching those behind it.
    EXPECT_TRUE(floors[1]->goLock->activeSelf());
    for (int i = 0; i < 70; ++i) Frame();
    // The last floor gets its turn after floor 3 has opened: 6 of 30 stars fill a fifth of its
    // bar.
    EXPECT_NEAR(Bar(4), 6.0f / 30.0f, 1e-4f);
    EXPECT_FALSE(Opened(4));
    const auto opened = Events("Floor_Unlock");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["properties"]["Floor"], 3);
}

// ---- Slots ----

TEST_F(CatHouseTest, ASlotShowsOnceEnoughSlotsOfItsFloorAreFurnishedAndNeverWithoutARow) {
    // The furnished count is passed in directly, so the condition can be tested without furnishing
    // anything: the lamp asks for 1, and is hidden at 0 and shown at 1.
    const auto init = [&](BuildItem& slot, int furnished) {
        slot.Init(panel, 1, Store().GetBuildingData(slot.type, 1), furnished);
        return slot.gameObject().activeSelf();
    };
    EXPECT_TRUE(init(*sofa, 0));
    EXPECT_FALSE(init(*lamp, 0));
    EXPECT_TRUE(init(*lamp, 1));
    // The rug has no row on floor 1.
    EXPECT_FALSE(init(*rug, 0));
    // Five is above every condition in the table, so it is the missing row that keeps the rug
    // hidden.
    EXPECT_FALSE(init(*rug, 5));
}

// ---- Variant buttons ----

TEST_F(CatHouseTest, AFreeVariantIsOwnedAtOnceAndKeepsItsRedDotForThatShowingOnly) {
    // Opening the bar is enough to own a variant priced 0; nothing has been tapped when the state
    // is read.
    Open(*sofa);
    EXPECT_EQ(VariantState(1, "sofa"), 2);
    EXPECT_TRUE(Shown(Button(1).freeButton));
    EXPECT_TRUE(Shown(Button(1).goRed));
    EXPECT_FALSE(Shown(Button(1).goLock));
    // Priced at one video and at coins: locked, with their prices.
    EXPECT_TRUE(Shown(Button(2).adButton));
    // A price of one video reads "Free" and not "0/1"; the counter form appears with the lamp's
    // prices of two and three videos.
    EXPECT_EQ(Button(2).adButtonText->text(), "Free");
    EXPECT_TRUE(Shown(Button(3).goldButton));
    EXPECT_EQ(Button(3).goldButtonText->text(), "1200");
    EXPECT_TRUE(panel->isAd);
    EXPECT_EQ(Events("Ads_Show").size(), 1u);
    Open(*sofa);
    // Variant 1 became owned during the first showing, so its dot is gone in the second. Variant 2
    // was neither tapped nor earned and keeps its dot.
    EXPECT_FALSE(Shown(Button(1).goRed));
    EXPECT_TRUE(Shown(Button(2).goRed));
}

TEST_F(CatHouseTest, TheFirstChoiceFurnishesTheSlotAndTheSameChoiceAgainStoresNothing) {
    // The guide is put at step 2 because the test expects the first choice to move it to 3.
    Store().BuildingGuide.Set(2);
    Open(*sofa);
    // No payment is needed, since opening the bar has already made the free variant owned.
    Button(1).Select();
    EXPECT_EQ(Store().GetSelectedFurnitureType(1, "sofa"), 1);
    EXPECT_EQ(Store().GetFurnitureUnLock(1), 1);
    EXPECT_TRUE(Shown(Button(1).goSelect));
    EXPECT_FALSE(Shown(panel->goDown));
    // The tutorial moves on to seating.
    EXPECT_EQ(Store().BuildingGuide.Get(), 3);
    ASSERT_EQ(Events("Funish_End").size(), 1u);

    // Reopened, the placed variant marks itself; choosing it again changes and reports nothing.
    Open(*sofa);
    EXPECT_TRUE(Shown(Button(1).goSelect));
    Button(1).Select();
    // The count is of furnished slots and not of choices, so choosing the placed variant again
    // leaves it at 1.
    EXPECT_EQ(Store().GetFurnitureUnLock(1), 1);
    EXPECT_EQ(Events("Funish_End").size(), 1u);
}

TEST_F(CatHouseTest, CoinsPayForAVariantOnlyWhenThereAreEnough) {
    Store().SetFurnitureUnLock(1);
    // Adding the difference brings the purse to exactly 1000 without knowing what a new player
    // starts with. That is 200 short of the lamp's first price, 1200.
    Store().PlayerGoldUpdate(IncreaseOrDecrease::Increase, 1000 - Store().PlayerGold());
    Open(*lamp);
    // A refused purchase takes no coins and places nothing, but it counts as having seen the
    // variant: the dot goes and the state becomes 1.
    Button(1).GoldButtonClcik();
    EXPECT_EQ(Store().PlayerGold(), 1000);
    EXPECT_TRUE(Shown(Button(1).goGoldTips));
    EXPECT_FALSE(Shown(Button(1).goRed));
    EXPECT_EQ(VariantState(1, "lamp"), 1);
    EXPECT_EQ(Store().GetSelectedFurnitureType(1, "lamp"), 0);

    Store().PlayerGoldUpdate(IncreaseOrDecrease::Increase, 500);
    Button(1).GoldButtonClcik();
    // 1000 and 500 make 1500, less the price of 1200. The purchase also places the variant, with
    // no separate choice.
    EXPECT_EQ(Store().PlayerGold(), 300);
    EXPECT_EQ(VariantState(1, "lamp"), 2);
    EXPECT_EQ(Store().GetSelectedFurnitureType(1, "lamp"), 1);
    // One event for two taps: the refused purchase does not report coins as used.
    EXPECT_EQ(Events("Coins_Use").size(), 1u);
}

TEST_F(CatHouseTest, VideoVariantsOfOneSlotCountTheSameVideos) {
    Store().SetFurnitureUnLock(1);
    Open(*lamp);
    // The prices -3 and -2 become the totals, and both buttons start from the same count, which is
    // kept for floor and slot and not for each variant.
    EXPECT_EQ(Button(2).adButtonText->text(), "0/3");
    EXPECT_EQ(Button(3).adButtonText->text(), "0/2");
    Button(2).PlayVideoRewards();
    EXPECT_EQ(Button(2).adButtonText->text(), "1/3");
    Button(2).PlayVideoRewards();
    EXPECT_EQ(Button(2).adButtonText->text(), "2/3");
    EXPECT_NE(VariantState(2, "lamp"), 2);
    // The third video reaches the price, which makes the variant owned and places it in the same
    // step.
    Button(2).PlayVideoRewards();
    EXPECT_EQ(VariantState(2, "lamp"), 2);
    EXPECT_EQ(Store().GetSelectedFurnitureType(1, "lamp"), 2);
    EXPECT_EQ(Store().GetAdUnlockFurnitureType(1, "lamp"), 3);

    // The two-video variant already has the slot's three: one more video earns it.
    Open(*lamp);
    // The shown count is not cut off at the price. Having enough videos does not hand over the
    // variant on opening either; it is earned when a video is watched for it.
    EXPECT_EQ(Button(3).adButtonText->text(), "3/2");
    Button(3).PlayVideoRewards();
    EXPECT_EQ(VariantState(3, "lamp"), 2);
    EXPECT_EQ(Store().GetSelectedFurnitureType(1, "lamp"), 3);
    // The count was set to 1 at the start, and the lamp's first placement made it 2. Changing from
    // variant 2 to variant 3 furnishes no further slot.
    EXPECT_EQ(Store().GetFurnitureUnLock(1), 2);
}

TEST_F(CatHouseTest, TappingANewVariantsIconMarksItSeenAndAnOwnedOnePlacesIt) {
    Open(*sofa);
    // Variant 3 costs 1200 coins and is not owned, so the tap changes its mark only: the selection
    // stays 0, meaning that nothing is placed.
    Button(3).HeadButtonClick();
    EXPECT_EQ(VariantState(3, "sofa"), 1);
    EXPECT_FALSE(Shown(Button(3).goRed));
    EXPECT_EQ(Store().GetSelectedFurnitureType(1, "sofa"), 0);
    // The sofa's first variant is free and owned since the bar opened, so the same tap places it.
    Button(1).HeadButtonClick();
    EXPECT_EQ(Store().GetSelectedFurnitureType(1, "sofa"), 1);
}

}  // namespace
