/*
 * Steps tweens through whole engine frames of a fixed length and checks the values they hand out,
 * when they end and what their callbacks may do. Each tween belongs to a component and ends with
 * it; the Tween handle is used to query or kill it. Where a tween is made matters to the frame
 * counts: made inside a frame, it hands out its start value there and advances from the next, but
 * made between frames, it already advances in the first one. The runtime is shared, so it is reset
 * before and after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

// A tween of 0.1 s takes five of these steps, and the frame counts in the tests are built on that.
constexpr double kStep = 0.02;

// Runs a job in its first Update, so that what it makes is made inside a frame.
struct Host : Component {
    std::function<void(Host&)> job;
    float value = -1;
    std::vector<float> seen;
    int completed = 0;
    void Update() override {
        if (!job) return;
        // The job is moved out and cleared before it runs, so it runs once even if it throws, and
        // it may set a new job on its host. The explicit null is needed because a moved-from
        // std::function is not guaranteed to be empty.
        auto run = std::move(job);
        job = nullptr;
        run(*this);
    }
};

class Tweens : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Get().Reset(); }
    void TearDown() override {
        // The handler may refer to locals of the test body, which are gone by now, so it is
        // dropped before anything else runs, Reset included.
        Runtime::Get().SetErrorHandler(nullptr);
        Runtime::Get().Reset();
    }

    static Host& MakeHost(const std::string& name = "Host") { return GameObject::Create(name).AddComponent<Host>(); }
    static void Frames(int n, double step = kStep) {
        for (int i = 0; i < n; ++i) Runtime::Get().Frame(step);
    }
    static std::function<void(float)> Record(Host& h) {
        // The setter holds the host by reference. That works because each tween given this setter
        // is also owned by that host and ends with it.
        return [&h](float v) {
            h.value = v;
            h.seen.push_back(v);
        };
    }
};

}  // namespace

TEST_F(Tweens, StartsInItsFrameAdvancesFromTheNextAndLandsOnTheEnd) {
    Host& h = MakeHost();
    Tween t;
    int updates = 0;
    h.job = [&](Host& self) {
        t = Tween::Float(self, 10, 20, 0.1f, Record(self))
                .SetEase(Ease::Linear)
                .OnUpdate([&] { ++updates; })
                .OnComplete([&] {
                    ++self.completed;
                    // The tween has already ended when its completion callback runs.
                    EXPECT_FALSE(t.IsActive());
                });
    };
    Frames(1);
    ASSERT_EQ(h.seen.size(), 1u);
    EXPECT_FLOAT_EQ(h.seen[0], 10);
    EXPECT_TRUE(t.IsActive());
    Frames(4);
    EXPECT_EQ(h.completed, 0);
    // The first frame gave the start value, and four steps since then make 0.8 of the length: 10 +
    // 0.8 * 10 = 18.
    EXPECT_NEAR(h.value, 18, 1e-4);
    // The fifth step after the start completes it, although five 0.02 s floats sum to a hair under 0.1.
    Frames(1);
    EXPECT_EQ(h.completed, 1);
    EXPECT_EQ(h.value, 20);
    // One update comes from the start frame and five from the steps, the completing one included.
    EXPECT_EQ(updates, 6);
    Frames(3);
    EXPECT_EQ(h.seen.size(), 6u);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(Tweens, EasesKeepTheirEndsAndShapeTheMiddle) {
    struct Case {
        Ease ease;
        float middle;
    };
    // Each middle is the ease's formula at 0.5: OutQuint is 1 - 0.5^5 = 0.96875 and InExpo is 2^-5
    // = 0.03125. The in-out eases are symmetric and pass through 0.5.
    const Case cases[] = {
        {Ease::Linear, 0.5f},       {Ease::InQuad, 0.25f},     {Ease::OutQuad, 0.75f},       {Ease::InOutQuad, 0.5f},
        {Ease::InCubic, 0.125f},    {Ease::OutCubic, 0.875f},  {Ease::InOutCubic, 0.5f},     {Ease::InQuart, 0.0625f},
        {Ease::OutQuint, 0.96875f}, {Ease::InSine, 0.29289f},  {Ease::OutSine, 0.70711f},    {Ease::InOutSine, 0.5f},
        {Ease::InExpo, 0.03125f},   {Ease::OutCirc, 0.86603f}, {Ease::OutBounce, 0.765625f}, {Ease::InOutBounce, 0.5f},
        {Ease::InOutElastic, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // The ends are compared exactly. The bare exponential formula, for one, gives 2^-10 at 0,
        // and such a remainder would keep a tween from starting or landing on its exact values.
        EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.middle, 1e-4f);
        // Progress past the end is held at 1, so a long frame cannot carry a value beyond its
        // target.
        EXPECT_EQ(Evaluate(c.ease, 2.0f), 1.0f);
    }
    // Back and elastic eases overshoot on the way.
    float lowest = 0, highest = 1;
    for (int i = 1; i < 100; ++i) {
        const float p = i / 100.0f;
        lowest = std::min({lowest, Evaluate(Ease::InBack, p), Evaluate(Ease::InElastic, p)});
        highest = std::max({highest, Evaluate(Ease::OutBack, p), Evaluate(Ease::OutElastic, p)});
    }
    EXPECT_LT(lowest, -0.05f);
    EXPECT_GT(highest, 1.05f);

    // A tween without an ease uses the default, a quadratic ease-out.
    Host& h = MakeHost();
    Tween::Float(h, 0, 1, 0.2f, Record(h));
    Frames(5);
    // Made between frames, the tween has taken five steps, half of its 0.2 s: 1 - 0.5² = 0.75.
    EXPECT_NEAR(h.value, 0.75f, 1e-4f);
}

TEST_F(Tweens, ZeroOrNegativeLengthCompletesInTheFrameItIsMade) {
    for (const float length : {0.0f, -0.5f}) {
        SCOPED_TRACE(length);
        Host& h = MakeHost();
        h.job = [&](Host& self) {
            Tween::Float(self, 1, 7, length, Record(self)).OnComplete([&] { ++self.completed; });
        };
        Frames(1);
        EXPECT_EQ(h.completed, 1);
        // Only the end value is handed out; the start value 1 is skipped.
        EXPECT_EQ(h.seen, std::vector<float>{7});
        Frames(2);
        EXPECT_EQ(h.completed, 1);
    }
}

TEST_F(Tweens, DelayHoldsTheStartAndTransformTweensStartFromWhereTheyStandThen) {
    Host& h = MakeHost();
    auto& mover = GameObject::Create("Mover");
    Tween::Float(h, 0, 1, 0.1f, Record(h)).SetEase(Ease::Linear).SetDelay(0.1f).OnComplete([&] { ++h.completed; });
    Tween::LocalMove(h, mover.transform(), Vec3(10, 0, 0), 0.1f).SetEase(Ease::Linear).SetDelay(0.1f);
    Frames(2);
    EXPECT_TRUE(h.seen.empty());
    // The delay lasts five frames, and this move falls after the second. The tween must start from
    // here and not from where the mover stood when the tween was made.
    mover.transform().SetLocalPosition(Vec3(0, 5, 0));
    Frames(3);
    // The delay is over: the first value is the start, taken now.
    EXPECT_EQ(h.seen, std::vector<float>{0});
    EXPECT_NEAR(mover.transform().localPosition().y, 5, 1e-5);
    Frames(3);
    EXPECT_NEAR(h.value, 0.6f, 1e-4);
    // Three steps after the delay are 0.6 of the way from (0, 5, 0) to (10, 0, 0), so x is 6 and y
    // is 5 - 3 = 2.
    EXPECT_NEAR(mover.transform().localPosition().x, 6, 1e-4);
    EXPECT_NEAR(mover.transform().localPosition().y, 2, 1e-4);
    Frames(2);
    EXPECT_EQ(h.completed, 1);
    EXPECT_EQ(mover.transform().localPosition(), Vec3(10, 0, 0));
}

TEST_F(Tweens, UnscaledTweensFinishWhileTheTimeScaleIsZero) {
    Host& h = MakeHost();
    float scaled = 0, unscaled = 0;
    Tween::Float(h, 0, 1, 0.2f, [&](float v) { scaled = v; });
    Tween::Int(h, 0, 100, 0.2f, [&](int v) { unscaled = static_cast<float>(v); }).SetUnscaledTime();
    Time::SetTimeScale(0);
    Frames(20);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 100);
    Time::SetTimeScale(1);
    // Ten frames are the whole 0.2 s, so the scaled tween finishes here although the frames at
    // scale zero brought it no further.
    Frames(10);
    EXPECT_EQ(scaled, 1);
}

TEST_F(Tweens, ValueKindsInterpolate) {
    Host& h = MakeHost();
    std::vector<int> ints;
    Vec2 v2(0.0f);
    Vec3 v3(0.0f);
    Color c;
    Tween::Int(h, 0, 3, 0.06f, [&](int v) { ints.push_back(v); }).SetEase(Ease::Linear);
    Tween::Vector(h, Vec2(0, 0), Vec2(4, -2), 0.1f, [&](Vec2 v) { v2 = v; }).SetEase(Ease::Linear);
    Tween::Vector(h, Vec3(1, 1, 1), Vec3(1, 3, 5), 0.1f, [&](Vec3 v) { v3 = v; }).SetEase(Ease::Linear);
    Tween::Color(h, Color{1, 0, 0, 1}, Color{0, 0, 1, 0}, 0.1f, [&](Color v) { c = v; }).SetEase(Ease::Linear);
    Frames(3);
    // The tween was made between frames, so the first value is already one step on, and the start
    // value 0 is not handed out.
    EXPECT_EQ(ints, (std::vector<int>{1, 2, 3}));
    // Three of five steps give a progress of 0.6: z goes from 1 to 5 and reaches 1 + 0.6 * 4 =
    // 3.4, while red falls from 1 to 0.4.
    EXPECT_NEAR(v2.x, 2.4f, 1e-4);
    EXPECT_NEAR(v2.y, -1.2f, 1e-4);
    EXPECT_NEAR(v3.z, 3.4f, 1e-4);
    EXPECT_NEAR(c.r, 0.4f, 1e-4);
    EXPECT_NEAR(c.a, 0.4f, 1e-4);
}

TEST_F(Tweens, KillStopsWithOrWithoutCompleting) {
    Host& h = MakeHost();
    Tween a = Tween::Float(h, 0, 1, 0.1f, Record(h)).SetEase(Ease::Linear).OnComplete([&] { ++h.completed; });
    Frames(2);
    a.Kill();
    EXPECT_FALSE(a.IsActive());
    EXPECT_NEAR(h.value, 0.4f, 1e-4);
    Frames(10);
    EXPECT_NEAR(h.value, 0.4f, 1e-4);
    EXPECT_EQ(h.completed, 0);

    Tween b = Tween::Float(h, 0, 1, 0.1f, Record(h)).OnComplete([&] { ++h.completed; });
    Frames(1);
    // Kill(true) sets the end value and runs the completion at once, without waiting for a frame.
    // The second call finds the tween ended and must not complete it again.
    b.Kill(true);
    EXPECT_EQ(h.value, 1);
    EXPECT_EQ(h.completed, 1);
    b.Kill(true);
    EXPECT_EQ(h.completed, 1);

    // Killing from its own callbacks, with or without completing, neither recurses nor runs on.
    int steps = 0;
    // The handle is declared before the tween is made because the callback captures it by
    // reference and must find the assigned tween in it.
    Tween c;
    c = Tween::Float(h, 0, 1, 1, [](float) {}).OnUpdate([&] {
        if (++steps == 3) c.Kill(true);
    });
    c.OnComplete([&] { ++h.completed; });
    Tween d;
    d = Tween::Wait(h, 1).OnUpdate([&] { d.Kill(); });
    Frames(10);
    EXPECT_EQ(steps, 4);  // the third step, and the completion's own step
    // One completion comes from b and one from c; a was killed without completing and added none.
    EXPECT_EQ(h.completed, 2);
    EXPECT_FALSE(d.IsActive());

    Tween empty;
    // A handle that never had a tween can be killed and queried. The first pulse in the next test
    // depends on this.
    empty.Kill(true);
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(Tweens, ChainedHalvesRestartFromTheBottomWhenThePulseIsRetriggered) {
    // A figure's pulse: up to 1.5 and back, one tween at a time; a new pulse kills the running half.
    struct Figure : Component {
        Tween up, down;
        float peak = 0;
        void Pulse(float t) {
            // Either half may be running, so both are killed; a survivor would go on writing the
            // scale against the new pulse.
            up.Kill();
            down.Kill();
            transform().SetLocalScale(Vec3(1.0f));
            up = Tween::Float(*this, 1, 1.5f, t * 0.5f, [this](float v) { Set(v); }).OnComplete([this, t] {
                Set(1.5f);
                down = Tween::Float(*this, 1.5f, 1, t * 0.5f, [this](float v) { Set(v); });
            });
        }
        void Set(float v) {
            transform().SetLocalScale(Vec3(v));
            peak = std::max(peak, v);
        }
    };
    auto& f = GameObject::Create("Figure").AddComponent<Figure>();
    f.Pulse(0.08f);
    Frames(1, 0.01);
    f.Pulse(0.08f);
    // The scale is back at 1 as soon as Pulse returns, before another frame runs.
    EXPECT_EQ(f.transform().localScale().x, 1);
    // Each half lasts 0.04 s, four steps of 0.01. The rising half ends in the fourth, and the
    // falling half, made inside that frame, takes the next four.
    Frames(4, 0.01);
    EXPECT_EQ(f.peak, 1.5f);
    EXPECT_TRUE(f.down.IsActive());
    Frames(4, 0.01);
    EXPECT_FALSE(f.down.IsActive());
    EXPECT_EQ(f.transform().localScale(), Vec3(1.0f));
}

TEST_F(Tweens, ADeadOwnersTweenNeverCallsBack) {
    // The callbacks reach into their owners: run after the owner's end, they would touch freed memory.
    struct Counter : Component {
        int* steps = nullptr;
        int* completed = nullptr;
    };
    // The counts live in the test and not in the owners, so they can still be read once the owners
    // are destroyed.
    int steps[3] = {}, completed[3] = {};
    Counter* owners[3];
    for (int i = 0; i < 3; ++i) {
        owners[i] = &GameObject::Create("Owner").AddComponent<Counter>();
        owners[i]->steps = &steps[i];
        owners[i]->completed = &completed[i];
    }
    Counter &a = *owners[0], &b = *owners[1], &c = *owners[2];
    Tween::Float(a, 0, 1, 0.1f, [&a](float) { ++*a.steps; }).OnComplete([&a] { ++*a.completed; });
    Tween::Float(b, 0, 1, 0.1f, [&b](float) {
        // The setter destroys its own owner in the middle of a step. From here on b is a dangling
        // reference, so nothing after this call may use it, and the completion must not run.
        if (++*b.steps == 2) DestroyImmediate(&b.gameObject());
    }).OnComplete([&b] { ++*b.completed; });
    Tween::Float(c, 0, 1, 0.1f, [&c](float) { ++*c.steps; }).OnComplete([&c] { ++*c.completed; });
    Frames(1);
    Destroy(&a.gameObject());  // at the end of the next frame, which still steps it
    Frames(1);
    DestroyImmediate(&c.gameObject());
    // The first owner went at the end of the last frame, the second in its own setter and the
    // third just now, each taking its tween along.
    EXPECT_EQ(Tween::ActiveCount(), 0);
    Frames(10);
    EXPECT_EQ(steps[0], 2);
    EXPECT_EQ(steps[1], 2);
    EXPECT_EQ(steps[2], 2);
    EXPECT_EQ(completed[0] + completed[1] + completed[2], 0);
}

TEST_F(Tweens, TransformTweensEndWithTheirTargetAndIgnoreSwitchingOff) {
    Host& h = MakeHost();
    auto& moved = GameObject::Create("Moved");
    auto& hidden = GameObject::Create("Hidden");
    Tween gone = Tween::Move(h, moved.transform(), Vec3(0, 0, 10), 0.1f).OnComplete([&] { ++h.completed; });
    Tween off = Tween::Scale(h, hidden.transform(), 2.0f, 0.1f);
    Frames(1);
    // Only the target goes, while the owner lives on. The tween depends on both, and losing the
    // target ends it without a completion.
    DestroyImmediate(&moved);
    // Switching off the target, and then the owner, does not pause the tween: the scale still
    // reaches 2.
    hidden.SetActive(false);
    h.gameObject().SetActive(false);
    Frames(10);
    EXPECT_FALSE(gone.IsActive());
    EXPECT_EQ(h.completed, 0);
    EXPECT_EQ(hidden.transform().localScale(), Vec3(2.0f));
}

TEST_F(Tweens, PathPassesThroughItsPointsAtASteadySpeed) {
    Host& h = MakeHost();
    auto& head = GameObject::Create("Head");
    const std::vector<Vec3> points{{0, 0, 0}, {100, 60, 0}, {200, 0, 0}};
    Tween::LocalPath(h, head.transform(), points, 0.2f).SetEase(Ease::Linear).OnComplete([&] { ++h.completed; });
    // The trail begins with the first point because the first frame already moves the head one
    // step along.
    std::vector<Vec3> trail{points[0]};
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        trail.push_back(head.transform().localPosition());
    }
    // The points are symmetric about the middle one, so it lies at half the path's length and is
    // reached after five of the ten steps.
    EXPECT_NEAR(glm::length(trail[5] - points[1]), 0, 0.5f);
    EXPECT_EQ(trail.back(), points[2]);
    EXPECT_EQ(h.completed, 1);
    float shortest = 1e9f, longest = 0;
    for (size_t i = 1; i < trail.size(); ++i) {
        const float d = glm::length(trail[i] - trail[i - 1]);
        shortest = std::min(shortest, d);
        longest = std::max(longest, d);
    }
    // Equal time steps must cover nearly equal distances, within 5 percent. Pacing by the curve's
    // own parameter instead of by length could make the head speed up and slow down between
    // points.
    EXPECT_LT(longest / shortest, 1.05f);
}

TEST_F(Tweens, CurveEaseMapsItsSpanOntoTheProgress) {
    Host& h = MakeHost();
    // Keys from 0 to 2 s: the middle of the tween reads the curve at 1 s.
    Tween::Float(h, 0, 10, 0.2f, Record(h)).SetEase(AnimationCurve::Linear(0, 0, 2, 1));
    Frames(5);
    // Five of ten steps give a progress of 0.5; the curve reads 0.5 at 1 s, and the value is
    // halfway from 0 to 10.
    EXPECT_NEAR(h.value, 5, 1e-4);
    Host& g = MakeHost("G");
    Tween::Float(g, 0, 1, 0.2f, Record(g)).SetEase(AnimationCurve::EaseInOut(0, 0, 1, 1));
    Frames(2);
    EXPECT_NEAR(g.value, 0.104f, 1e-4);  // 3t² - 2t³ at t = 0.2
}

TEST_F(Tweens, AThrowingCallbackIsReportedAndOnlyItsTweenStops) {
    std::vector<std::string> errors;
    Runtime::Get().SetErrorHandler([&](const std::string& m) { errors.push_back(m); });
    Host& h = MakeHost();
    Tween bad = Tween::Float(h, 0, 1, 0.1f, [](float v) {
        // Made between frames, the tween is past 0 in its first step and throws there.
        if (v > 0) throw std::runtime_error("bad setter");
    });
    Tween good = Tween::Float(h, 0, 1, 0.1f, Record(h)).OnComplete([&] { ++h.completed; });
    Frames(10);
    // One error for ten frames shows that the tween was not stepped again after its first throw.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("bad setter"), std::string::npos);
    EXPECT_FALSE(bad.IsActive());
    // The other tween has the same owner and still completes, so the error stops neither the frame
    // nor the owner's other tweens.
    EXPECT_EQ(h.completed, 1);
}

TEST_F(Tweens, ACompletionStartsTheNextLinkInTheSameStep) {
    Host& h = MakeHost();
    long long finishedAt = 0;
    Tween::Wait(h, 0.1f).OnComplete(
        [&] { Tween::Float(h, 0, 1, 0, Record(h)).OnComplete([&] { finishedAt = Time::frameCount(); }); });
    Frames(10);
    // The wait ends in frame 5. The tween made in its completion has zero length, so it sets its
    // end value and completes in that frame too, without costing the chain another one.
    EXPECT_EQ(finishedAt, 5);
    EXPECT_EQ(h.seen, std::vector<float>{1});
}
