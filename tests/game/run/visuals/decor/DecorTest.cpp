// The scene decorations: what each does to its object and its materials, frame by frame.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/run/visuals/decor/ActiveThisIfNeed.h"
#include "game/run/visuals/decor/ImageShineMaterialAnimation.h"
#include "game/run/visuals/decor/LookAtCamera.h"
#include "game/run/visuals/decor/Move.h"
#include "game/run/visuals/decor/MusicEffect.h"
#include "game/run/visuals/decor/Reflect.h"
#include "game/run/visuals/decor/TestThree.h"

namespace {

using engine::GameObject;
using engine::Mat4;
using engine::Material;
using engine::Vec3;
using engine::Vec4;

// Sixty frames make one second, which the waits below rely on.
constexpr float kFrame = 1.0f / 60.0f;

class DecorTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Runtime::Get().Reset(); }
    void TearDown() override { engine::Runtime::Get().Reset(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Runtime::Get().Frame(kFrame);
    }
    static engine::Camera& MainCamera(Vec3 at = {0, 3, -10}) {
        auto& object = GameObject::Create("Main Camera");
        // The decorations look for this tag, so a camera without it does not count as the main
        // one.
        object.SetTag("MainCamera");
        object.transform().SetPosition(at);
        return object.AddComponent<engine::Camera>();
    }
};

// Records, in its late update, whether the watched renderer already showed.
class LateProbe : public engine::Component {
public:
    engine::Renderer* render = nullptr;
    bool shownInLateUpdate = false;

protected:
    // Late updates come before the end of the frame, so a change made at the very end is not seen
    // here until the next frame.
    void LateUpdate() override { shownInLateUpdate = render->enabled(); }
};

TEST_F(DecorTest, MoveDriftsAlongTheDirectionOnlyAndStandsStillWithoutOne) {
    struct Case {
        Vec3 dir;
        float speed;
        Vec3 afterOneSecond;
    };
    // The direction is brought to length 1 before the speed applies. {0, 0, 2} at speed 3
    // therefore moves 3 units and not 6, and {3, 0, 4} at speed 5 moves by {3, 0, 4}. The last
    // direction is too short to give a heading and counts as none, even at speed 9.
    for (const Case c : {Case{{0, 0, 0}, 3, {1, 2, 3}}, Case{{0, 0, 2}, 3, {1, 2, 6}}, Case{{3, 0, 4}, 5, {4, 2, 7}},
                         Case{{0, 1e-6f, 0}, 9, {1, 2, 3}}}) {
        auto& move = GameObject::Create("Drift").AddComponent<Move>();
        move.transform().SetPosition({1, 2, 3});
        move.dir = c.dir;
        move.speed = c.speed;
        Frames(60);
        const Vec3 p = move.transform().position();
        // Sixty small steps add up rounding errors, so the place is compared within a thousandth
        // of a unit.
        EXPECT_NEAR(glm::distance(p, c.afterOneSecond), 0, 1e-3f) << p.x << " " << p.y << " " << p.z;
        // The position was set after the component was added, so the place it returns to is the
        // one it had when the frames began, not the origin it was created at.
        move.ResetPos();
        EXPECT_EQ(move.transform().position(), Vec3(1, 2, 3));
    }
}

TEST_F(DecorTest, ActiveThisIfNeedShowsOnlyWhileTheTargetRestsAtItsOriginAndOnlyAtTheEndOfTheFrame) {
    auto& parent = GameObject::Create("Parent");
    // With the parent away from the world origin, a target at local zero is at world {5, 5, 5};
    // the match shows that the local position is the one tested.
    parent.transform().SetPosition({5, 5, 5});
    auto& target = GameObject::Create("Target", &parent.transform());
    auto& renderer = GameObject::Create("Shown").AddComponent<engine::MeshRenderer>();
    auto& watch = renderer.gameObject().AddComponent<ActiveThisIfNeed>();
    watch.target = target;
    watch.render = &renderer;
    auto& probe = renderer.gameObject().AddComponent<LateProbe>();
    probe.render = &renderer;

    // A thousandth of a unit off its origin is already enough to hide the renderer.
    target.transform().SetLocalPosition({0, 0, 0.001f});
    Frames(1);
    EXPECT_FALSE(renderer.enabled());
    target.transform().SetLocalPosition({0, 0, 0});
    Frames(1);
    // In the frame that shows the renderer, the probe still finds it hidden, so the switch comes
    // after the late updates.
    EXPECT_FALSE(probe.shownInLateUpdate);
    EXPECT_TRUE(renderer.enabled());
    Frames(2);
    EXPECT_TRUE(renderer.enabled());
    // A target that no longer exists changes nothing.
    engine::DestroyImmediate(&target);
    Frames(1);
    EXPECT_TRUE(renderer.enabled());
}

