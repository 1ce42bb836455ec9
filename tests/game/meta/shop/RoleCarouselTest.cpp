// The role carousel over a bare panel: which roles it lists and in what order, when the dice
// board's roles are offered, the cards' bonus words, and the buttons the centred cat gets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/shop/Cell.h"
#include "game/meta/shop/NewRoleUIPanel.h"
#include "game/meta/shop/ScrollView.h"
#include "game/meta/shop/ShopListing.h"
#include "game/ui/UIFixture.h"
#include "game/ui/framework/carousel/Scroller.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/GoldUIPanel.h"
#include "game/ui/screens/TokensUIPanel.h"

namespace {

using test::Item;

// Checks the role carousel on a panel assembled from bare nodes: its list, its centred cat and the
// purchase of a role. SetUp fills the store's catalogue and picks the worn role before it asks the
// root for the panel. Tests call Show, move the centre with SelectCell and read the outcome
// through Listed, IndexOf and Buttons. Unlocks, coins and the worn role live in the store, so a
// test can change them between two showings and see the panel follow. The dice offer and the card
// text are tested by direct calls, without a panel.
RoleAssets Priced(const std::string& name, int coins) {
    RoleAssets role = Item(name, RoleUnlockType::Gold);
    role.GoldNumber = coins;
    return role;
}

engine::ui::Button& ButtonUnder(engine::ui::RectTransform& parent, const char* name) {
    auto& rect = engine::ui::RectTransform::Create(name, &parent);
    return rect.gameObject().AddComponent<engine::ui::Button>();
}

engine::ui::Text& TextUnder(engine::ui::RectTransform& parent, const char* name) {
    return engine::ui::RectTransform::Create(name, &parent).gameObject().AddComponent<engine::ui::Text>();
}

class RoleCarousel : public test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The names make a wrong sort visible: compared as text, 10 would come before 2, and 7
        // stands last in the catalogue.
        Store().Roles = {Item("1"), Priced("2", 1200), Item("9", RoleUnlockType::Advertising, 2), Priced("10", 3000),
                         Item("7", RoleUnlockType::Monopoly)};
        Store().SetSelectedRole("1");
        root = &MakeRoot([](InternalUIRootUIPanel& r) {
            r.internalUIPrefab[16] = Bare<NewRoleUIPanel>("NewRoleUIPanel", false, [](NewRoleUIPanel& p) {
                auto& rect = engine::ui::RectTransform::Of(p.gameObject());
                auto& view = engine::ui::RectTransform::Create("scrollView", &rect);
                auto& scroller = view.gameObject().AddComponent<Scroller>();
                // The carousel and its scroller sit on one node, yet the reference is still set by
                // hand below, as are the panel's own parts.
                auto& carousel = view.gameObject().AddComponent<ScrollView>();
                carousel.scroller = scroller;
                carousel.cellPrefab = Bare<Cell>("Cell");
                p.scrollView = carousel;
                p.useButton = ButtonUnder(rect, "useButton");
                p.goldUnlockButton = ButtonUnder(rect, "goldUnlockButton");
                p.adUnlockButton = ButtonUnder(rect, "adUnlockButton");
                p.goInUseButton = &engine::ui::RectTransform::Create("goInUseButton", &rect).gameObject();
                p.goldText = TextUnder(rect, "goldText");
                p.adNumber = TextUnder(rect, "adNumber");
            });
            r.internalUIPrefab[18] = Bare<TokensUIPanel>("TokensUIPanel");
            // The gold panel has to be registered because a purchase with too few coins opens it.
            r.internalUIPrefab[19] = Bare<GoldUIPanel>("GoldUIPanel", false);
            r.internalUIPrefab[24] = Bare<AudioUIPanel>("AudioUIPanel");
        });
        panel = root->GetNewRoleUIPanel();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to use a
        // null panel.
        ASSERT_TRUE(panel);
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (const RoleAssets& role : panel->allRoleList) names.push_back(role.Name);
        return names;
    }
    // Returns the place in items, the index that SelectCell takes. It is -1 for a role that is not
    // listed, and for any role once closing has emptied items.
    int IndexOf(const std::string& name) const {
        for (size_t i = 0; i < panel->items.size(); ++i) {
            if (panel->items[i].Id == name) return static_cast<int>(i);
        }
        return -1;
    }
    // Which of the buttons the centred cat shows.
    std::string Buttons() const {
        // Words are added in a fixed order, so comparing with "use " also proves that the other
        // three controls are hidden.
        std::string shown;
        if (panel->useButton->gameObject().activeSelf()) shown += "use ";
        if (panel->goldUnlockButton->gameObject().activeSelf()) shown += "coins ";
        if (panel->adUnlockButton->gameObject().activeSelf()) shown += "video ";
        if (panel->goInUseButton->activeSelf()) shown += "in-use ";
        return shown;
    }

    InternalUIRootUIPanel* root = nullptr;
    NewRoleUIPanel* panel = nullptr;
};

