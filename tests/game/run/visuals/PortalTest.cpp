#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/run/CameraUtility.h"
#include "game/run/elements/Jump.h"
#include "game/run/visuals/VisualsFixture.h"

namespace visuals_test {
namespace {

class PortalTest : public VisualsTest {
protected:
    void SetUp() override {
        VisualsTest::SetUp();
        rig = &engine::GameObject::Create("Camera").AddComponent<CameraUtility>();
        ctrl->mainCamera = rig;
        rig->Initialize(ctrl);
        map->forwardSpeed = 10;
        map->forwardSpeedTwo = 20;
    }

    // A portal with its neighbours in the chain, its pad and the placement done by the map.
    Portal& Linked(int cameraType, float lastZ, float z, std::vector<float> triggers, float nextZ) {
        Portal& portal = AddPortal(z, cameraType, std::move(triggers));
        auto& pad = Child(portal.gameObject(), "Pad").AddComponent<Jump>();
        pad.gameObject().AddComponent<engine::BoxCollider>();
        portal.jumpPortal = pad;
        portal.last = &AddElement(lastZ);
        portal.next = &AddElement(nextZ);
        portal.gameObject().AddComponent<engine::BoxCollider>();
        portal.Initialize();
        pad.Initialize();
        portal.Init();
        return portal;
    }
    static float TriggerZ(const Portal& portal, int i) { return portal.allPortalTrigger[i]->transform().position().z; }