TEST_F(DecorTest, LookAtCameraFacesTheMainCamera) {
    MainCamera({0, 0, -10});
    auto& board = GameObject::Create("Board");
    board.transform().SetPosition({10, 0, -10});
    auto& look = board.AddComponent<LookAtCamera>();
    engine::Camera& other = GameObject::Create("Other").AddComponent<engine::Camera>();
    // The camera passed in is untagged and stands at the world origin. Facing it would give a
    // forward z of about 0.71; facing the main camera from {10, 0, -10} gives {-1, 0, 0}.
    look.OnWillRenderObject(other);
    const Vec3 f = board.transform().forward();
    EXPECT_NEAR(f.x, -1, 1e-5f);
    EXPECT_NEAR(f.z, 0, 1e-5f);
    EXPECT_NEAR(board.transform().up().y, 1, 1e-5f);
}

// A 1-second tone at the centre of band 7, and a source that plays it.
std::shared_ptr<engine::AudioClip> Tone(float amplitude) {
    // The 24000 Hz below half the sample rate are split into 64 bands of 375 Hz, so band 7 lies at
    // 2625 Hz.
    const double hz = 7 * (48000 / 2.0) / 64;
    std::vector<float> pcm(48000 * 2);
    for (size_t i = 0; i < 48000; ++i) {
        const float v = amplitude * static_cast<float>(std::sin(2 * M_PI * hz * static_cast<double>(i) / 48000));
        // Samples are interleaved, left then right, and both channels carry the same tone.
        pcm[i * 2] = pcm[i * 2 + 1] = v;
    }
    return engine::AudioClip::FromSamples("tone", 48000, 2, std::move(pcm));
}

TEST_F(DecorTest, MusicEffectDrivesItsMaterialsWithTheMeanOfItsBands) {
    auto& source = GameObject::Create("Music").AddComponent<engine::AudioSource>();
    source.SetClip(Tone(0.8f));
    source.Play();
    auto& effect = GameObject::Create("Skyline").AddComponent<MusicEffect>();
    effect.m_anudio = &source;
    effect.m_isScale = true;
    auto glow = std::make_shared<Material>();
    effect.m_materialList = {glow};
    // Twelve frames are 0.2 s, enough to have sound to measure and still well inside the 1 s tone.
    Frames(12);
    // A sine of amplitude A at a band's centre reads A / 2 there, and the window spreads some into
    // its neighbours; bands 5 .. 9 are averaged.
    const float level = effect.Level();
    // Band 7 alone reads 0.8 / 2 = 0.4, which over five bands gives a mean of 0.08. What spreads
    // into the neighbours lifts it above that, but not to 0.16. The emission and blend therefore
    // lie between 1.6 and 3.2.
    EXPECT_GT(level, 0.4f / 5);
    EXPECT_LT(level, 0.8f / 5);
    EXPECT_NEAR(glow->GetFloat("_Emission"), level * 20, 1e-4f);
    EXPECT_NEAR(glow->GetFloat("_Blend"), level * 20, 1e-4f);
    EXPECT_NEAR(glow->GetFloat("_Scale"), level + 1, 1e-4f);

    struct Case {
        int offset, rate;
        bool scale;
        float scaleValue;
    };
    // The offset is the first band and the rate is the end, not included. An offset equal to the
    // rate or above it leaves no bands, and the level must then be 0 and not a division by zero.
    // The third range, 0 to 200, runs far past the 64 bands.
    for (const Case c : {Case{10, 10, true, 1.0f}, Case{12, 5, true, 1.0f}, Case{0, 200, false, -1.0f}}) {
        effect.m_sampleOffset = c.offset;
        effect.m_sampleRate = c.rate;
        effect.m_isScale = c.scale;
        // The effect does not produce -1 itself, so finding it afterwards proves that the scale
        // was left alone when m_isScale is off.
        glow->SetFloat("_Scale", -1.0f);
        Frames(1);
        if (c.offset >= c.rate) {
            EXPECT_FLOAT_EQ(glow->GetFloat("_Emission"), 0);
            EXPECT_FLOAT_EQ(glow->GetFloat("_Blend"), 0);
        } else {
            EXPECT_GT(glow->GetFloat("_Emission"), 0);  // bands past the 64th read as silence
        }
        EXPECT_FLOAT_EQ(glow->GetFloat("_Scale"), c.scaleValue);
    }

    // Without a source it is silence.
    effect.m_sampleOffset = 5;
    // The range holds bands again, so the zero below comes from the missing source and not from an
    // empty range.
    effect.m_sampleRate = 10;
    effect.m_anudio = nullptr;
    Frames(1);
    EXPECT_FLOAT_EQ(glow->GetFloat("_Emission"), 0);
}