TEST_F(RoleCarousel, ListsByNumberAndOffersTheDiceRoleOnceAThrowWasRecorded) {
    panel->Show(nullptr);
    // Role 10 after role 9, unlike the catalogue's order; the dice role waits for the board.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"1", "2", "9", "10"}));
    // Role 1 was never bought here; its unlock is on record by the time Show returns.
    EXPECT_EQ(Store().GetRoleUnlock("1"), 1);
    // The throw is recorded while the panel is closed, and the next Show has to rebuild the list
    // to include role 7.
    panel->CloseButton();
    Store().MonopolyPlayDiceNumber.Set(1);
    panel->Show(nullptr);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"1", "2", "7", "9", "10"}));
}

TEST(DiceRoles, AreOfferedByThrowsOrFifteenDaysAfterTheirStamp) {
    // Fifteen days before 1 February is 17 January, so the stamps 2027_1_17 and 2027_1_18 sit on
    // either side of the limit; exactly fifteen days is enough.
    const auto now = engine::DateTime::FromParts(2027, 2, 1, 9, 0, 0);
    struct Case {
        RoleUnlockType kind;
        int throws;
        const char* sieve;
        const char* dice;
        bool offered;
    };
    // "-1" means no stamp. Monopoly roles are offered by throws or by an old sieve stamp. PlayDice
    // roles go by the dice stamp instead: one throw with a stamp fifteen days old passes, but two
    // throws fail even with a stamp of 31 days. The Gold row has both stamps old and is still
    // refused.
    const Case cases[] = {
        {RoleUnlockType::Monopoly, 0, "-1", "-1", false},
        {RoleUnlockType::Monopoly, 2, "-1", "-1", true},
        {RoleUnlockType::Monopoly, 0, "2027_1_17", "-1", true},
        {RoleUnlockType::Monopoly, 0, "2027_1_18", "-1", false},
        {RoleUnlockType::PlayDice, 1, "-1", "2027_1_17", true},
        {RoleUnlockType::PlayDice, 1, "-1", "2027_1_18", false},
        {RoleUnlockType::PlayDice, 2, "-1", "2027_1_1", false},
        {RoleUnlockType::PlayDice, 1, "-1", "-1", false},
        {RoleUnlockType::Gold, 1, "2027_1_1", "2027_1_1", false},
    };
    for (const Case& c : cases) {
        const ShopListing::DiceEvent dice{c.throws, c.sieve, c.dice};
        EXPECT_EQ(ShopListing::DiceRoleOffered(c.kind, dice, now), c.offered)
            << static_cast<int>(c.kind) << " throws " << c.throws << " " << c.sieve << " " << c.dice;
    }
}

TEST(CarouselCard, CountsHeartsBeyondTheFirstAndCoinsInPercent) {
    RoleAssets hearts = Item("4");
    hearts.RoleAttributeType = AttributeType::Hp;
    hearts.HP = 3;
    EXPECT_EQ(Cell::AttributeText(ItemData(hearts, true, nullptr)), "+2");
    // A role whose attribute is hearts keeps its text even at 1 - 1 = 0; the empty text below
    // belongs to a role given no attribute.
    hearts.HP = 1;
    EXPECT_EQ(Cell::AttributeText(ItemData(hearts, true, nullptr)), "+0");
    RoleAssets coins = Item("12");
    coins.RoleAttributeType = AttributeType::Gold;
    coins.CoinPercent = 0.15f;
    EXPECT_EQ(Cell::AttributeText(ItemData(coins, false, nullptr)), "+15%");
    EXPECT_EQ(Cell::AttributeText(ItemData(Item("1"), true, nullptr)), "");
}

