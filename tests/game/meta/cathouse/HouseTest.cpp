// The cat house's panel and its loading view: the tips, where the house opens, the tutorial's
// start and scrolling, and what leaving puts back.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/DataCfg.h"
#include "game/meta/cathouse/BuildLoading.h"
#include "game/meta/cathouse/CatHouseBuildingUIPanel.h"
#include "game/meta/cathouse/CatHouseFloor.h"
#include "game/meta/cathouse/CatRoleItem.h"
#include "game/ui/UIFixture.h"
#include "game/ui/screens/AudioUIPanel.h"

using namespace test;

namespace {

// Builds the cat house panel and its loading view under a test UI root and checks them through
// stored values, the content's position and active flags. SetUp loads a table of four floors and
// registers the prefabs; each test then calls the views' handlers directly. The loading bar and
// the slides run over several frames, so time is moved on by hand between the steps. The stored
// BuildingGuide step decides whether Show follows the tutorial or opens freely, so a test that
// needs a certain step sets it before Show.
class House : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Floor thresholds 0, 3, 9 and 15 stars; every floor has its seat row and one slot.
        Json rows = Json::object();
        // Indexed by floor - 1, so floor 3 takes thresholds[2], which is 9 stars.
        const int thresholds[] = {0, 3, 9, 15};
        for (int floor = 1; floor <= 4; ++floor) {
            const int unlock = thresholds[floor - 1];
            // Row ids are floor * 100 plus 1 for the seat row and plus 2 for the slot, so floor 2
            // has rows 201 and 202.
            rows[std::to_string(floor * 100 + 1)] = {{"id", floor * 100 + 1},
                                                     {"type", "1"},
                                                     {"floor", floor},
                                                     {"unlockNumber", {0, 0}},
                                                     {"floorUnlock", unlock}};
            rows[std::to_string(floor * 100 + 2)] = {{"id", floor * 100 + 2},   {"type", "sofa"},
                                                     {"floor", floor},          {"unlockNumber", {0, 0, 0}},
                                                     {"icon", {"a", "b", "c"}}, {"floorUnlock", unlock}};
        }
        std::string error;
        // A fatal failure in SetUp keeps the test body from running, so a rejected table shows its
        // own error and not a string of misleading ones.
        ASSERT_TRUE(DataCfg::ApplyTable("cat_house_building", rows.dump(), &error)) << error;
        Store().InitData();
        // Panel() and Loading() go through root, so neither may be used before this assignment.
        root = &MakeRoot([](InternalUIRootUIPanel& r) {
            r.internalUIPrefab[22] = engine::Template("CatHouseBuildingUIPanel", HousePanel);
            r.internalUIPrefab[23] = Bare<BuildLoading>("BuildLoading", false, [](BuildLoading& view) {
                view.fillImage = Child(view, "fillImage").AddComponent<engine::ui::Image>();
                view.buildLoadText = Child(view, "buildLoadText").AddComponent<engine::ui::Text>();
            });
            r.internalUIPrefab[24] = Bare<AudioUIPanel>("AudioUIPanel");
        });
        Frame();
    }

    static engine::GameObject& Child(engine::Component& parent, const std::string& name) {
        auto& rect = engine::ui::RectTransform::Create(name);
        rect.transform().SetParent(&parent.transform(), false);
        return rect.gameObject();
    }
    // The panel with its scroll view and four bare floors.
    static engine::GameObject& HousePanel(engine::Transform* parent) {
        auto& rect = engine::ui::RectTransform::Create("CatHouseBuildingUIPanel");
        // A null parent leaves the panel at the top level; it is not dereferenced.
        if (parent) rect.transform().SetParent(parent, false);
        auto& panel = rect.gameObject().AddComponent<CatHouseBuildingUIPanel>();
        auto& scroll = Child(panel, "scrollRect").AddComponent<engine::ui::ScrollRect>();
        panel.scrollRect = scroll;
        auto& content = engine::ui::RectTransform::Create("content");
        content.transform().SetParent(&scroll.transform(), false);
        content.SetSizeDelta({1080, 4100});
        // The scroll view and the panel share one content transform, so ContentY() reads the
        // position of the very object that scrolls.
        scroll.content = content;
        panel.content = content;
        panel.goDown = Child(panel, "goDown");
        panel.goRoleList = Child(panel, "goRoleList");
        panel.goTips = Child(panel, "goTips");
        for (int number = 1; number <= 4; ++number) {
            auto& floor = Child(content, "Floor" + std::to_string(number)).AddComponent<CatHouseFloor>();
            // Floor numbers start at 1 while allFloor is indexed from 0, so floor 1 is
            // allFloor[0].
            floor.floor = number;
            floor.goLock = Child(floor, "goLock");
            floor.fallImage = Child(floor, "fallImage").AddComponent<engine::ui::Image>();
            floor.lockText = Child(floor, "lockText").AddComponent<engine::ui::Text>();
            panel.allFloor.emplace_back(&floor);
        }
        // The panel starts hidden. The loading test relies on this when it checks that the house
        // is still closed halfway through the bar.
        rect.gameObject().SetActive(false);
        return rect.gameObject();
    }

    CatHouseBuildingUIPanel& Panel() { return *root->GetCatHouseBuildingUIPanel(); }
    BuildLoading& Loading() { return *root->GetBuildLoading(); }
    float ContentY() { return Panel().content->anchoredPosition().y; }
    bool Scrolls() { return Panel().scrollRect->vertical; }
    static void Seconds(double seconds) {
        // Counts frames of a sixtieth of a second, so Seconds(0.5) is about 30 calls of Frame.
        // Rounding in the sum can add one more.
        for (double t = 0; t < seconds; t += 1.0 / 60.0) Frame();
    }
    // Three stars on each song named.
    void Win(std::initializer_list<const char*> songs) {
        // Win({"A"}) gives 3 stars in all, just enough for floor 2's threshold.
        for (const char* song : songs) Store().SetMusicStarCrownCount(song, 3);
    }

    InternalUIRootUIPanel* root = nullptr;
};