TEST_F(DecorTest, ShineCopiesTheMaterialOfItsGraphicOrRendererAndWarnsWhenThereIsNone) {
    struct Case {
        const char* kind;
        bool withMaterial;
        const char* warning;
    };
    for (const Case c : {Case{"image", false, "ImageShineMaterialAnimation graphic.materialForRendering == null."},
                         Case{"renderer", false, "ImageShineMaterialAnimation renderer.sharedMaterial == null."},
                         Case{"bare", false, "Missing materials for ImageShineMaterialAnimation."}}) {
        SCOPED_TRACE(c.kind);
        // Removes the object of the previous case, which would otherwise run in the same frames
        // and could write its warning into this log.
        engine::Runtime::Get().Reset();
        GameObject* object = nullptr;
        if (std::string(c.kind) == "image") {
            auto& rect = engine::ui::RectTransform::Create("Button");
            rect.gameObject().AddComponent<engine::ui::Image>();
            object = &rect.gameObject();
        } else {
            object = &GameObject::Create("Object");
            if (std::string(c.kind) == "renderer") object->AddComponent<engine::MeshRenderer>();
        }
        auto& shine = object->AddComponent<ImageShineMaterialAnimation>();
        testing::internal::CaptureStderr();
        // Two frames are run so that a warning repeated in each frame would appear twice.
        Frames(2);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(c.warning), std::string::npos) << log;
        const auto missing = "Missing materials for ImageShineMaterialAnimation.";
        // The first and the last match are at the same place, so the text appears no more than
        // once; the next check makes sure it appears at all. The graphic and renderer cases log
        // this line as well as their own.
        EXPECT_EQ(log.find(missing), log.rfind(missing)) << "warned once";
        EXPECT_NE(log.find(missing), std::string::npos);
        EXPECT_EQ(shine.m_Material, nullptr);
    }

    engine::Runtime::Get().Reset();
    auto shared = std::make_shared<Material>();
    auto& rect = engine::ui::RectTransform::Create("Button");
    auto& image = rect.gameObject().AddComponent<engine::ui::Image>();
    image.material = shared;
    auto& onImage = rect.gameObject().AddComponent<ImageShineMaterialAnimation>();
    auto& mesh = GameObject::Create("Mesh").AddComponent<engine::MeshRenderer>();
    mesh.SetSharedMaterial(shared);
    auto& onMesh = mesh.gameObject().AddComponent<ImageShineMaterialAnimation>();
    auto preset = std::make_shared<Material>();
    auto& bare = GameObject::Create("Bare").AddComponent<ImageShineMaterialAnimation>();
    // This object has no graphic or renderer to take a material from, so the one set by hand is
    // its only source.
    bare.m_Material = preset;
    // A different property is set on each of the three, and the angle is left at its default of
    // 30, so set values and defaults are both seen to arrive.
    onImage.Percent = 0.25f;
    onMesh.ShineColor = engine::Color(1, 0, 0, 1);
    bare.Width = 12;
    Frames(1);
    // Each gets a copy of its own: the shared material never shines.
    EXPECT_NE(image.material, shared);
    EXPECT_EQ(image.material, onImage.m_Material);
    EXPECT_NE(mesh.sharedMaterial(), shared);
    EXPECT_EQ(mesh.sharedMaterial(), onMesh.m_Material);
    EXPECT_FALSE(shared->HasProperty("_Percent"));
    EXPECT_FLOAT_EQ(image.material->GetFloat("_Percent"), 0.25f);
    EXPECT_FLOAT_EQ(image.material->GetFloat("_Angle"), 30);
    EXPECT_EQ(mesh.sharedMaterial()->GetColor("_ShineColor"), engine::Color(1, 0, 0, 1));
    // The material set by hand is used as it is and not copied, so the shine is written straight
    // into it.
    EXPECT_EQ(bare.m_Material, preset);
    EXPECT_FLOAT_EQ(preset->GetFloat("_Width"), 12);
    EXPECT_EQ(onImage.m_PercentPropertyID, Material::PropertyToId("_Percent"));
}

