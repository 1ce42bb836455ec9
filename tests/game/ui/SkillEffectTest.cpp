// Pick-up flights: pooled, bent sideways, and only the flight with index 0 counts the pick-up when
// it lands; judgement badges rise, fade and return to their pool.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Image.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/ui/UIFixture.h"
#include "game/ui/screens/ComboItem.h"
#include "game/ui/screens/ComboUIPanel.h"
#include "game/ui/screens/InternalUIController.h"
#include "game/ui/screens/SkillEffectAnimator.h"
#include "game/ui/screens/SkillEffectItem.h"
#include "game/ui/screens/SkillEffectItemRoot.h"

using namespace test;
namespace ui = engine::ui;

namespace {

// Builds a small flight: a root, a child that carries the SkillEffectItem, and a head picture
// under it. The parent argument is not used, so the root starts without one.
engine::GameObject& Flight(engine::Transform*) {
    auto& root = ui::RectTransform::Create("Flight");
    auto& flight = root.gameObject().AddComponent<SkillEffectItemRoot>();
    auto& move = ui::RectTransform::Create("Item", &root);
    flight.item = move.gameObject().AddComponent<SkillEffectItem>();
    flight.item->goItem = ui::RectTransform::Create("Head", &move).gameObject().AddComponent<ui::Image>();
    flight.pickable.resize(4);
    return root.gameObject();
}

// The hud and the launcher come out of the root's templates, while run is a controller made here
// and handed to the hud. Tests start flights through the launcher, let frames pass, and read
// counted pick-ups from run->currentGameData.
class Flights : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        root = &MakeRoot([](InternalUIRootUIPanel& r) {
            // The position in this list decides which getter finds the template: slot 0 serves
            // GetInternalUIController and slot 3 serves GetSkillEffectAnimator. The remaining
            // slots are left as they are, since these tests ask for no other panel.
            r.internalUIPrefab[0] = Bare<InternalUIController>(
                "InternalUIController", true,
                [](InternalUIController& h) { h.skillBg = &ui::RectTransform::Create("skillBg"); });
            r.internalUIPrefab[3] = Bare<SkillEffectAnimator>("SkillEffectAnimator", true, [](SkillEffectAnimator& s) {
                s.goItem = engine::Template("Flight", Flight);
            });
        });
        hud = root->GetInternalUIController();
        run = &engine::GameObject::Create("GameController").AddComponent<GameControllerForRuntime>();
        hud->gameControllerForRuntime = run;
        launcher = root->GetSkillEffectAnimator();
        ASSERT_TRUE(hud && launcher);
    }
    // 45 frames must outlast a flight, because the pool and coin checks that follow expect it to
    // have landed. A longer flight time needs a larger count here.
    static void Land() {
        for (int i = 0; i < 45; ++i) Frame();
    }

    InternalUIRootUIPanel* root = nullptr;
    InternalUIController* hud = nullptr;
    GameControllerForRuntime* run = nullptr;
    SkillEffectAnimator* launcher = nullptr;
};

}  // namespace

TEST_F(Flights, EveryPathBowsSidewaysByAtLeastAHundredUnitsOneWayOrTheOther) {
    int left = 0, right = 0;
    for (int i = 0; i < 2000; ++i) {
        // The bend is random, so its range is checked over many draws. Each side holds 60 whole
        // numbers, 100 to 159 and -160 to -101, which leaves out the nearly straight paths.
        const int bend = SkillEffectItem::Bend();
        EXPECT_TRUE((bend >= 100 && bend <= 159) || (bend >= -160 && bend <= -101)) << bend;
        (bend > 0 ? right : left) += 1;
    }
    // An even split gives about 1000 per side with a standard deviation near 22, so a limit of 800
    // will practically never fail by chance.
    EXPECT_GT(left, 800);
    EXPECT_GT(right, 800);
}

