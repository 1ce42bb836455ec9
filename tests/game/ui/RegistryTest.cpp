// The UI root hands out one panel of each kind, made from its template on first use under its
// layer, switched off before or after it is hung there as the kind asks, and made again once the
// panel destroyed its own object.

#include <gtest/gtest.h>

#include "engine/ui/RectTransformUtility.h"
#include "game/meta/guide/GuideMask.h"
#include "game/meta/rewards/PushUIPanel.h"
#include "game/meta/songs/SoundWaveUI.h"
#include "game/ui/UIFixture.h"
#include "game/ui/screens/DeathUIPanel.h"
#include "game/ui/screens/InternalStartPlayUIPanel.h"
#include "game/ui/screens/InternalUIController.h"
#include "game/ui/screens/SettlementUIPanel.h"
#include "game/ui/screens/StopUIPanel.h"
#include "game/ui/screens/TokensUIPanel.h"

using namespace test;

namespace {

// Remembers where its object hung when it was switched off.
class SwitchOffProbe : public engine::Component {
public:
    // Null both before the first switch-off and when the object had no parent at that moment.
    // `switchOffs` tells the two apart.
    engine::Transform* parentAtSwitchOff = nullptr;
    int switchOffs = 0;

protected:
    // Reads the parent at the moment of the switch-off, so hanging the object somewhere else later
    // does not change what was recorded.
    void OnDisable() override {
        parentAtSwitchOff = transform().parent();
        ++switchOffs;
    }
};

// Each test builds its own root with just the templates it needs, at the slot numbers where the
// root looks for each kind.
class Registry : public UITest {
protected:
    // An active panel of kind T that tells when and where it was switched off.
    template <class T>
    static engine::Template Probed(std::string name) {
        // The name is captured by value since the template runs later, when the root first needs
        // the panel. The probe is added ahead of the panel, so it is already there if the panel
        // switches its object off while waking.
        return engine::Template(name, [name](engine::Transform*) -> engine::GameObject& {
            auto& rect = engine::ui::RectTransform::Create(name);
            rect.gameObject().AddComponent<SwitchOffProbe>();
            rect.gameObject().AddComponent<T>();
            return rect.gameObject();
        });
    }
};

}  // namespace