TEST_F(DecorTest, TestThreeRunsTenSlotsAndIgnoresAPressWhileAllRun) {
    auto bench = std::make_shared<Material>();
    auto& three = GameObject::Create("Bench").AddComponent<TestThree>();
    three.goRenderer = bench;
    // The slots and their material properties are made in the first frame, not when the component
    // is added.
    Frames(1);
    ASSERT_EQ(three.allTestData.size(), 10u);
    for (int i = 1; i <= 10; ++i) {
        // Ids count from 1 while the list counts from 0, so slot 0 has id 1 and drives C1.
        EXPECT_EQ(three.allTestData[static_cast<size_t>(i - 1)].id, i);
        EXPECT_TRUE(bench->HasProperty(fmt::format("C{}", i)));
    }
    EXPECT_FALSE(bench->HasProperty("C11"));
    EXPECT_EQ(bench->GetInt("Eat"), 0);

    // A press is down for one frame and up for the next, so each call takes two frames and ends
    // with the key released, ready to count as new again.
    auto press = [] {
        engine::Input::Push(engine::KeyEvent{engine::Key::Space, true});
        Frames(1);
        engine::Input::Push(engine::KeyEvent{engine::Key::Space, false});
        Frames(1);
    };
    // The eleventh press finds all ten slots running and must neither restart one nor add another.
    for (int i = 0; i < 11; ++i) press();
    int inUse = 0;
    for (const TestData& d : three.allTestData) inUse += d.isUse ? 1 : 0;
    EXPECT_EQ(inUse, 10);
    EXPECT_EQ(bench->GetInt("Eat"), 1);
    // Slot 1 started 18 frames before slot 10 and its value has climbed further, so the values
    // rise with time.
    EXPECT_GT(bench->GetFloat("C1"), bench->GetFloat("C10"));
    EXPECT_GT(bench->GetFloat("C10"), 0);
    // That makes about 61 frames since slot 1 started. An ended slot is free again and its value
    // is back at 0.
    Frames(40);  // the first timers end
    EXPECT_FALSE(three.allTestData[0].isUse);
    EXPECT_FLOAT_EQ(bench->GetFloat("C1"), 0);
    // Slot 10 has now run for about 73 frames, so all the timers are over and Eat, which was 1
    // while slots were running, returns to 0.
    Frames(30);
    for (const TestData& d : three.allTestData) EXPECT_FALSE(d.isUse);
    EXPECT_EQ(bench->GetInt("Eat"), 0);
}

TEST_F(DecorTest, CalculateReflectionMatrixMirrorsPointsThroughThePlane) {
    struct Case {
        Vec4 plane;
        Vec3 point, mirrored;
    };
    const float s = std::sqrt(0.5f);
    // A plane is its normal and an offset d, with points p on it where n · p + d = 0. {0, 1, 0,
    // -2} is thus y = 2 and takes y 5 to 2 * 2 - 5 = -1; {1, 0, 0, 1} is x = -1 and takes x 2 to
    // -4. The slanted plane turns {1, 0, 0} into {0, -1, 0}.
    for (const Case c : {Case{{0, 1, 0, 0}, {3, 5, 1}, {3, -5, 1}}, Case{{0, 1, 0, -2}, {3, 5, 1}, {3, -1, 1}},
                         Case{{1, 0, 0, 1}, {2, 7, 7}, {-4, 7, 7}}, Case{{s, s, 0, 0}, {1, 0, 0}, {0, -1, 0}}}) {
        // The matrix starts as all zeros and not as the identity, so the function has to write the
        // diagonal and the 1 in the corner itself.
        Mat4 r(0.0f);
        Reflect::CalculateReflectionMatrix(r, c.plane);
        const Vec3 m = Vec3(r * Vec4(c.point, 1));
        EXPECT_NEAR(glm::distance(m, c.mirrored), 0, 1e-5f) << m.x << " " << m.y << " " << m.z;
        // Columns come first in the index, so these two entries belong to the bottom row, which
        // must keep w at 1 for points.
        EXPECT_EQ(r[0][3], 0);
        EXPECT_EQ(r[3][3], 1);
    }
}

