/*
 * Builds small animator controllers in code, attaches them to a three-object tree and checks the
 * poses and state that result. Clips reach their targets by name paths relative to the object that
 * holds the animator. Time passes when the shared Runtime runs a frame, mostly through the
 * fixture's fixed-step helper, while a Play call is often checked with no frame in between because
 * it poses the tree at once. The Runtime is reset around each test, so no objects carry over.
 * Expected numbers follow from linear curves, which keeps them easy to work out by hand.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

using Type = AnimatorController::ParameterType;
using Check = AnimatorController::Test;

// Gives a property curve something to write to. It starts at -1, outside the 0 to 1 range of the
// curve used on it, so a written 0 can be told from no write.
struct Glow : Component {
    float alpha = -1;
};

std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop = false) {
    return std::make_shared<AnimationClip>(std::move(name), length, loop);
}

// Moves "Body" up and sideways to (x, 0, 0) over a second.
ClipPtr Slide(std::string name, float x, float length = 1) {
    auto c = Clip(std::move(name), length);
    // The curve spans the whole clip, so at time t the body's x is x * t / length. Most expected
    // positions below come from this.
    c->LocalPosition("Body", AnimationCurve::Linear(0, 0, length, x), {}, {});
    return c;
}

// Holds the tree as model, body below it and face below the body. The pointers do not own the
// objects and are valid until the Runtime is reset.
class Animators : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Get().Reset();
        root = &GameObject::Create("Model");
        body = &GameObject::Create("Body", &root->transform());
        face = &GameObject::Create("Face", &body->transform());
        glow = &face->AddComponent<Glow>();
    }
    void TearDown() override { Runtime::Get().Reset(); }

    Animator& Attach(std::shared_ptr<const AnimatorController> c) {
        auto& a = root->AddComponent<Animator>();
        a.controller = std::move(c);
        return a;
    }
    static void Seconds(double s, double step = 0.02) {
        // Rounded before the cast, since a quotient just under a whole number would otherwise lose
        // a frame. 0.5 seconds at the default step makes 25 frames.
        for (int i = 0; i < static_cast<int>(std::lround(s / step)); ++i) Runtime::Get().Frame(step);
    }
    Vec3 BodyAt() const { return body->transform().localPosition(); }

    GameObject* root = nullptr;
    GameObject* body = nullptr;
    GameObject* face = nullptr;
    Glow* glow = nullptr;
};

}  // namespace

TEST_F(Animators, PlayPosesTheTreeAndStatesAdvanceOnScaledTime) {
    auto rise = Clip("Rise", 1);
    // An empty path means the animator's own object, and "Body/Face" walks down by name. Halfway
    // through, y is 1, the root's x scale 2 and alpha 0.5.
    rise->LocalPosition("Body", {}, AnimationCurve::Linear(0, 0, 1, 2), {})
        .LocalScale("", AnimationCurve::Linear(0, 1, 1, 3))
        .Property("Body/Face", "Alpha", AnimationCurve::Linear(0, 0, 1, 1),
                  [](Transform& t, float v) { t.gameObject().GetComponent<Glow>()->alpha = v; });
    auto spin = Clip("Spin", 1, true);
    spin->LocalEulerAngles("Body", AnimationCurve::Constant(0, 1, 0), AnimationCurve::Constant(0, 1, 0),
                           AnimationCurve::Linear(0, 0, 1, 360));
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", Slide("Idle", 0)).AddState("Rise", rise).AddState("Spin", spin);
    Animator& a = Attach(c);
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Idle"));

    // Puts the body somewhere the clip never does, so the check after Play shows that the pose was
    // written without waiting for a frame.
    body->transform().SetLocalPosition(Vec3(0, 9, 0));
    a.Play("Rise", 0, 0.0f);
    EXPECT_EQ(BodyAt().y, 0);
    EXPECT_EQ(glow->alpha, 0);
    Seconds(0.5);
    EXPECT_NEAR(BodyAt().y, 1, 1e-4);
    EXPECT_NEAR(root->transform().localScale().x, 2, 1e-4);
    EXPECT_NEAR(glow->alpha, 0.5f, 1e-4);
    AnimatorStateInfo info = a.GetCurrentStateInfo();
    EXPECT_EQ(info.name, "Rise");
    EXPECT_NEAR(info.normalizedTime, 0.5f, 1e-4);
    EXPECT_EQ(info.length, 1);
    EXPECT_EQ(a.GetCurrentClip()->name(), "Rise");

    // Frames still run at time scale 0, but the state must not advance. The scale goes back to 1
    // afterwards because the steps below need time to move.
    Time::SetTimeScale(0);
    Seconds(0.5);
    EXPECT_NEAR(a.GetCurrentStateInfo().normalizedTime, 0.5f, 1e-4);
    Time::SetTimeScale(1);
    // Past its end a state holds the last pose while its normalised time counts on.
    Seconds(1.0);
    EXPECT_EQ(BodyAt().y, 2);
    EXPECT_NEAR(a.GetCurrentStateInfo().normalizedTime, 1.5f, 1e-3);

    a.Play("Spin", 0, 0.0f);
    Seconds(1.24);
    // A looping clip wraps for its pose but not for its normalised time: 1.24 seconds is 0.24 into
    // the second pass, and 0.24 * 360 is 86.4 degrees.
    EXPECT_NEAR(body->transform().localEulerAngles().z, 86.4f, 0.01f);
    EXPECT_TRUE(a.GetCurrentStateInfo().loop);
    EXPECT_NEAR(a.GetCurrentStateInfo().normalizedTime, 1.24f, 1e-3);
}

TEST_F(Animators, PlayWithoutATimeLetsARunningStateGoOn) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", Slide("Idle", 0)).AddState("Slide", Slide("Slide", 2));
    Animator& a = Attach(c);
    a.Play("Slide");
    Seconds(0.5);
    // Without a time this must not restart the state, so x stays at 1, half of 2. With a time of
    // 0.25, the next call jumps to 0.5 even though the state is already playing.
    a.Play("Slide");
    EXPECT_NEAR(BodyAt().x, 1, 1e-4);
    a.Play("Slide", 0, 0.25f);
    EXPECT_NEAR(BodyAt().x, 0.5f, 1e-4);
    // With the speed at 0 the look follows a position that is played into it, and stays.
    a.speed = 0;
    a.Play("Slide", 0, 0.8f);
    Seconds(0.5);
    EXPECT_NEAR(BodyAt().x, 1.6f, 1e-4);
    // Changing to another state poses it from its start, even while the speed is 0.
    a.Play("Idle");
    EXPECT_EQ(BodyAt().x, 0);
}

TEST_F(Animators, ParametersDriveTransitions) {
    // Three kinds of transition are set up: with conditions from a named state, without conditions
    // from Sprint, and without a source state, which can be taken from any state.
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Go", Type::Trigger)
        .AddParameter("Fast", Type::Bool)
        .AddParameter("Speed", Type::Float)
        .AddParameter("Falls", Type::Int)
        .AddState("Idle", Slide("Idle", 0))
        .AddState("Run", Slide("Run", 1))
        .AddState("Sprint", Slide("Sprint", 2, 0.1f))
        .AddState("Fall", Slide("Fall", -1))
        .AddTransition({.from = "Idle", .to = "Run", .conditions = {{"Go"}}})
        .AddTransition(
            {.from = "Run", .to = "Sprint", .conditions = {{"Speed", Check::Greater, 5}, {"Fast", Check::If}}})
        .AddTransition({.from = "Sprint", .to = "Idle"})
        .AddTransition({.to = "Fall", .conditions = {{"Falls", Check::Equals, 3}}});
    Animator& a = Attach(c);
    auto state = [&] { return a.GetCurrentStateInfo().name; };

    a.SetTrigger("Go");
    Seconds(0.02);
    EXPECT_EQ(state(), "Run");
    // Taking the transition uses the trigger up, so it reads as unset again.
    EXPECT_FALSE(a.GetBool("Go"));

    // 6 is greater than 5, but Fast is still off, and a transition needs all its conditions to
    // hold.
    a.SetFloat("Speed", 6);
    Seconds(0.1);
    EXPECT_EQ(state(), "Run");
    a.SetBool("Fast", true);
    Seconds(0.02);
    EXPECT_EQ(state(), "Sprint");
    // Without conditions it leaves at the end of a pass.
    Seconds(0.1);
    EXPECT_EQ(state(), "Idle");

    a.SetInt("Falls", 3);
    // Setting a parameter the controller does not declare must be harmless.
    a.SetFloat("Missing", 1);
    Seconds(0.02);
    EXPECT_EQ(state(), "Fall");
    Seconds(0.5);
    EXPECT_EQ(state(), "Fall");
    // Falls is still 3 here. Had the transition kept firing into its own state, the time would
    // have been set back and stayed near 0.
    EXPECT_GT(a.GetCurrentStateInfo().normalizedTime, 0.4f);

    // A trigger that nothing uses stays set.
    a.SetTrigger("Go");
    Seconds(0.1);
    EXPECT_TRUE(a.GetBool("Go"));
}

TEST_F(Animators, BlendStateMixesItsClipsByTheParameter) {
    auto c = std::make_shared<AnimatorController>();
    // The thresholds are listed out of order to show that the order does not matter. At half time
    // the clips stand at 2 and -2, so a blend of 0.75 gives 0.75 * 2 - 0.25 * 2 = 1. A value of -3
    // is held to the lowest threshold, and the clip reported is the one with the greater weight.
    c->AddParameter("Blend", Type::Float)
        .AddState("Idle", Slide("Idle", 0))
        .AddBlendState("Hold", "Blend", {{1, Slide("Right", 4)}, {0, Slide("Left", -4)}});
    Animator& a = Attach(c);
    struct Case {
        float blend;
        float x;
        const char* clip;
    };
    for (const Case& k : {Case{0, -2, "Left"}, Case{1, 2, "Right"}, Case{0.75f, 1, "Right"}, Case{-3, -2, "Left"}}) {
        SCOPED_TRACE(k.blend);
        a.SetFloat("Blend", k.blend);
        a.Play("Hold", 0, 0.5f);
        EXPECT_NEAR(BodyAt().x, k.x, 1e-4);
        EXPECT_EQ(a.GetCurrentClip()->name(), k.clip);
    }
}

TEST_F(Animators, PosingFollowsTheTreeAsItChanges) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Slide", Slide("Slide", 1));
    Animator& a = Attach(c);
    a.Play("Slide", 0, 0.5f);
    EXPECT_NEAR(BodyAt().x, 0.5f, 1e-4);
    auto x = [](const GameObject& o) { return o.transform().localPosition().x; };

    // Renamed: a new object of that name takes its place.
    body->SetName("Old");
    GameObject& second = GameObject::Create("Body", &root->transform());
    // The path has to be resolved by the current names. The renamed object keeps its last pose at
    // 0.5 because nothing writes to it any more.
    a.Play("Slide", 0, 0.25f);
    EXPECT_NEAR(x(second), 0.25f, 1e-4);
    EXPECT_NEAR(BodyAt().x, 0.5f, 1e-4);
    // The first child of the name, as the children now stand.
    GameObject& third = GameObject::Create("Body", &root->transform());
    third.transform().SetAsFirstSibling();
    a.Play("Slide", 0, 0.75f);
    EXPECT_NEAR(x(third), 0.75f, 1e-4);
    EXPECT_NEAR(x(second), 0.25f, 1e-4);
    // Moved out from below the root, and destroyed.
    third.transform().SetParent(nullptr);
    // With the third object outside the tree, the second is again the first match and takes the
    // pose.
    a.Play("Slide", 0, 1);
    EXPECT_NEAR(x(second), 1, 1e-4);
    EXPECT_NEAR(x(third), 0.75f, 1e-4);
    Destroy(&second);
    Runtime::Get().Frame(0.02);
    body->SetName("Body");
    a.Play("Slide", 0, 0.5f);
    EXPECT_NEAR(BodyAt().x, 0.5f, 1e-4);
}

TEST_F(Animators, LaterLayersWriteOverEarlierOnesAndFunctionsSeeClipTime) {
    float seen = -1;
    // A looping half-second clip: after 0.6 seconds the function sees 0.1, the time within the
    // current pass and not the total.
    auto beat = Clip("Beat", 0.5f, true);
    beat->Function([&](Transform& r, float t) {
        EXPECT_EQ(&r, &root->transform());
        seen = t;
    });
    auto c = std::make_shared<AnimatorController>();
    // The last argument puts Lift on layer 1. Both layers move the body: after 0.2 seconds layer 0
    // alone would give 0.2, and layer 1 gives 5 * 0.2 = 1, which is what must remain.
    c->AddState("Slide", Slide("Slide", 1)).AddState("Beat", beat).AddState("Lift", Slide("Lift", 5), 1);
    Animator& a = Attach(c);
    Seconds(0.2);
    EXPECT_NEAR(BodyAt().x, 1, 1e-4);  // layer 1 at 0.2 of 5
    a.Play("Beat");
    Seconds(0.6);
    EXPECT_NEAR(seen, 0.1f, 1e-3);
}

TEST_F(Animators, SwitchingOnAgainStartsFromTheDefaultState) {
    auto c = std::make_shared<AnimatorController>();
    // Idle is added first and would otherwise be the starting state, so naming Slide shows that
    // the explicit default wins.
    c->AddState("Idle", Slide("Idle", 0)).AddState("Slide", Slide("Slide", 1)).SetDefaultState("Slide");
    Animator& a = Attach(c);
    Seconds(0.5);
    a.Play("Idle");
    root->SetActive(false);
    a.Play("Slide", 0, 0.9f);  // ignored while switched off
    EXPECT_EQ(BodyAt().x, 0);
    root->SetActive(true);
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Slide"));
    EXPECT_EQ(a.GetCurrentStateInfo().normalizedTime, 0);

    // An unknown state name is ignored and the current state stays.
    a.Play("Nowhere", 0, 0.5f);
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Slide"));

    // An animator without a controller accepts the same calls and reports an empty state name and
    // no clip.
    auto& bare = GameObject::Create("Bare").AddComponent<Animator>();
    bare.Play("Idle");
    bare.SetBool("Any", true);
    Seconds(0.1);
    EXPECT_EQ(bare.GetCurrentStateInfo().name, "");
    EXPECT_EQ(bare.GetCurrentClip(), nullptr);
}

TEST_F(Animators, ControllerRejectsBrokenDefinitions) {
    // One valid state and two parameters are enough to trip each rule: names must be unique even
    // when the type differs, transitions and defaults must name known states, conditions must name
    // known parameters, and a blend needs a Float, which On is not.
    AnimatorController c;
    c.AddParameter("Speed", Type::Float).AddParameter("On", Type::Bool).AddState("A", Slide("A", 1));
    EXPECT_THROW(c.AddState("A", Slide("A", 1)), std::invalid_argument);
    EXPECT_THROW(c.AddParameter("Speed", Type::Int), std::invalid_argument);
    EXPECT_THROW(c.AddTransition({.from = "A", .to = "B"}), std::invalid_argument);
    EXPECT_THROW(c.AddTransition({.to = "A", .conditions = {{"Nope"}}}), std::invalid_argument);
    EXPECT_THROW(c.AddBlendState("Mix", "On", {{0, Slide("A", 1)}}), std::invalid_argument);
    EXPECT_THROW(c.SetDefaultState("B"), std::invalid_argument);
}

// A dormant animator is not posed, but its time goes on: woken, it stands where it would have been,
// in step with animators that never rested.
TEST_F(Animators, DormantAnimatorsRestButKeepTheirTime) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Slide", Slide("Slide", 4));
    Animator& a = Attach(c);
    Seconds(0.2);
    EXPECT_NEAR(BodyAt().x, 0.8f, 1e-4);
    root->SetDormant(true);
    Seconds(0.2);
    // The pose stays where it was at 0.2 seconds although the state's time has moved on to 0.4.
    EXPECT_NEAR(BodyAt().x, 0.8f, 1e-4);
    root->SetDormant(false);
    Seconds(0.2);
    EXPECT_NEAR(a.GetCurrentStateInfo().normalizedTime, 0.6f, 1e-4);
    // All three stretches count: 0.6 * 4 is 2.4. Had time stopped during the rest, x would be 1.6.
    EXPECT_NEAR(BodyAt().x, 2.4f, 1e-4);
}