TEST_F(House, TheTipsNeverRepeatAndEachComesUp) {
    // -1 stands for no earlier tip, so all tips may come up then.
    for (int last = -1; last < BuildLoading::kTipCount; ++last) {
        std::set<int> drawn;
        // With four equally likely tips, the chance that 200 draws miss one is about 0.75 to the
        // power of 200 for each tip, so the size check below does not fail by bad luck.
        for (int i = 0; i < 200; ++i) drawn.insert(BuildLoading::PickTip(last));
        EXPECT_EQ(drawn.count(last), 0u) << "after " << last;
        EXPECT_EQ(drawn.size(), static_cast<std::size_t>(last < 0 ? 4 : 3)) << "after " << last;
        for (int tip : drawn) EXPECT_TRUE(tip >= 0 && tip < BuildLoading::kTipCount);
    }
}

TEST_F(House, TheWayInFillsTheBarThenOpensTheHouseWithATip) {
    // Drops events sent during SetUp, so the count below covers this Show alone.
    ClearEvents();
    Loading().Show(true);
    EXPECT_TRUE(Loading().gameObject().activeSelf());
    EXPECT_EQ(Loading().fillImage->fillAmount, 0);
    EXPECT_GE(Loading().index, 0);
    EXPECT_EQ(Events("Funish_In").size(), 1u);
    // The bar is still running after 0.5 seconds and has finished after 1.2, which leaves room for
    // a change of its length between the two.
    Seconds(0.5);
    EXPECT_FALSE(Panel().gameObject().activeSelf());
    Seconds(0.7);
    EXPECT_FALSE(Loading().gameObject().activeSelf());
    EXPECT_EQ(Loading().fillImage->fillAmount, 1);
    EXPECT_TRUE(Panel().gameObject().activeSelf());
}

TEST_F(House, AFirstVisitStartsTheTutorialOnFloorOne) {
    // The test means something only from step 0, so it stops here if the store starts elsewhere.
    ASSERT_EQ(Store().BuildingGuide.Get(), 0);
    Panel().Show();
    EXPECT_EQ(Store().BuildingGuide.Get(), 2);
    EXPECT_EQ(ContentY(), CatHouseBuildingUIPanel::kContentHome);
    EXPECT_FALSE(Scrolls());
    EXPECT_TRUE(Store().GetBuildingFloor(1) == 1);

    // A later step is kept.
    Store().BuildingGuide.Set(3);
    Panel().Show();
    EXPECT_EQ(Store().BuildingGuide.Get(), 3);

    // Closing the build bar or the role list leaves the floors still until the tutorial is over:
    // the seat's hole is cut where the seat stands.
    Panel().CloseDownButtonClick();
    EXPECT_FALSE(Scrolls());
    Panel().CloseRoleListButtonClick();
    EXPECT_FALSE(Scrolls());
    // Step 4 counts as finished. Scrolling is checked after the next close call, since that call
    // looks at the step again.
    Store().BuildingGuide.Set(4);
    Panel().CloseRoleListButtonClick();
    EXPECT_TRUE(Scrolls());
}

