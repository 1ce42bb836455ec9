// The brain shows the live virtual camera and blends to a new one over the blend set before the switch.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"

using namespace engine;

namespace {

// A starts live at x 0 with field of view 60, while B waits inactive at x 10 with 30. Because the
// two differ in both values, X() and the field of view each show how far a blend has gone.
class CameraRig : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Get().Reset();
        auto& go = GameObject::Create("Main Camera");
        camera = &go.AddComponent<Camera>();
        brain = &go.AddComponent<CameraBrain>();
        a = &View("A", Vec3(0, 0, 0), 60);
        b = &View("B", Vec3(10, 0, 0), 30);
        // With B inactive before the first frame, A is the only view the brain can choose, so each
        // test starts with A live.
        b->gameObject().SetActive(false);
        Runtime::Get().Frame(0.02);
    }
    void TearDown() override { Runtime::Get().Reset(); }

    VirtualCamera& View(const char* name, const Vec3& at, float fov) {
        auto& go = GameObject::Create(name);
        go.transform().SetPosition(at);
        auto& v = go.AddComponent<VirtualCamera>();
        v.fieldOfView = fov;
        return v;
    }
    float X() const { return camera->transform().position().x; }
    // Lets `seconds` pass in 20 ms steps.
    static void Run(double seconds) {
        // The 1e-9 slack keeps rounding in the summed 0.02 steps from adding a frame: Run(0.1) is
        // five frames and Run(0.5) is 25.
        for (double t = 0; t < seconds - 1e-9; t += 0.02) Runtime::Get().Frame(0.02);
    }

    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    VirtualCamera *a = nullptr, *b = nullptr;
};

}  // namespace

TEST_F(CameraRig, LinearBlendIsHalfWayAtHalfTheBlendTime) {
    EXPECT_EQ(brain->activeVirtualCamera(), a);
    brain->defaultBlend = {CameraBlend::Style::Linear, 1.0f};
    b->gameObject().SetActive(true);  // the newest of equal priority wins
    Run(0.5);
    EXPECT_EQ(brain->activeVirtualCamera(), b);
    EXPECT_TRUE(brain->isBlending());
    // Half of the way from 0 to 10 is 5, and from 60 to 30 is 45. One 20 ms frame moves x by 0.2
    // and the field of view by 0.6, so the tolerances allow for a frame more or less.
    EXPECT_NEAR(X(), 5.0f, 0.25f);
    EXPECT_NEAR(camera->fieldOfView, 45.0f, 1.5f);
    // This brings the total to 1.1 s, past the 1 s blend, so B's values must now be reached in
    // full.
    Run(0.6);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 30.0f);
}

TEST_F(CameraRig, BlendTimeIsReadAtEachSwitchAndZeroCuts) {
    struct Case {
        CameraBlend blend;
        float afterATenth;
    };
    // Switching from A (x 0) to B (x 10), then looking after 0.1 s.
    const Case cases[] = {
        {{CameraBlend::Style::Linear, 0.0f}, 10.0f},   {{CameraBlend::Style::Cut, 3.0f}, 10.0f},
        {{CameraBlend::Style::Linear, 0.2f}, 5.0f},    {{CameraBlend::Style::EaseInOut, 0.2f}, 5.0f},
        {{CameraBlend::Style::EaseInOut, 2.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        b->gameObject().SetActive(false);
        // A zero time makes the return to A a cut, so each case starts from x 0 and not from the
        // remains of the previous blend.
        brain->defaultBlend.time = 0;
        Run(0.04);
        ASSERT_FLOAT_EQ(X(), 0.0f);
        // The blend has to be in place before B is activated, since it is read when the switch
        // happens.
        brain->defaultBlend = c.blend;
        b->gameObject().SetActive(true);
        Run(0.1);
        // Easing meets linear at the midpoint, hence 5 for both 0.2 s blends. A frame of the
        // linear one moves x by 1, so 0.6 rejects a blend that is a frame early or late. In the 2
        // s case only a twentieth of the time has passed and x has barely left 0.
        EXPECT_NEAR(X(), c.afterATenth, 0.6f) << static_cast<int>(c.blend.style) << " " << c.blend.time;
    }
}

TEST_F(CameraRig, PriorityPicksTheViewAndBlendsRunOnScaledTime) {
    b->gameObject().SetActive(true);
    // The priority drops before any frame runs, so the brain never sees B as the newer of two
    // equals.
    b->priority = 1;  // below A
    brain->defaultBlend = {CameraBlend::Style::Linear, 1.0f};
    Run(0.1);
    EXPECT_EQ(brain->activeVirtualCamera(), a);
    b->priority = 20;
    Time::SetTimeScale(0);
    // The switch to B still happens with time stopped, but a second of unscaled frames does not
    // advance the blend, so x stays at A's 0.
    Run(1.0);
    EXPECT_TRUE(brain->isBlending());
    EXPECT_NEAR(X(), 0.0f, 1e-4f);
    Time::SetTimeScale(1);
    Run(1.1);
    EXPECT_FLOAT_EQ(X(), 10.0f);
}

TEST_F(CameraRig, FollowAndLookAtTrackTheirTargets) {
    auto& target = GameObject::Create("Target");
    target.transform().SetPosition(Vec3(3, 0, 20));
    b->gameObject().SetActive(true);
    b->follow = &target.transform();
    b->followOffset = Vec3(0, 2, -6);
    b->lookAt = &target.transform();
    // Without a blend the camera takes B's pose exactly, which lets the positions be compared for
    // equality.
    brain->defaultBlend.time = 0;
    Run(0.04);
    // Target plus offset: (3, 0, 20) + (0, 2, -6) = (3, 2, 14).
    EXPECT_EQ(camera->transform().position(), Vec3(3, 2, 14));
    const Vec3 forward = camera->transform().forward();
    // The direction from camera to target is the offset negated, (0, -2, 6). The dot product of
    // two unit vectors is 1 only when they point the same way.
    EXPECT_NEAR(glm::dot(forward, glm::normalize(Vec3(0, -2, 6))), 1.0f, 1e-4f);
    target.transform().SetPosition(Vec3(-1, 0, 40));
    // One frame is enough to catch up with the moved target: the follow has no lag here.
    Run(0.02);
    EXPECT_EQ(camera->transform().position(), Vec3(-1, 2, 34));
    // A destroyed target does not leave the view dangling: it falls back to the next view.
    Destroy(&b->gameObject());
    Run(0.04);
    EXPECT_EQ(brain->activeVirtualCamera(), a);
}