TEST_F(Flights, FlightsComeFromThePoolOldestFirstAndAreMadeWhenItRunsDry) {
    // The pool starts without a flight, so this one is newly made and joins the pool only on
    // landing.
    launcher->Create({0, 0, 5}, 1, 1, 0, 2);
    Land();
    ASSERT_EQ(launcher->goPool.size(), 1u);
    engine::GameObject* pooled = launcher->goPool.front().Get();
    EXPECT_FALSE(pooled->activeSelf()) << "idle flights are off";

    // Two in the same frame: the pooled one, and a fresh one.
    launcher->Create({0, 0, 5}, 1, 1, 0, 2);
    launcher->Create({0, 0, 5}, 1, 1, 0, 2);
    EXPECT_TRUE(launcher->goPool.empty());
    EXPECT_TRUE(pooled->activeSelf());
    EXPECT_EQ(Count("Flight"), 2);
    Land();
    EXPECT_EQ(launcher->goPool.size(), 2u);
    // Both flights started in the same frame, the pooled one first, so it also lands and queues up
    // first. The next Create would take it from the front again.
    EXPECT_EQ(launcher->goPool.front().Get(), pooled) << "returned in landing order";

    launcher->InitPool();
    Frame();
    EXPECT_EQ(Count("Flight"), 0);
}

TEST_F(Flights, OnlyTheFlightWithIndexZeroCountsThePickUpWhenItLands) {
    // The third argument is the index: 1 here, 0 in the second launch. The other arguments are
    // equal, so the index alone explains the different coin counts.
    launcher->Create({0, 0, 5}, 1, 1, 0, 2);
    Land();
    EXPECT_EQ(run->currentGameData.Coin, 0);
    launcher->Create({0, 0, 5}, 1, 0, 0, 2);
    Frame();
    EXPECT_EQ(run->currentGameData.Coin, 0) << "not while it flies";
    Land();
    EXPECT_EQ(run->currentGameData.Coin, 1);
}

TEST_F(Flights, ABadgeWithoutAPictureStillRisesFadesAndReturnsToItsPool) {
    auto& panelRect = ui::RectTransform::Create("ComboUIPanel", root->normalUIPanelParent.Get());
    auto& panel = panelRect.gameObject().AddComponent<ComboUIPanel>();
    // The four entries get no picture, which is why the badge's head still has no sprite at the
    // end.
    panel.allComboData.resize(4);
    panel.goComboItem = engine::Template("Badge", [](engine::Transform*) -> engine::GameObject& {
        auto& badge = ui::RectTransform::Create("Badge");
        auto& item = badge.gameObject().AddComponent<ComboItem>();
        item.head = badge.gameObject().AddComponent<ui::Image>();
        return badge.gameObject();
    });
    panel.Init();
    panel.Show({0, 0, 5}, 3);
    ASSERT_EQ(Count("Badge"), 1);
    engine::GameObject* badge = nullptr;
    // The badge is looked up by name among all runtime objects. The count of 1 checked above makes
    // the match unambiguous.
    for (engine::GameObject* go : engine::Runtime::Get().objects()) {
        if (go->name() == "Badge") badge = go;
    }
    ASSERT_TRUE(badge && badge->activeSelf());
    auto& rect = ui::RectTransform::Of(*badge);
    // The height is read before any frame has run, so it is the badge's starting point and the
    // rise can be measured from it.
    const float y0 = rect.anchoredPosition().y;
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(rect.anchoredPosition().y, y0 + panel.height, 2) << "the first phase rises by its height";
    EXPECT_NEAR(badge->transform().localScale().x, 1, 0.05f);
    // The remaining phase ends within 40 more frames. The badge then goes to the pool switched off
    // and with its scale set back to panel.scale, ready for the next Show.
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_FALSE(badge->activeSelf());
    ASSERT_EQ(panel.goAllPool.size(), 1u);
    EXPECT_NEAR(badge->transform().localScale().x, panel.scale, 0.01f);
    EXPECT_FALSE(badge->GetComponent<ComboItem>()->head->sprite);

    panel.Show({0, 0, 5}, 1);
    EXPECT_TRUE(panel.goAllPool.empty()) << "the idle badge is used again";
    EXPECT_EQ(Count("Badge"), 1);
}