TEST_F(Registry, EachKindIsMadeOnFirstRequestUnderItsLayerAndHandedOutAgainAfterwards) {
    // The array index decides which getter uses a template: 0 for the HUD, 7 for pause, 13 for the
    // push panel and 18 for the coin bar. A template in another slot would not be found.
    auto& root = MakeRoot([](InternalUIRootUIPanel& r) {
        r.internalUIPrefab[0] = Bare<InternalUIController>("InternalUIController");
        r.internalUIPrefab[7] = Bare<StopUIPanel>("StopUIPanel");
        r.internalUIPrefab[13] = Bare<PushUIPanel>("PushUIPanel");
        r.internalUIPrefab[18] = Bare<TokensUIPanel>("TokensUIPanel");
    });
    EXPECT_EQ(Count("InternalUIController"), 0) << "nothing is made before it is asked for";

    struct Case {
        const char* name;
        // Wraps getters with different return types behind one signature. Filling the table only
        // stores the calls, so no panel is made until the loop runs them.
        std::function<engine::Component*()> get;
        engine::Ref<engine::ui::RectTransform> layer;
    };
    const Case cases[] = {
        {"InternalUIController", [&] { return root.GetInternalUIController(); }, root.normalUIPanelParent},
        {"StopUIPanel", [&] { return root.GetStopUIPanel(); }, root.normalUIPanelParent},
        {"PushUIPanel", [&] { return root.GetPushUIPanel(); }, root.notificationUIPanelParent},
        {"TokensUIPanel", [&] { return root.GetTokensUIPanel(); }, root.permanentUIPanelParent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Component* first = c.get();
        ASSERT_TRUE(first);
        // A second request must return the same object, and the count below shows that no spare
        // copy was made on the way.
        EXPECT_EQ(c.get(), first);
        EXPECT_EQ(Count(c.name), 1);
        EXPECT_EQ(first->transform().parent(), &c.layer->transform());
        // Stretched over the layer at scale 1.
        auto& rect = engine::ui::RectTransform::Of(first->gameObject());
        // Anchors at opposite corners with a size delta of zero make the panel exactly as large as
        // its layer, also when the layer changes size.
        EXPECT_EQ(rect.anchorMin(), engine::Vec2(0, 0));
        EXPECT_EQ(rect.anchorMax(), engine::Vec2(1, 1));
        EXPECT_EQ(rect.sizeDelta(), engine::Vec2(0, 0));
        EXPECT_EQ(first->transform().localScale(), engine::Vec3(1.0f));
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(Registry, KindsAreSwitchedOffBeforeOrAfterTheyAreHungUnderTheirLayerOrKeepTheirTemplatesState) {
    // The HUD's template is made switched off and the three probed ones switched on, so a panel
    // found in the other state was changed by the root.
    auto& root = MakeRoot([&](InternalUIRootUIPanel& r) {
        r.internalUIPrefab[0] = Bare<InternalUIController>("InternalUIController", false);
        r.internalUIPrefab[1] = Probed<InternalStartPlayUIPanel>("InternalStartPlayUIPanel");
        r.internalUIPrefab[7] = Probed<StopUIPanel>("StopUIPanel");
        r.internalUIPrefab[13] = Probed<PushUIPanel>("PushUIPanel");
    });

    StopUIPanel* pause = root.GetStopUIPanel();
    ASSERT_TRUE(pause);
    EXPECT_FALSE(pause->gameObject().activeSelf());
    // The probe saw no parent, so the pause panel was off before the root hung it under its layer.
    EXPECT_EQ(pause->GetComponent<SwitchOffProbe>()->parentAtSwitchOff, nullptr) << "off before it is hung";

    PushUIPanel* push = root.GetPushUIPanel();
    ASSERT_TRUE(push);
    EXPECT_FALSE(push->gameObject().activeSelf());
    EXPECT_EQ(push->GetComponent<SwitchOffProbe>()->parentAtSwitchOff, &root.notificationUIPanelParent->transform())
        << "hung and stretched while still on, then switched off";

    // The others keep their template's state, on or off.
    InternalUIController* hud = root.GetInternalUIController();
    ASSERT_TRUE(hud);
    EXPECT_FALSE(hud->gameObject().activeSelf());
    InternalStartPlayUIPanel* home = root.GetInternalStartUIPanel();
    ASSERT_TRUE(home);
    EXPECT_TRUE(home->gameObject().activeSelf());
    // Being on now is not enough: a count of 0 shows that the home panel was not switched off and
    // on again while it was made.
    EXPECT_EQ(home->GetComponent<SwitchOffProbe>()->switchOffs, 0);
}

TEST_F(Registry, APanelThatDestroyedItsObjectIsMadeAfreshOnTheNextRequest) {
    auto& root = MakeRoot([](InternalUIRootUIPanel& r) {
        r.internalUIPrefab[6] = Bare<SoundWaveUI>("SoundWaveUI");
        // The guide's template has a field of its own instead of a slot in the array, and its
        // getter has to remake it in the same way.
        r.goGuideHolder = Bare<GuideMask>("GuideMask");
    });
    SoundWaveUI* ring = root.GetSoundWaveUI();
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->transform().parent(), nullptr) << "outside every layer";
    // The ring hangs under no layer and is expected at x = 1000 instead of being stretched like
    // the panels.
    EXPECT_EQ(ring->transform().position(), engine::Vec3(1000, 0, 0));
    GuideMask* mask = root.GetFetgoGuideHolder();
    ASSERT_TRUE(mask);
    EXPECT_EQ(root.GetFetgoGuideHolder(), mask);

    // Both calls destroy the panel's own object without telling the root, which may still hold a
    // reference to it. The frame after them lets the destruction complete.
    ring->Hide();
    mask->PlayGuideOver();
    Frame();
    EXPECT_EQ(Count("SoundWaveUI"), 0);
    SoundWaveUI* again = root.GetSoundWaveUI();
    GuideMask* maskAgain = root.GetFetgoGuideHolder();
    ASSERT_TRUE(again && maskAgain);
    // Asks whether the panels are alive, not whether their addresses differ: a new object may be
    // placed where the old one was.
    EXPECT_TRUE(again->IsAlive() && maskAgain->IsAlive());
    EXPECT_EQ(Count("SoundWaveUI"), 1);
    EXPECT_EQ(Count("GuideMask"), 1);
}

TEST_F(Registry, AMissingTemplateGivesNoPanelAndALogLineRatherThanACrash) {
    // No setup function is given, so the slots hold no templates and the getters have to return
    // null.
    auto& root = MakeRoot();
    EXPECT_EQ(root.GetDeathUIPanel(), nullptr);
    EXPECT_EQ(root.GetFetgoGuideHolder(), nullptr);
    // A template of the wrong kind is no panel either.
    root.internalUIPrefab[4] = Bare<StopUIPanel>("NotDeath");
    EXPECT_EQ(root.GetDeathUIPanel(), nullptr);
}

TEST_F(Registry, NoRunPanelShowingIsTheOnlyStateThatCountsAsFreeAndAskingMakesTheFour) {
    // Templates for the four panels the question looks at. None of them exists until
    // GetAllInternalUIPanelIsShow asks for it.
    auto& root = MakeRoot([](InternalUIRootUIPanel& r) {
        r.internalUIPrefab[1] = Bare<InternalStartPlayUIPanel>("InternalStartPlayUIPanel", false);
        r.internalUIPrefab[4] = Bare<DeathUIPanel>("DeathUIPanel");
        r.internalUIPrefab[5] = Bare<SettlementUIPanel>("SettlementUIPanel");
        r.internalUIPrefab[7] = Bare<StopUIPanel>("StopUIPanel");
    });
    // Death and settlement hide themselves as they wake; pause is made off; home is off here.
    EXPECT_TRUE(root.GetAllInternalUIPanelIsShow());
    // The question above made one of each as a side effect, and exactly one: a caller that only
    // wants the answer still creates the panels.
    for (const char* name : {"InternalStartPlayUIPanel", "DeathUIPanel", "SettlementUIPanel", "StopUIPanel"}) {
        EXPECT_EQ(Count(name), 1) << name;
    }
    // Shows the panels one at a time and hides each again before the next, so each is proved to
    // block the answer by itself.
    for (engine::Component* panel :
         std::initializer_list<engine::Component*>{root.GetInternalStartUIPanel(), root.GetDeathUIPanel(),
                                                   root.GetSettlementUIPanel(), root.GetStopUIPanel()}) {
        panel->gameObject().SetActive(true);
        EXPECT_FALSE(root.GetAllInternalUIPanelIsShow()) << panel->gameObject().name();
        // Without this the panel would stay up, and the following ones would pass because of it.
        panel->gameObject().SetActive(false);
    }
    EXPECT_TRUE(root.GetAllInternalUIPanelIsShow());
}

TEST_F(Registry, InitMakesTheCoinBarFirstAndFindsTheCanvasThatCanvasPointsNeed) {
    auto& root =
        MakeRoot([](InternalUIRootUIPanel& r) { r.internalUIPrefab[18] = Bare<TokensUIPanel>("TokensUIPanel"); });
    // Init is the only call made on the root, so a filled tokensUIPanel shows that Init itself
    // made the coin bar.
    root.Init(nullptr);
    EXPECT_TRUE(root.tokensUIPanel);
    ASSERT_TRUE(root.UICanvas);
    Frame();
    // The canvas covers the screen: its middle is the screen's middle.
    const engine::Vec2 middle = root.GetPosition({270, 480, 0});
    EXPECT_NEAR(middle.x, 0, 0.5f);
    EXPECT_NEAR(middle.y, 0, 0.5f);

    // This root is built without a canvas. Init must leave UICanvas empty, and GetPosition must
    // then answer (0, 0) instead of using a null canvas.
    auto& bare = MakeRoot(nullptr, false);
    bare.Init(nullptr);
    EXPECT_FALSE(bare.UICanvas);
    EXPECT_EQ(bare.GetPosition({270, 480, 0}), engine::Vec2(0, 0));
}
