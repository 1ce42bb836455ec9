// Particles, noise and the camera's matrices.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PerlinNoise.h"

using namespace engine;

namespace {
class Effects : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Get().Reset(); }
    void TearDown() override { Runtime::Get().Reset(); }

    // Gives a system whose only source of particles is one burst at time 0, with lifetimes spread
    // between 0.5 and 1 s. It is returned stopped, so the caller has to Play or Simulate it.
    static ParticleSystem& MakeBurst(int count) {
        auto& ps = GameObject::Create("Sparks").AddComponent<ParticleSystem>();
        // Stopping with true also clears particles, so the settings below apply to an empty
        // system.
        ps.Stop(true);
        ps.rateOverTime = 0;
        ps.loop = false;
        ps.duration = 1;
        ps.bursts = {{0.0f, count, 1, 0.1f}};
        ps.startLifetime = {0.5f, 1.0f};
        ps.startSpeed = {1, 3};
        return ps;
    }
};
}  // namespace

TEST_F(Effects, BurstsEmitTheirCountAndParticlesDieAtTheirLifetime) {
    ParticleSystem& ps = MakeBurst(30);
    ps.Play();
    Runtime::Get().Frame(0.02);
    EXPECT_EQ(ps.particleCount(), 30);
    for (int i = 0; i < 30; ++i) Runtime::Get().Frame(0.02);  // 0.62 s: some lives have ended
    // The 0.62 s reached here lies between the shortest life, 0.5 s, and the longest, 1 s, so some
    // of the 30 random lives are over and others are not.
    EXPECT_GT(ps.particleCount(), 0);
    EXPECT_LT(ps.particleCount(), 30);
    for (int i = 0; i < 30; ++i) Runtime::Get().Frame(0.02);
    // After 61 frames, 1.22 s, even the longest life has ended. The 1 s duration has run out too
    // and nothing loops, so the system is no longer alive.
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isAlive());
}

TEST_F(Effects, RateEmitsOverTimeAndStopKeepsOrClearsParticles) {
    auto& ps = GameObject::Create("Smoke").AddComponent<ParticleSystem>();
    ps.rateOverTime = 50;
    // Lives of 10 s outlast the test, so the count shows emission alone: 50 a second over 50
    // frames of 0.02 s.
    ps.startLifetime = {10, 10};
    ps.Play();
    for (int i = 0; i < 50; ++i) Runtime::Get().Frame(0.02);
    EXPECT_NEAR(ps.particleCount(), 50, 1);
    ps.Stop();
    // Another half second of emission would add about 25 particles; a steady count shows that a
    // plain Stop ends emission and keeps what exists.
    Runtime::Get().Frame(0.5);
    EXPECT_NEAR(ps.particleCount(), 50, 1);
    ps.Stop(true);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(Effects, SameSeedSameParticles) {
    auto run = [&] {
        Runtime::Get().Reset();
        // The seed is set before anything is drawn from the generator, so both runs see the same
        // sequence. The bounds are returned by value and stay usable after the next run's Reset.
        Random::Seed(42);
        ParticleSystem& ps = MakeBurst(20);
        ps.Simulate(0.3f);
        return ps.worldBounds();
    };
    const Bounds first = run(), second = run();
    EXPECT_EQ(first.min, second.min);
    EXPECT_EQ(first.max, second.max);
    Random::Seed(43);
    ParticleSystem& other = MakeBurst(20);
    other.Simulate(0.3f);
    EXPECT_NE(other.worldBounds().max, first.max);
}

TEST_F(Effects, PerlinNoiseStaysInZeroToOneAndVariesSmoothly) {
    float lo = 1, hi = 0, worstStep = 0;
    for (int i = 0; i < 4000; ++i) {
        // x cycles through the whole numbers 0 to 5 while y climbs from 0 to 39.99 in steps of
        // 0.01.
        const float x = static_cast<float>(i % 6), y = static_cast<float>(i) * 0.01f;
        const float v = PerlinNoise(x, y);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        worstStep = std::max(worstStep, std::abs(PerlinNoise(x, y + 0.01f) - v));
    }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
    // These two limits make a flat or nearly flat function fail, which the range check above would
    // accept.
    EXPECT_LT(lo, 0.25f);
    EXPECT_GT(hi, 0.75f);
    EXPECT_LT(worstStep, 0.05f);
}

TEST_F(Effects, ObliqueProjectionClipsWhatLiesBehindThePlane) {
    auto& go = GameObject::Create("Camera");
    auto& camera = go.AddComponent<Camera>();
    // Camera at the origin looking along +z; a mirror plane facing the camera at z = 5.
    const Mat4 view = camera.worldToCameraMatrix();
    // A w of 0 turns the direction without moving it, while the point below has w 1 and is also
    // translated.
    const Vec3 normal = Vec3(view * Vec4(0, 0, -1, 0));
    const Vec3 point = Vec3(view * Vec4(0, 0, 5, 1));
    // The plane's normal is flipped to point away from the camera, so its equation is positive
    // beyond the mirror: in world terms z - 5, which gives -1 at z 4 and 1 at z 6.
    const Vec4 plane(-normal, glm::dot(normal, point));
    const Mat4 oblique = camera.CalculateObliqueMatrix(plane);
    auto depth = [&](float z) {
        const Vec4 clip = oblique * view * Vec4(0.1f, 0.1f, z, 1);
        // Dividing by w gives normalized depth, where -1 is the near plane. The oblique matrix
        // lays that plane on the mirror.
        return clip.z / clip.w;
    };
    EXPECT_LT(depth(4.0f), -1.0f);  // between the camera and the plane: clipped
    EXPECT_GT(depth(6.0f), -1.0f);  // beyond it: kept
    EXPECT_LT(depth(6.0f), 1.0f);
}

TEST_F(Effects, ScreenPointsAndWorldPointsRoundTrip) {
    auto& go = GameObject::Create("Camera");
    go.transform().SetPosition(Vec3(1, 2, -10));
    go.transform().SetEulerAngles(Vec3(10, 20, 0));
    auto& camera = go.AddComponent<Camera>();
    // A rect that does not cover the whole target makes both conversions take the viewport into
    // account.
    camera.rect = Vec4(0.25f, 0.0f, 0.5f, 1.0f);
    const Vec3 world(2, 1, 3);
    const Vec3 screen = camera.WorldToScreenPoint(world);
    // The z of the screen point carries the depth; without it, x and y would stand for a whole
    // ray.
    const Vec3 back = camera.ScreenToWorldPoint(screen);
    EXPECT_NEAR(glm::distance(back, world), 0.0f, 1e-3f);
    const Ray ray = camera.ScreenPointToRay(Vec2(screen));
    // The cross product of two unit vectors has the sine of their angle as its length, so near 0
    // means the ray runs along the line to the point.
    EXPECT_NEAR(glm::length(glm::cross(ray.direction, glm::normalize(world - ray.origin))), 0.0f, 1e-4f);
}