TEST_F(DecorTest, ReflectMakesAHalfSizeTargetAndAMirroredCameraThatSkipsWater) {
    // Both sizes are odd, so the halves show the rounding down: 1081 gives 540 and 721 gives 360.
    engine::Screen::Set(1081, 721, 160, 60);
    engine::Camera& main = MainCamera({0, 3, -10});
    main.transform().SetEulerAngles({20, 0, 0});
    auto& floor = GameObject::Create("Floor");
    floor.transform().SetPosition({0, 1, 0});
    auto& renderer = floor.AddComponent<engine::MeshRenderer>();
    auto floorMaterial = std::make_shared<Material>();
    renderer.SetSharedMaterial(floorMaterial);
    auto& mirror = floor.AddComponent<Reflect>();
    Frames(1);

    ASSERT_TRUE(mirror.m_reflTex);
    EXPECT_EQ(mirror.m_reflTex->width(), 540);
    EXPECT_EQ(mirror.m_reflTex->height(), 360);
    EXPECT_TRUE(mirror.m_reflTex->depthBuffer);
    ASSERT_TRUE(mirror.m_refCamera);
    engine::Camera& refl = *mirror.m_refCamera;
    EXPECT_EQ(refl.gameObject().name(), "reflCamera");
    // The camera is disabled so that it does not draw as part of the normal frame; RenderRefection
    // uses it when called.
    EXPECT_FALSE(refl.enabled());
    EXPECT_EQ(refl.targetTexture, mirror.m_reflTex);
    EXPECT_EQ(refl.backgroundColor, engine::Color(0, 0, 0, 0));
    // All layers are drawn but Water.
    EXPECT_EQ(refl.cullingMask, ~(1u << engine::Layers::NameToLayer("Water")));
    EXPECT_EQ(mirror.m_refMat, floorMaterial);

    mirror.RenderRefection(main);
    // Seen through the floor at y = 1, the world is flipped about it: a point at y 4 shows at y -2.
    const Vec4 seen = refl.worldToCameraMatrix() * Vec4(0, 4, 5, 1);
    // The mirrored height is 2 * 1 - 4 = -2. The reflection camera must see the real point exactly
    // where the main camera would see its mirror image.
    const Vec4 direct = main.worldToCameraMatrix() * Vec4(0, -2, 5, 1);
    EXPECT_NEAR(glm::distance(seen, direct), 0, 1e-4f);
    // Mirroring turns the winding of triangles around, so culling is inverted for the reflection.
    // The flag is shared by all cameras and must be off again afterwards, or normal drawing would
    // show back faces.
    EXPECT_FALSE(engine::Camera::invertCulling);
    // The camera object itself stands where the main one does; the mirroring is in its view matrix
    // and not in its transform.
    EXPECT_EQ(refl.transform().position(), main.transform().position());
    EXPECT_EQ(mirror.m_reflTex->wrap, engine::Texture::Wrap::Repeat);
    EXPECT_EQ(floorMaterial->GetTexture("_ReflectTex"), mirror.m_reflTex);
    // Nothing beneath the floor is drawn: the plane, in the reflection camera's view, keeps the floor on it.
    const Vec4 plane = mirror.CameraSpacePlane(refl, {0, 1, 0}, {0, 1, 0}, 1);
    const Vec4 onFloor = refl.worldToCameraMatrix() * Vec4(3, 1, 2, 1);
    // A point on the plane gives 0 and a point above it a positive value, so the side that is kept
    // is the one above the floor.
    EXPECT_NEAR(glm::dot(plane, onFloor), 0, 1e-4f);
    const Vec4 above = refl.worldToCameraMatrix() * Vec4(3, 2, 2, 1);
    EXPECT_GT(glm::dot(plane, above), 0);

    // The camera it made goes with the mirror.
    const engine::Ref<engine::Camera> made = mirror.m_refCamera;
    // The test holds its own reference, since the mirror and its field are gone after the floor is
    // destroyed.
    ASSERT_TRUE(made);
    engine::Destroy(&floor);
    // Destroy takes effect in the course of a frame, so one has to run before the reference reads
    // as empty. The reflection camera is an object of its own, so it goes only because the mirror
    // removes it.
    Frames(1);
    EXPECT_FALSE(made);
}

}  // namespace