TEST_F(House, NewStarsOpenTheHouseOnTheLowestFloorStillClosed) {
    struct Case {
        int guide;
        // Floor 1 lies at -160 and each further floor 650 lower, so floor 2 is at -810.
        float expected;
    };
    // Floor 1 is open and floor 2 waits; the tutorial keeps to floor 1, where its holes are.
    for (const Case c : {Case{4, -160 - 650}, Case{3, -160}, Case{2, -160}}) {
        Store().BuildingGuide.Set(c.guide);
        Store().SetBuildingFloor(1);
        // The previous case's Show raised this to the full star count. Without the reset, the same
        // 3 stars would not be new in the second and third case.
        Store().BuildStarNumber.Set(0);
        Win({"A"});
        Panel().Show();
        EXPECT_EQ(ContentY(), c.expected) << "at step " << c.guide;
        EXPECT_EQ(Scrolls(), c.guide == 4) << "at step " << c.guide;
        // Show stores the total it has seen, which is why the second Show finds nothing new.
        EXPECT_EQ(Store().BuildStarNumber.Get(), Store().GetStarNumber());
        // With nothing new the house opens on floor 1.
        Panel().Show();
        EXPECT_EQ(ContentY(), CatHouseBuildingUIPanel::kContentHome);
    }
}

TEST_F(House, LeavingCoversTheWayOutDropsTheRoleEntriesAndResumesTheMenuMusic) {
    Store().BuildingGuide.Set(4);
    Panel().Show();
    auto& entry = Child(Panel(), "Entry").AddComponent<CatRoleItem>();
    Panel().allCatRoleItem.emplace_back(&entry);
    AudioUIPanel& audio = *root->GetAudioUIPanel();
    // Emptied so that a name found later can only have been set by leaving.
    audio.audioClipName.clear();

    Panel().CloseButtonClick();
    Frame();
    EXPECT_FALSE(Panel().gameObject().activeSelf());
    EXPECT_TRUE(Panel().allCatRoleItem.empty());
    // Clearing the list is not enough: the entry's object must be gone from the scene too.
    EXPECT_EQ(Count("Entry"), 0);
    EXPECT_TRUE(Loading().gameObject().activeSelf());
    EXPECT_TRUE(audio.audioClipName.empty());
    Seconds(1.2);
    EXPECT_FALSE(Loading().gameObject().activeSelf());
    // The same view opens the house on the way in, so its end must not bring the panel back on the
    // way out.
    EXPECT_FALSE(Panel().gameObject().activeSelf());
    EXPECT_EQ(audio.audioClipName, Store().PlayerPlayMusicID());
}

TEST_F(House, ASlideStartedDuringAnotherTakesOverFromWhereTheContentIs) {
    Store().BuildingGuide.Set(4);
    Panel().Show();
    auto& bar = engine::ui::RectTransform::Create("downRectTransform");
    // The fixture leaves the bar unset, so this test supplies one before the first slide.
    Panel().downRectTransform = bar;
    Panel().UIListViewAnimatorStart(3, true);
    EXPECT_FALSE(Scrolls());
    Seconds(0.1);
    const float midway = ContentY();
    // The content moves down towards higher floors, so a smaller y shows that the slide is under
    // way.
    EXPECT_LT(midway, CatHouseBuildingUIPanel::kContentHome);
    Panel().UIListViewAnimatorStart(2, true);
    Frame();
    // One frame may move the content a little; the bound of 60 is there to catch a jump to some
    // other starting point.
    EXPECT_NEAR(ContentY(), midway, 60);
    Seconds(0.6);
    // Floor 2 ends at 490 - 1300 = -810. If the first slide were still running, it would pull
    // towards floor 3 at 490 - 1950 = -1460.
    EXPECT_EQ(ContentY(), 490 - 650 * 2);
    EXPECT_EQ(bar.anchoredPosition().y, CatHouseBuildingUIPanel::kBarShown);
    // The end of the slide does not give scrolling back; closing the bar does.
    EXPECT_FALSE(Scrolls());
    Panel().CloseDownButtonClick();
    EXPECT_TRUE(Scrolls());
}

}  // namespace
