/*
 * Drives the theme presenter through a run: rest poses, the approach to a portal into 2D, the
 * switch of view, revive, the change of look and the finish. Tests place the railway by hand, call
 * Init with the run controller and then step frames, so progress follows the distance left and the
 * railway's speed. The presenter keeps an index of the next portal and a flag, isPortalAnimator,
 * that is true while it waits and false while an approach is under way. Later tests cover the
 * smaller parts: auras, combo texts, landing pulses and the portal mask.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "game/run/visuals/New3DCombo.h"
#include "game/run/visuals/PortalMask.h"
#include "game/run/visuals/VisualsFixture.h"

namespace visuals_test {
namespace {

class ThemeControllerTest : public VisualsTest {};

TEST_F(ThemeControllerTest, InitShowsThe3DViewAndRestsTheGates) {
    // The gates are moved off their rest pose and one object of each view is set the wrong way
    // round, so Init has to put all of this right.
    Gate3D().SetLocalPosition({1, 2, 3});
    Gate2D().SetLocalPosition({1, 2, 3});
    presenter->all2DTheme[0]->SetActive(true);
    presenter->all3DTheme[0]->SetActive(false);
    presenter->Init(ctrl);
    EXPECT_EQ(Gate3D().localPosition(), engine::Vec3(0, 12.25f, 48));
    EXPECT_EQ(Gate3D().localScale(), engine::Vec3(1.15f));
    EXPECT_EQ(Gate2D().localPosition(), engine::Vec3(0, 14, 47.9f));
    EXPECT_EQ(ActiveCount(presenter->all3DTheme), 2);
    EXPECT_EQ(ActiveCount(presenter->all2DTheme), 0);
    EXPECT_EQ(ActiveCount(presenter->allPerfectThemeOne) + ActiveCount(presenter->allPerfectThemeTwo), 0);
    EXPECT_FLOAT_EQ(LineAlpha(), 1);
}

TEST_F(ThemeControllerTest, PortalsAreWatchedInOrderOfZ) {
    // The farther portal is added first, so the expected order, 150 before 300, has to come from
    // sorting and not from the order of adding.
    Portal& far = AddPortal(300, 2, {280, 290, 310, 320});
    AddPortal(200, 3, {180, 190, 210, 220});  // back to 3D: not watched
    Portal& near = AddPortal(150, 2, {130, 140, 160, 170});
    presenter->Init(ctrl);
    ASSERT_EQ(presenter->all3DPortalPosZ.size(), 2u);
    EXPECT_EQ(presenter->all3DPortalPosZ[0].Get(), &near);
    EXPECT_EQ(presenter->all3DPortalPosZ[1].Get(), &far);
}

// The approach starts once the portal is 48 units or less ahead of the railway.
TEST_F(ThemeControllerTest, ApproachStartsAtFortyEightUnits) {
    struct Case {
        float portalZ;
        bool starts;
    };
    for (const Case c : {Case{148, true}, Case{148.01f, false}}) {
        SCOPED_TRACE(c.portalZ);
        // Init reads the map's list again, so the portal of the previous case is taken out first.
        // Otherwise it would still be within reach and could start the approach in its place.
        map->all3DPortal.clear();
        Portal& portal = AddPortal(c.portalZ, 2, {c.portalZ - 20, c.portalZ - 10, c.portalZ + 10, c.portalZ + 20});
        portal.Initialize();
        presenter->Init(ctrl);
        PlaceRailway(100);
        // The frame is stepped directly because Run would first carry the railway 10 / 60, about
        // 0.17 units. The second portal would then be 47.84 units away instead of 48.01 and its
        // approach would start too.
        engine::Runtime::Get().Frame(kFrame);
        EXPECT_EQ(!presenter->isPortalAnimator, c.starts);
        EXPECT_EQ(presenter->portalElement.Get() == &portal, c.starts);
    }
}

TEST_F(ThemeControllerTest, GatesGrowAndSinkUntilTheRailwayReachesTriggerOne) {
    Portal& portal = AddPortal(150, 2, {130, 140, 160, 170});
    // The element before the portal sets the end of the line fade: from 102 to 120 at speed 10 is
    // 1.8 s.
    portal.last = &AddElement(120);
    portal.Initialize();
    presenter->Init(ctrl);
    PlaceRailway(102);
    Run(kFrame);
    // One frame is enough, as the portal is 48 units ahead at the start and the railway moves
    // closer before the frame runs.
    ASSERT_FALSE(presenter->isPortalAnimator);
    // Trigger 1 is about 3.8 s away at speed 10, the neighbour before the portal about 1.8 s.
    Run(1.0f);
    EXPECT_GT(Gate3D().localScale().x, 1.15f);
    EXPECT_LT(Gate3D().localScale().x, 1.15f * 8);
    EXPECT_GT(LineAlpha(), 0);
    // About 2.1 s have now passed, beyond the 1.8 s to the neighbour, so the lines are gone while
    // the gates are still growing.
    Run(1.1f);
    EXPECT_FLOAT_EQ(LineAlpha(), 0);
    // Trigger 1 counts from zero in the portal's list, so it is the one at z 140: (140 - 102) / 10
    // = 3.8 s. With about 4.1 s run, the gates hold their end pose of eight times the rest scale,
    // with y lowered from 12.25 to 7.5 and z unchanged.
    Run(2.0f);
    EXPECT_FLOAT_EQ(Gate3D().localScale().x, 1.15f * 8);
    EXPECT_FLOAT_EQ(Gate3D(1).localScale().x, 1.15f * 8);
    EXPECT_FLOAT_EQ(Gate3D().localPosition().y, 7.5f);
    EXPECT_FLOAT_EQ(Gate3D().localPosition().z, 48);
}

// A pause stops the railway; the gates and the line fade wait for it.
TEST_F(ThemeControllerTest, APauseHoldsTheApproach) {
    Portal& portal = AddPortal(150, 2, {130, 140, 160, 170});
    portal.last = &AddElement(120);
    portal.Initialize();
    presenter->Init(ctrl);
    PlaceRailway(102);
    Run(1.0f);
    const float scale = Gate3D().localScale().x;
    const float alpha = LineAlpha();
    ctrl->SetPlaying(false);
    // Ten seconds is far longer than the whole 3.8 s approach, so an animation that ran on frame
    // time alone would have finished here. Run also leaves the railway where it is while the
    // controller is not playing.
    Run(10.0f);
    EXPECT_FLOAT_EQ(Gate3D().localScale().x, scale);
    EXPECT_FLOAT_EQ(LineAlpha(), alpha);
    ctrl->SetPlaying(true);
    // With the first second this makes 4.5 s of play, past both the 1.8 s fade and the 3.8 s
    // growth, so the approach picks up where it stopped and reaches its normal end.
    Run(3.5f);
    EXPECT_FLOAT_EQ(Gate3D().localScale().x, 1.15f * 8);
    EXPECT_FLOAT_EQ(LineAlpha(), 0);
}

TEST_F(ThemeControllerTest, WithoutPortalsTheGatesStayAtRest) {
    presenter->Init(ctrl);
    PlaceRailway(100);
    Run(2.0f);
    // The flag still says waiting: with an empty list of portals a frame must neither start an
    // approach nor read past the end of the list.
    EXPECT_TRUE(presenter->isPortalAnimator);
    EXPECT_FALSE(presenter->isRevivePortalAnimator);
    EXPECT_EQ(Gate3D().localScale(), engine::Vec3(1.15f));
}

TEST_F(ThemeControllerTest, ReviveRewindsAnApproachAndResumesItFromTheRailwaysNewPlace) {
    Portal& portal = AddPortal(150, 2, {130, 140, 160, 170});
    portal.last = &AddElement(120);
    portal.Initialize();
    presenter->Init(ctrl);

    // Before any approach a revive leaves the gates alone.
    Gate3D().SetLocalScale(engine::Vec3(2));
    // The scale of 2 is neither the rest scale nor an end scale, so a rewind at this point would
    // show.
    presenter->RevivePortalAnimator();
    EXPECT_EQ(Gate3D().localScale(), engine::Vec3(2));
    presenter->ResetElement();

    PlaceRailway(102);
    Run(1.0f);
    ctrl->SetPlaying(false);  // the fall
    // After one second the gates have grown and the lines have partly faded. The rewind puts both
    // back at once, without waiting for a frame.
    presenter->RevivePortalAnimator();
    EXPECT_EQ(Gate3D().localScale(), engine::Vec3(1.15f));
    EXPECT_FLOAT_EQ(LineAlpha(), 1);
    Run(1.0f);
    EXPECT_EQ(Gate3D().localScale(), engine::Vec3(1.15f));  // nothing left running

    PlaceRailway(130);  // the revive tile; trigger 1 is now 1 s away
    ctrl->SetPlaying(true);
    // The railway has to be at its new place before this call, since the time left is worked out
    // from there: (140 - 130) / 10 = 1 s. The neighbour at 120 is already behind.
    presenter->ReviveStartPortalAnimator();
    Run(1.1f);
    EXPECT_FLOAT_EQ(Gate3D().localScale().x, 1.15f * 8);
    // A revive does not count as passing the portal, so the presenter does not go back to waiting
    // and cannot start a second approach to the same one.
    EXPECT_FALSE(presenter->isPortalAnimator);  // still approaching the same portal
}

TEST_F(ThemeControllerTest, EachPortalIntoTwoDStartsOneApproachPerLap) {
    Portal& first = AddPortal(150, 2, {130, 140, 160, 170});
    Portal& second = AddPortal(400, 2, {380, 390, 410, 420});
    first.Initialize();
    second.Initialize();
    presenter->Init(ctrl);
    // The first portal is 40 units ahead, inside the 48, while the second is 290 units away.
    PlaceRailway(110);
    Run(kFrame);
    EXPECT_EQ(presenter->portalElement.Get(), &first);
    presenter->CameraChange_3D_2D();
    // The switch into 2D closes the approach: the index moves on to the second portal and the flag
    // returns to waiting, so that portal can start its own approach later.
    EXPECT_EQ(presenter->index, 1);
    EXPECT_TRUE(presenter->isPortalAnimator);
    EXPECT_EQ(ActiveCount(presenter->all3DTheme), 0);
    EXPECT_EQ(ActiveCount(presenter->all2DTheme), 2);
    presenter->CameraChange_2D_3D();
    EXPECT_EQ(ActiveCount(presenter->all3DTheme), 2);
    EXPECT_EQ(ActiveCount(presenter->all2DTheme), 0);

    PlaceRailway(355);
    // 400 - 355 leaves 45 units, so the second approach starts. The first portal is behind by now
    // and must not be picked again.
    Run(kFrame);
    EXPECT_EQ(presenter->portalElement.Get(), &second);
    presenter->CameraChange_3D_2D();
    // The index now equals the number of portals, one past the last, and stays there until Init
    // starts the next lap.
    EXPECT_EQ(presenter->index, 2);

    // The next endless lap: the first portal animates again.
    presenter->Init();
    // Init without a controller keeps the one given earlier and sets the index back to 0, so the
    // railway, placed before the first portal again, meets it as on the first lap.
    PlaceRailway(110);
    Run(kFrame);
    EXPECT_FALSE(presenter->isPortalAnimator);
    EXPECT_EQ(presenter->index, 0);
}

TEST_F(ThemeControllerTest, TwoDGatesLeaveAfterTheSwitchIntoTwoD) {
    presenter->Init(ctrl);
    presenter->Init2DPortal(1.0f);
    // The gates jump to the start of their path within the call, before a frame has run.
    EXPECT_EQ(Gate2D().localPosition(), engine::Vec3(0, 0, 13.25f));
    // Halfway through the 1 s given to Init2DPortal the gates are already farther off and higher.
    // At 1.1 s they are exactly at the rest pose that Init also gives them.
    Run(0.5f);
    EXPECT_GT(Gate2D().localPosition().z, 13.25f);
    EXPECT_GT(Gate2D().localPosition().y, 0);
    Run(0.6f);
    EXPECT_EQ(Gate2D().localPosition(), engine::Vec3(0, 14, 47.9f));
    EXPECT_EQ(Gate2D(1).localPosition(), engine::Vec3(0, 14, 47.9f));
}

TEST_F(ThemeControllerTest, LookSwitchPlaysItsEffectsOnlyDuringPlay) {
    auto& effect = VisualsTest::Child(presenter->gameObject(), "Effect").AddComponent<engine::ParticleSystem>();
    // The effect is kept from starting by itself and is stopped as well, so isPlaying can turn
    // true only through ThemeChange.
    effect.playOnAwake = false;
    effect.Stop(true);
    presenter->allThemeEffect.emplace_back(effect);
    presenter->Init(ctrl);

    // With true as the second argument the look changes without its effects; the later call with
    // false plays them.
    presenter->ThemeChange(0, true);
    EXPECT_EQ(ActiveCount(presenter->allThemeOne), 2);
    EXPECT_EQ(ActiveCount(presenter->allThemeTwo), 0);
    EXPECT_FALSE(effect.isPlaying());

    presenter->ThemeChange(1, false);
    EXPECT_EQ(ActiveCount(presenter->allThemeOne), 0);
    EXPECT_EQ(ActiveCount(presenter->allThemeTwo), 2);
    EXPECT_TRUE(effect.isPlaying());
}

TEST_F(ThemeControllerTest, PerfectAuraByLook) {
    struct Case {
        int theme;
        int one, two;  // auras shown afterwards, starting from look 0's shown
    };
    // Looks 0 and 1 show their own auras and hide the other's, and -1 hides both. For 2 and -2 the
    // auras of look 0, shown just before, are still there.
    for (const Case c : {Case{0, 2, 0}, Case{1, 0, 2}, Case{-1, 0, 0}, Case{2, 2, 0}, Case{-2, 2, 0}}) {
        SCOPED_TRACE(c.theme);
        // Sets the same start for each case, as the one before may have left other auras showing
        // or none at all.
        presenter->ShowHidePerfect(0);
        presenter->ShowHidePerfect(c.theme);
        EXPECT_EQ(ActiveCount(presenter->allPerfectThemeOne), c.one);
        EXPECT_EQ(ActiveCount(presenter->allPerfectThemeTwo), c.two);
    }
}

TEST_F(ThemeControllerTest, ComboCountIsWrittenOnEveryTextAndAnimatedOnlyOnActiveOnes) {
    auto controller = std::make_shared<engine::AnimatorController>();
    // Normal is added first and is the state an animator rests in until SetCombo plays another. No
    // frame is stepped in this test, so the states read below are those set by the calls
    // themselves.
    for (const char* state : {"Normal", "Perfect", "Great", "Miss"})
        controller->AddState(state, std::make_shared<engine::AnimationClip>(state, 0.5f));
    std::vector<New3DCombo*> combos;
    for (int i = 0; i < 2; ++i) {
        auto& object = VisualsTest::Child(presenter->gameObject(), "Combo");
        auto& combo = object.AddComponent<New3DCombo>();
        combo.perfectCombo = VisualsTest::Child(object, "Count").AddComponent<engine::TextMesh>();
        combo.animator = VisualsTest::Child(object, "Animator").AddComponent<engine::Animator>();
        combo.animator->controller = controller;
        presenter->new3DCombo.emplace_back(combo);
        combos.push_back(&combo);
    }
    // The second combo is hidden before the first call, so it should get the text but no
    // animation.
    combos[1]->gameObject().SetActive(false);

    // Kind 1 plays Perfect and writes the count with an X before it; kinds 2 and 3 play Great and
    // Miss.
    presenter->SetCombo(1, 7);
    EXPECT_EQ(combos[0]->perfectCombo->text(), "X7");
    EXPECT_EQ(combos[1]->perfectCombo->text(), "X7");
    EXPECT_EQ(combos[0]->animator->GetCurrentStateInfo().name, "Perfect");
    combos[1]->gameObject().SetActive(true);
    // Once shown, the second combo rests in Normal: the Perfect it missed while hidden is not
    // played later.
    EXPECT_EQ(combos[1]->animator->GetCurrentStateInfo().name, "Normal");

    presenter->SetCombo(3, 0);
    EXPECT_EQ(combos[0]->animator->GetCurrentStateInfo().name, "Miss");
    // A miss passes 0 but the text stays at X7, so the count is not written for this kind.
    EXPECT_EQ(combos[0]->perfectCombo->text(), "X7");
    presenter->SetCombo(2, 0);
    EXPECT_EQ(combos[1]->animator->GetCurrentStateInfo().name, "Great");
}

TEST_F(ThemeControllerTest, LandingPulseStrengthByKind) {
    auto& plane = VisualsTest::Child(presenter->gameObject(), "Plane").AddComponent<engine::MeshRenderer>();
    presenter->allPlane.emplace_back(plane);
    // The strength is only bound to a range, so one call proves little and fifty sample it. The
    // ranges, 1.5 to 2 for an accent and 0.5 to 1 for a normal landing, do not meet, so mixing up
    // the kinds fails on the first pass.
    for (int i = 0; i < 50; ++i) {
        presenter->PortalAnimator(true);
        const float accent = plane.material().GetFloat("Power");
        EXPECT_GE(accent, 1.5f);
        EXPECT_LE(accent, 2.0f);
        presenter->PortalAnimator(false);
        const float normal = plane.material().GetFloat("Power");
        EXPECT_GE(normal, 0.5f);
        EXPECT_LE(normal, 1.0f);
        const float q = plane.material().GetFloat("Quvex");
        EXPECT_GE(q, 0.0f);
        EXPECT_LE(q, 1.0f);
    }
}

TEST_F(ThemeControllerTest, FinishClosesTheGates) {
    presenter->Init(ctrl);
    presenter->GameOverPortalAnimator();  // over 1.5 s without the player state
    // The lines are set to half after the finish has begun, so the zero read at the end has to
    // come from the frames that follow.
    presenter->SetAllLineAlpha(0.5f);
    Run(0.3f);
    EXPECT_GT(Gate3D().localScale().x, 1.15f);
    // 0.3 s and 1.3 s make 1.6 s, just past the 1.5 s of the finish, so the gates and lines have
    // reached their end values.
    Run(1.3f);
    EXPECT_FLOAT_EQ(LineAlpha(), 0);
    EXPECT_EQ(Gate3D().localPosition(), engine::Vec3(0, 3.5f, 48));
    EXPECT_EQ(Gate3D(1).localScale(), engine::Vec3(3));
}

TEST_F(ThemeControllerTest, MaskShowsTheOverlayOfTheSwitchInTheCurrentLook) {
    auto& object = engine::GameObject::Create("PortalMask");
    auto& mask = object.AddComponent<PortalMask>();
    mask.go3DCSM = Child(object, "Into2D");
    mask.go2DCSM = Child(object, "BackTo3D");
    mask.allCSMThemeOne.emplace_back(Child(object, "LookOne"));
    mask.allCSMThemeTwo.emplace_back(Child(object, "LookTwo"));
    auto& renderer = Child(object, "Cover").AddComponent<engine::MeshRenderer>();
    mask.allRenderer.emplace_back(renderer);

    struct Case {
        int theme, index, value;
        bool into2D, backTo3D, lookOne, lookTwo;
    };
    // Index 2 shows the go2DCSM overlay and index 3 the go3DCSM one, while theme 0 or 1 picks the
    // look and value becomes the alpha. The second case is the opposite of the first in each of
    // these, so an object left on from the first would be caught.
    for (const Case c : {Case{1, 2, 0, false, true, false, true}, Case{0, 3, 1, true, false, true, false}}) {
        SCOPED_TRACE(c.index);
        mask.Show(c.theme, c.index, c.value);
        EXPECT_EQ(mask.go3DCSM->activeSelf(), c.into2D);
        EXPECT_EQ(mask.go2DCSM->activeSelf(), c.backTo3D);
        EXPECT_EQ(mask.allCSMThemeOne[0]->activeSelf(), c.lookOne);
        EXPECT_EQ(mask.allCSMThemeTwo[0]->activeSelf(), c.lookTwo);
        EXPECT_FLOAT_EQ(renderer.material().GetFloat("Alpha"), static_cast<float>(c.value));
    }
    // The last case left an overlay showing and the alpha at 1, so Init has something to clear.
    mask.Init();
    EXPECT_FALSE(mask.go3DCSM->activeSelf());
    EXPECT_FALSE(mask.go2DCSM->activeSelf());
    EXPECT_FLOAT_EQ(renderer.material().GetFloat("Alpha"), 0);
}

}  // namespace
}  // namespace visuals_test