    CameraUtility* rig = nullptr;
};

// Trigger 0 goes between the element before the portal and trigger 1, trigger 3 between trigger 2
// and the element after; a portal into 2D uses the _3D pair of fractions, any other the _2D pair.
TEST_F(PortalTest, InitPlacesTheOuterTriggersBetweenTheNeighbours) {
    struct Case {
        int cameraType;
        float zero, three;
    };
    for (const Case c : {Case{2, 10, 90}, Case{3, 20, 80}}) {
        SCOPED_TRACE(c.cameraType);
        Portal& portal = AddPortal(50, c.cameraType, {5, 40, 60, 95});
        portal.allPortalTrigger[0]->transform().SetPosition({1, 2, 5});  // moved onto the track
        portal.percentageOne_3D = 0.25f;
        portal.percentageTwo_3D = 0.75f;
        portal.last = &AddElement(0);
        portal.next = &AddElement(100);
        portal.Init();
        EXPECT_EQ(portal.allPortalTrigger[0]->transform().position(), engine::Vec3(0, 0, c.zero));
        EXPECT_EQ(portal.allPortalTrigger[3]->transform().position(), engine::Vec3(0, 0, c.three));
        EXPECT_FLOAT_EQ(TriggerZ(portal, 1), 40);
        EXPECT_FLOAT_EQ(TriggerZ(portal, 2), 60);
    }
}

TEST_F(PortalTest, OnlyThePortalBackToThreeDShowsItsPadAimedAtTheNextElement) {
    Portal& into = Linked(2, 0, 50, {10, 40, 60, 90}, 100);
    Portal& back = Linked(3, 200, 250, {210, 240, 260, 290}, 313.5f);
    EXPECT_FALSE(into.jumpPortal->gameObject().activeSelf());
    ASSERT_TRUE(back.jumpPortal->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(back.jumpPortal->transform().position().z, 260);  // on trigger 2
    EXPECT_FLOAT_EQ(back.jumpPortal->JumpDistance, 313.5f - 260);

    // A revive on the pad resumes the song at the time the pad is met, not at the song's start.
    back.holdMusicTime = 21.5f;
    back.Initialize();
    back.jumpPortal->Initialize();
    EXPECT_FLOAT_EQ(back.jumpPortal->musicTime, 21.5f);
}

TEST_F(PortalTest, DurationsAreDistancesAtTheRailwaysSpeed) {
    Portal& portal = Linked(2, 110, 150, {0, 140, 160, 0}, 200);  // triggers 0 and 3 placed by Init
    PlaceRailway(100);
    EXPECT_FLOAT_EQ(portal.GetPortalScaleTime(), 4);
    EXPECT_FLOAT_EQ(portal.TimeTwo(), 4);
    EXPECT_FLOAT_EQ(portal.TimeTwo2D(), 4);
    EXPECT_FLOAT_EQ(portal.GetAlphaTime(), 1);
    railway->SpeedForward = 20;
    EXPECT_FLOAT_EQ(portal.GetPortalScaleTime(), 2);
    PlaceRailway(150);  // past trigger 1 and the element before: not clamped
    EXPECT_FLOAT_EQ(portal.GetPortalScaleTime(), -0.5f);
    EXPECT_FLOAT_EQ(portal.GetAlphaTime(), -2);
    railway->SpeedForward = 0;  // a standing railway times everything at once
    EXPECT_FLOAT_EQ(portal.GetPortalScaleTime(), 0);
}

TEST_F(PortalTest, TouchingAPortalSetsTheSpeedAndViewAndAResetRearmsIt) {
    ctrl->musicInfo.speedAdd = {0.5f, 1.0f};
    Portal& into = Linked(2, 0, 50, {10, 40, 60, 90}, 100);
    Portal& back = Linked(3, 200, 250, {210, 240, 260, 290}, 300);
    into.TriggerEnter(nullptr);
    EXPECT_FLOAT_EQ(railway->SpeedForward, 20 * 1.5f);
    EXPECT_EQ(ctrl->CameraType, 2);
    EXPECT_FALSE(into.colliders->enabled());
    back.TriggerEnter(nullptr);
    EXPECT_FLOAT_EQ(railway->SpeedForward, 10 * 1.5f);
    EXPECT_EQ(ctrl->CameraType, 3);

    back.jumpPortal->colliders->SetEnabled(false);
    back.ResetElement();
    EXPECT_TRUE(back.colliders->enabled());
    EXPECT_TRUE(back.jumpPortal->colliders->enabled());
}

// Only index 3 on a portal into 2D and index 4 on a portal back start the overlay's fade-out, and
// only for the role's layer.
TEST_F(PortalTest, TriggerPointsReactByIndexAndLayer) {
    struct Case {
        int cameraType, index, layer;
        bool reacts;
    };
    const Case cases[] = {{2, 3, 6, true},  {3, 4, 6, true},  {3, 3, 6, false}, {2, 4, 6, false},
                          {2, 1, 6, false}, {2, 3, 0, false}, {3, 4, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.cameraType << " " << c.index << " " << c.layer);
        rig->StopSwitch();
        Portal& portal = Linked(c.cameraType, 0, 50, {10, 40, 60, 90}, 100);
        PortalTriggerEnter& trigger = *portal.allPortalTrigger[2];
        trigger.index = c.index;
        trigger.gameObject().AddComponent<engine::BoxCollider>();

        auto& role = engine::GameObject::Create("Role");
        role.SetLayer(c.layer);
        role.AddComponent<engine::Rigidbody>();
        role.AddComponent<engine::BoxCollider>();
        role.transform().SetPosition({0, 0, 30});
        engine::Runtime::Get().Frame(kFrame);
        EXPECT_FALSE(rig->IsSwitching());
        role.transform().SetPosition({0, 0, 60});
        engine::Runtime::Get().Frame(kFrame);
        EXPECT_EQ(rig->IsSwitching(), c.reacts);
        engine::DestroyImmediate(&role);
        engine::DestroyImmediate(&portal.gameObject());
    }
}

// Into 2D: the landing on the element before the portal starts the blend; the view changes once the
// railway has reached trigger 0 and then trigger 1, and the 2D gates leave at trigger index 3.
TEST_F(PortalTest, SwitchIntoTwoDFollowsTheRailway) {
    Portal& portal = Linked(2, 120, 150, {0, 140, 160, 0}, 200);  // trigger 0 at 130, 3 at 180
    presenter->Init(ctrl);
    PlaceRailway(120);
    portal.SetCamera();
    Run(1.5f);
    EXPECT_EQ(ActiveCount(presenter->all3DTheme), 2);
    ctrl->SetPlaying(false);  // a pause holds the switch with the railway
    Run(3.0f);
    EXPECT_EQ(ActiveCount(presenter->all3DTheme), 2);
    ctrl->SetPlaying(true);
    Run(0.6f);
    EXPECT_EQ(ActiveCount(presenter->all3DTheme), 0);
    EXPECT_EQ(ActiveCount(presenter->all2DTheme), 2);
    EXPECT_EQ(presenter->index, 1);

    portal.TriggerEnter(nullptr);
    PlaceRailway(160);
    portal.CameraChange_3D_2D_One();  // the fade-out lasts until trigger 3, 1 s at speed 20
    EXPECT_EQ(Gate2D().localPosition(), engine::Vec3(0, 0, 13.25f));
    Run(1.05f);
    EXPECT_EQ(Gate2D().localPosition(), engine::Vec3(0, 14, 47.9f));
    EXPECT_FALSE(rig->IsSwitching());
}

// Back to 3D: collecting the element before the portal brings the 2D gates back, and only when they
// arrive does the camera rig start the switch back.
TEST_F(PortalTest, SwitchBackWaitsForTheGatesAndAPauseHoldsThem) {
    Portal& portal = Linked(3, 110, 150, {0, 140, 160, 190}, 200);  // trigger 0 at 125
    presenter->Init(ctrl);
    presenter->CameraChange_3D_2D();
    PlaceRailway(105);
    portal.CameraChange_2D_3D();  // the gates return over 2 s
    Run(1.0f);
    const float halfway = Gate2D().localPosition().z;
    EXPECT_LT(halfway, 47.9f);
    EXPECT_GT(halfway, 13.25f);
    ctrl->SetPlaying(false);
    Run(5.0f);
    EXPECT_FLOAT_EQ(Gate2D().localPosition().z, halfway);
    EXPECT_FALSE(rig->IsSwitching());
    ctrl->SetPlaying(true);
    Run(1.05f);
    EXPECT_EQ(Gate2D().localPosition(), engine::Vec3(0, 0, 13.25f));
    EXPECT_TRUE(rig->IsSwitching());
    Run(1.5f);  // the overlay covers until trigger 1
    EXPECT_EQ(ActiveCount(presenter->all3DTheme), 2);
    EXPECT_EQ(ActiveCount(presenter->all2DTheme), 0);
}

// A fall ends the gates' return with the try: neither a revive nor a level reset lets it start the
// switch back once play resumes.
TEST_F(PortalTest, AFallEndsTheGatesReturn) {
    for (const bool revive : {true, false}) {
        SCOPED_TRACE(revive ? "revive" : "reset");
        Portal& portal = Linked(3, 110, 150, {0, 140, 160, 190}, 200);
        presenter->Init(ctrl);
        presenter->CameraChange_3D_2D();
        PlaceRailway(105);
        portal.CameraChange_2D_3D();
        Run(0.5f);
        ctrl->SetPlaying(false);
        if (revive) {
            presenter->RevivePortalAnimator();
        } else {
            presenter->Init(ctrl);
            rig->Initialize(ctrl);
        }
        ctrl->SetPlaying(true);
        Run(3.0f);
        EXPECT_FALSE(rig->IsSwitching());
        if (!revive) {
            EXPECT_EQ(Gate2D().localPosition(), engine::Vec3(0, 14, 47.9f));
            EXPECT_EQ(ActiveCount(presenter->all3DTheme), 2);
        }
        engine::DestroyImmediate(&portal.gameObject());
    }
}

// The level map links each portal to its neighbours in the chain of "JumpMax" pads, floors,
// pick-ups and portals, whatever order the elements were made in.
TEST_F(PortalTest, TheMapLinksEachPortalToItsNeighboursInTheChain) {
    const auto element = [&](const char* name, float z, CubeType kind) -> BaseElement& {
        BaseElement& e = AddElement(z, kind);
        e.gameObject().SetName(name);
        return e;
    };
    BaseElement& exitPad = element("JumpMax_2", 200, CubeType::Jump);
    Portal& back = AddPortal(180, 3, {165, 175, 185, 195});
    back.gameObject().SetName("Portal_3D");
    BaseElement& pickup = element("Pickable", 160, CubeType::Pickable);
    auto& box = pickup.gameObject().AddComponent<engine::BoxCollider>();
    box.size = {1, 2, 3};
    element("Floor", 140, CubeType::Floor);
    Portal& into = AddPortal(120, 2, {105, 115, 125, 135});
    into.gameObject().SetName("Portal_2D");
    BaseElement& entryPad = element("JumpMax_1", 100, CubeType::Jump);
    element("Jump", 90, CubeType::Jump);  // an ordinary pad is no part of the chain
    engine::GameObject::Create("Finish", &map->transform()).transform().SetPosition({0, 0, 300});
    map->Initialize();

    EXPECT_EQ(into.last.Get(), &entryPad);
    EXPECT_EQ(into.next->gameObject().name(), "Floor");
    EXPECT_EQ(entryPad.portal.Get(), &into);
    EXPECT_EQ(back.last.Get(), &pickup);
    EXPECT_EQ(back.next.Get(), &exitPad);
    EXPECT_EQ(pickup.portal.Get(), &back);
    EXPECT_EQ(box.size, engine::Vec3(10, 2, 3));  // collected wherever the role runs
    EXPECT_FLOAT_EQ(TriggerZ(into, 0), 100 + 0.5f * (115 - 100));
    EXPECT_FLOAT_EQ(TriggerZ(back, 3), 185 + 0.5f * (200 - 185));

    presenter->Init(ctrl);
    ASSERT_EQ(presenter->all3DPortalPosZ.size(), 1u);
    EXPECT_EQ(presenter->all3DPortalPosZ[0].Get(), &into);
}

}  // namespace
}  // namespace visuals_test
