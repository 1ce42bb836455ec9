/*
 * Exercises the small visual components of a run one at a time: camera shake, title and combo
 * texts, the vehicle's helmet, and tweens tied to the run's play state. Each test builds bare
 * objects, wires the component's public references by hand, then calls it directly or steps
 * frames. Expected values follow from the elapsed time, so the order of calls and frames matters,
 * and pausing goes through the shared controller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/TextMesh.h"
#include "game/run/visuals/New3DCombo.h"
#include "game/run/visuals/New3DUi.h"
#include "game/run/visuals/RoleHelmet.h"
#include "game/run/visuals/RunTween.h"
#include "game/run/visuals/StressReceiver.h"
#include "game/run/visuals/VisualsFixture.h"

namespace visuals_test {
namespace {

class EffectsTest : public VisualsTest {
protected:
    // Builds a controller with one clip, one second long, per name. The helmet looks its states up
    // by name, so a test must list those it expects to reach.
    static std::shared_ptr<engine::AnimatorController> States(std::initializer_list<const char*> names) {
        auto controller = std::make_shared<engine::AnimatorController>();
        for (const char* name : names) controller->AddState(name, std::make_shared<engine::AnimationClip>(name, 1.0f));
        return controller;
    }
    static engine::TextMesh& Text(engine::GameObject& parent, const char* name) {
        return Child(parent, name).AddComponent<engine::TextMesh>();
    }
};

TEST_F(EffectsTest, StressShakesUntilTheTraumaRunsOutThenPutsTheObjectBack) {
    auto& object = engine::GameObject::Create("Camera");
    object.transform().SetLocalPosition({1, 2, 3});
    auto& stress = object.AddComponent<StressReceiver>();
    stress.TraumaExponent = 2;
    stress.InduceStress(0.5f);
    engine::Runtime::Get().Frame(kFrame);
    // Strength 0.25: no offset beyond a quarter of the largest shake.
    const engine::Vec3 offset = object.transform().localPosition() - engine::Vec3(1, 2, 3);
    // The x bound is the full shake of 0.75 scaled by 0.5 squared. An object that never moved
    // would also pass, so the next check demands a nonzero offset.
    EXPECT_LE(std::abs(offset.x), 0.75f * 0.25f + 1e-5f);
    EXPECT_GT(glm::length(stress._lastPosition), 0);
    Run(0.5f);
    EXPECT_FLOAT_EQ(stress._trauma, 0);
    // The trauma is already zero here; one more frame lets the component take its last offset off
    // again, so the object ends exactly where it was placed.
    engine::Runtime::Get().Frame(kFrame);
    EXPECT_NEAR(glm::length(object.transform().localPosition() - engine::Vec3(1, 2, 3)), 0, 1e-5);
    EXPECT_EQ(stress._lastPosition, engine::Vec3(0.0f));
    EXPECT_EQ(stress._lastRotation, engine::Vec3(0.0f));
}

TEST_F(EffectsTest, TraumaStaysWithinZeroAndOne) {
    auto& stress = engine::GameObject::Create("A").AddComponent<StressReceiver>();
    stress.InduceStress(3);
    EXPECT_FLOAT_EQ(stress._trauma, 1);
    // A second receiver starts from zero trauma. On the first one, now at 1, a stress of -1 would
    // give 0 even without a lower bound.
    auto& fresh = engine::GameObject::Create("B").AddComponent<StressReceiver>();
    fresh.InduceStress(-1);
    EXPECT_FLOAT_EQ(fresh._trauma, 0);
}

TEST_F(EffectsTest, TitleAndComboTexts) {
    auto& object = engine::GameObject::Create("Title");
    auto& title = object.AddComponent<New3DUi>();
    title.musicName = Text(object, "Name");
    title.musicDifficulty = Text(object, "Difficulty");
    title.invincibleTime = Text(object, "Countdown");
    title.ShowMusicData("Ode", "Hard", engine::Color::Hex(0xff8800));
    EXPECT_EQ(title.musicDifficulty->text(), "Hard");
    EXPECT_EQ(title.musicDifficulty->color, engine::Color::Hex(0xff8800));
    struct Case {
        float number;
        const char* text;
    };
    // Whole numbers show no decimal point and fractions keep theirs. The 10 guards against
    // trimming a zero that belongs to the number.
    for (const Case c : {Case{3, "3"}, Case{2.5f, "2.5"}, Case{0, "0"}, Case{10, "10"}}) {
        title.UpdateInvincibleTime(c.number);
        EXPECT_EQ(title.invincibleTime->text(), c.text);
    }
    title.ShowInvincible();
    // Hide takes away the song's title but must leave the invincibility countdown, which has its
    // own show and hide pair.
    title.Hide();
    EXPECT_FALSE(title.musicName->gameObject().activeSelf());
    EXPECT_TRUE(title.invincibleTime->gameObject().activeSelf());
    title.HideInvincible();
    EXPECT_FALSE(title.invincibleTime->gameObject().activeSelf());
    // The last case left "10" in the text, so "0" proves that hiding also resets the countdown.
    EXPECT_EQ(title.invincibleTime->text(), "0");

    auto& combo = object.AddComponent<New3DCombo>();
    combo.perfectCombo = Text(object, "Combo");
    combo.SetCombo(0);
    EXPECT_EQ(combo.perfectCombo->text(), "X0");
    combo.SetCombo(12);
    EXPECT_EQ(combo.perfectCombo->text(), "X12");
}

TEST_F(EffectsTest, HelmetPosesAndSpins) {
    auto& object = engine::GameObject::Create("Vehicle");
    auto& helmet = object.AddComponent<RoleHelmet>();
    helmet.roleEffect = Child(object, "Effect");
    auto& propeller = Child(object, "Propeller");
    helmet.rotationOne.emplace_back(propeller);
    helmet.rotationSpeedOne = 90;

    helmet.Shop();  // without an animator: nothing, not even the effect
    EXPECT_TRUE(helmet.roleEffect->activeSelf());

    helmet.helmetAnimator = Child(object, "Animator").AddComponent<engine::Animator>();
    helmet.helmetAnimator->controller =
        States({"Stand01", "Shop_3D", "Transition_Start", "Transition_End", "Move01_3D"});
    helmet.Shop();
    // The state is read with no frame in between, so the helmet must switch its animator at once.
    EXPECT_EQ(helmet.helmetAnimator->GetCurrentStateInfo().name, "Shop_3D");
    EXPECT_FALSE(helmet.roleEffect->activeSelf());
    helmet.CameraChange(1);
    EXPECT_EQ(helmet.helmetAnimator->GetCurrentStateInfo().name, "Transition_Start");
    EXPECT_TRUE(helmet.roleEffect->activeSelf());
    for (int index : {2, 0}) {
        // The effect is turned on before each call; otherwise the second pass would find it
        // already hidden and prove nothing about CameraChange.
        helmet.ShowHide(true);
        helmet.CameraChange(index);
        EXPECT_EQ(helmet.helmetAnimator->GetCurrentStateInfo().name, "Transition_End");
        EXPECT_FALSE(helmet.roleEffect->activeSelf());
    }

    Run(0.5f);
    // 90 degrees per second for 0.5 s makes 45 degrees about y.
    EXPECT_NEAR(propeller.transform().localEulerAngles().y, 45, 0.01f);

    auto& parent = engine::GameObject::Create("RoleEffects");
    helmet.Init(&parent.transform(), nullptr);
    EXPECT_EQ(helmet.roleEffect->transform().parent(), &parent.transform());
}

TEST_F(EffectsTest, RunTweensStandStillWhileTheRunIsPausedAndKillDoesNotComplete) {
    // The tweens need a component as owner. This one gets no stress, so it adds nothing of its own
    // to the test.
    auto& owner = engine::GameObject::Create("Owner").AddComponent<StressReceiver>();
    float value = -1;
    int completed = 0;
    RunTween tween = RunTween::Float(owner, 0, 10, 1.0f, [&](float v) { value = v; })
                         .SetEase(engine::AnimationCurve::Linear(0, 0, 1, 1))
                         .OnComplete([&] { ++completed; });
    // Creating the tween already writes the start value: the -1 is gone before any frame has run.
    EXPECT_FLOAT_EQ(value, 0);
    Run(0.5f);
    EXPECT_NEAR(value, 5, 0.2f);
    ctrl->SetPlaying(false);
    Run(2.0f);
    EXPECT_NEAR(value, 5, 0.2f);
    EXPECT_TRUE(tween.IsActive());
    ctrl->SetPlaying(true);
    // Only playing time counts: 0.5 s before the pause and 0.55 s after it make 1.05 s, just past
    // the duration of 1 s. The end value must be exact, not merely close.
    Run(0.55f);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());

    RunTween killed = RunTween::Float(owner, 0, 1, 0.5f, [&](float v) { value = v; }).OnComplete([&] { ++completed; });
    Run(0.1f);
    killed.Kill();
    // This runs well past the 0.5 s duration, so a tween that survived Kill would reach 1 and
    // raise the count.
    Run(1.0f);
    EXPECT_LT(value, 1);
    EXPECT_EQ(completed, 1);

    // A wait of zero length still completes, by the next frame at the latest. All three tweens
    // have ended by the close of the test, so no callback is left holding references to its
    // locals.
    RunTween::Wait(owner, 0).OnComplete([&] { ++completed; });
    engine::Runtime::Get().Frame(kFrame);
    EXPECT_EQ(completed, 2);
}

}  // namespace
}  // namespace visuals_test