TEST_F(RoleCarousel, TheCentredCatGetsItsButtonAndCoinsBuyAndWearIt) {
    panel->Show(nullptr);
    // Show centres the worn role, not simply the first in the list; here the two coincide.
    EXPECT_EQ(panel->scrollView->SelectedIndex(), IndexOf("1"));
    EXPECT_EQ(Buttons(), "in-use ");
    panel->scrollView->SelectCell(IndexOf("9"));
    EXPECT_EQ(Buttons(), "video ");
    // The role asks for two videos and none has been watched.
    EXPECT_EQ(panel->adNumber->text(), "0/2");
    panel->scrollView->SelectCell(IndexOf("10"));
    EXPECT_EQ(Buttons(), "coins ");
    EXPECT_EQ(panel->goldText->text(), "X3000");

    // Too few coins: nothing is paid and the get-coins pop-up opens.
    Store().PlayerGoldUpdate(IncreaseOrDecrease::Increase, 2000 - Store().PlayerGold());
    // The balance is 2000 against a price of 3000.
    panel->GoldUnlockButtonClick();
    EXPECT_EQ(Store().GetRoleUnlock("10"), 0);
    EXPECT_TRUE(root->GetGoldUIPanel()->gameObject().activeSelf());
    // 2000 + 1500 = 3500, which leaves 500 after the price of 3000.
    Store().PlayerGoldUpdate(IncreaseOrDecrease::Increase, 1500);
    panel->GoldUnlockButtonClick();
    EXPECT_EQ(Store().PlayerGold(), 500);
    EXPECT_EQ(Store().GetRoleUnlock("10"), 1);
    // Buying also puts the role on, which is why the button goes straight from coins to in-use
    // without passing through use.
    EXPECT_EQ(Store().GetSelectedRole(), "10");
    EXPECT_EQ(Buttons(), "in-use ");
    // The owned cat that is not worn can be worn again.
    panel->scrollView->SelectCell(IndexOf("1"));
    EXPECT_EQ(Buttons(), "use ");
}

TEST_F(RoleCarousel, ReopeningCentresTheWornCatAndDrawsItsButtons) {
    panel->Show(nullptr);
    // The centre is moved off the worn cat first, so a panel that reopened where it was left would
    // fail below.
    panel->scrollView->SelectCell(IndexOf("2"));
    panel->CloseButton();
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_TRUE(panel->items.empty());
    Store().SetSelectedRole("9");
    // Without the unlock, role 9 would be worn but not owned, since it normally costs two videos.
    Store().SetRoleUnlock("9", 1);
    panel->Show(nullptr);
    EXPECT_EQ(panel->scrollView->SelectedIndex(), IndexOf("9"));
    // The scroller counts its position in cells, so resting on a role means its position equals
    // that role's index.
    EXPECT_FLOAT_EQ(panel->scrollView->scroller->position(), static_cast<float>(IndexOf("9")));
    EXPECT_EQ(panel->roleAssets.Name, "9");
    EXPECT_EQ(Buttons(), "in-use ");
    // Opened again on the cat it was left on, the buttons are that cat's, not the last one's.
    panel->scrollView->SelectCell(IndexOf("2"));
    // Hiding the panel directly skips CloseButton, so this reopening starts without the clearing
    // of items that a normal close does.
    panel->gameObject().SetActive(false);
    panel->scrollView->SelectCell(IndexOf("9"));
    // Plants a mismatch: the centre is on role 9, but roleAssets holds role 2, the catalogue's
    // second record. Show must set the record again even though the centred index does not change.
    panel->roleAssets = Store().Roles[1];
    panel->Show(nullptr);
    EXPECT_EQ(panel->roleAssets.Name, "9");
    EXPECT_EQ(Buttons(), "in-use ");
}

}  // namespace
