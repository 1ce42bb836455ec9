// The run's look, drawn headless at 540x960 from the main scene with a hand-laid stretch of every
// kind of element: the 3D view at the start, a hold, a follow stretch, a portal, the 2D view, the
// finish, and the second look. The pictures stay in the build folder (run-look-*.png) for a person
// to hold against the look they were drawn to; the checks read pixels where the run must read at a
// glance, and time the drawing of a frame on the software rasteriser.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "RunFixture.h"
#include "content/run/MainScene.h"
#include "content/run/RoleTemplates.h"
#include "content/startup/StartupScenes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/text/TextCache.h"
#include "game/run/CameraUtility.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/elements/Elements.h"
#include "game/run/elements/Jump.h"
#include "game/run/railway/Railway.h"
#include "game/run/role/Ball.h"
#include "game/run/visuals/RoleTail.h"
#include "game/run/visuals/ThemeController.h"
#include "game/run/visuals/ThemeData.h"

using namespace run_test;

namespace {

constexpr int kWidth = 540, kHeight = 960;

struct Rgb {
    int r = 0, g = 0, b = 0;
    float Luminance() const { return (0.2126f * r + 0.7152f * g + 0.0722f * b) / 255.0f; }
};

TextImage Rasterise(const TextMeshRequest& request) {
    text::TextStyle style;
    style.size = request.fontSize;
    style.weight = request.weight;
    style.wrap = false;
    style.outlineWidth = request.outlineWidth;
    style.outlineColor = request.outlineColor;
    style.color = request.color;
    const auto drawn = text::TextCache::Get().Render(request.text, style, {0.0f, 0.0f});
    if (!drawn || drawn->pixels.empty()) return {};
    return {Texture::FromPixels(drawn->width, drawn->height, drawn->pixels), drawn->alphaMask};
}

// One element of the stretch: its catalogue index, kind, name and place.
struct Placed {
    int id;
    CubeType kind;
    const char* name;
    float z, x = 0;
};

class RunLook : public RunTest {
protected:
    static void SetUpTestSuite() {
        DisplayOptions options;
        options.headless = true;
        options.width = kWidth;
        options.height = kHeight;
        try {
            display_ = Display::Open(options);
        } catch (const DisplayError& error) {
            ADD_FAILURE() << error.what();
        }
    }
    static void TearDownTestSuite() { display_.reset(); }

    void SetUp() override {
        RunTest::SetUp();
        ASSERT_TRUE(display_);
        Screen::Set(kWidth, kHeight, 96, 60);
        RenderSystem::Get().drawEachFrame = false;
        TextMesh::SetRasterizer(Rasterise);
        content::run::RegisterRoleTemplates();
        // Through the game's own registration, which keeps the launch scene first in the build order.
        content::RegisterStartupScenes();
        SceneManager::LoadScene("Marimbola", LoadSceneMode::Single);
        controller_ = dynamic_cast<GameControllerForRuntime*>(BaseGameController::theCtrl.Get());
        ASSERT_TRUE(controller_);
        // Only the theme set under test is switched on, as a level's set-up leaves it.
        auto* themes = controller_->railway->GetComponent<ThemeData>();
        ASSERT_GT(themes->allThemeTarget.size(), static_cast<size_t>(Set()));
        for (size_t i = 0; i < themes->allThemeTarget.size(); ++i)
            themes->allThemeTarget[i]->SetActive(static_cast<int>(i) == Set());
        presenter_ = themes->allThemeControllers[static_cast<size_t>(Set())].Get();
        // As a level's set-up leaves it: the first look, in the 3D view.
        presenter_->ThemeChange(0, true);
        presenter_->CameraChange_2D_3D();
        LayStretch();
        PlaceRole();
        Step();
    }

    // Times the drawing and the update of a frame in the middle of the stretch.
    void FrameWithinItsTime();

    // The theme set drawn, 0-based.
    virtual int Set() const { return 0; }

    void LayStretch() {
        const Placed stretch[] = {
            {10, CubeType::None, "Start", 0},
            {2, CubeType::Jump, "Jump", 5, -0.7f},
            {2, CubeType::Jump, "Jump", 10, 0.9f},
            {1, CubeType::JumpAccent, "JumpAccent", 15, -0.2f},
            {2, CubeType::Jump, "Jump", 20, 1.3f},
            {2, CubeType::Jump, "Jump", 25, 0},
            {4, CubeType::Hold, "Hold", 30, -0.4f},
            {2, CubeType::Jump, "Jump", 42, 0.6f},
            {3, CubeType::Partner, "Partner", 45, 0.6f},
            {6, CubeType::Pickable, "Pickable", 47, -0.4f},
            {11, CubeType::Follow, "Follow", 52},
            {12, CubeType::FollowMid, "FollowMid", 54, -0.8f},
            {12, CubeType::FollowMid, "FollowMid", 56.5f, 0.2f},
            {12, CubeType::FollowMid, "FollowMid", 59, 1.1f},
            {13, CubeType::FollowEnd, "FollowEnd", 62},
            {10, CubeType::Jump, "JumpMax", 70},
            {7, CubeType::Portal, "Portal", 80},
            {9, CubeType::Floor, "Floor", 84},
            {9, CubeType::Floor, "Floor", 92},
            {6, CubeType::Pickable, "Pickable", 88, 0.5f},
            {8, CubeType::Finish, "Finish", 130},
        };
        auto& level = GameObject::Create("Level");
        for (const Placed& p : stretch) {
            const Template* t = Elements::Instance->GetGameObject(p.id, Set());
            ASSERT_TRUE(t) << p.name;
            GameObject& go = t->Instantiate(&level.transform());
            go.SetName(p.name);
            go.transform().SetPosition(Vec3(p.x, 0, p.z));
            ElementData record;
            record.id = p.id;
            record.name = p.name;
            record.pos = Vec3(p.x, 0, p.z);
            record.cubeType = p.kind;
            record.cameraType = p.z > 80 && p.z < 100 ? 2 : 3;
            record.jumpDistance = 5;
            if (p.kind == CubeType::Hold) {
                record.se = {0, -8};
                record.holdPointList = {p.z + 2.5f, p.z + 5};
            }
            auto* element = go.GetComponent<BaseElement>();
            element->PreInitialize(record);
        }
        for (BaseElement* e : level.GetComponentsInChildren<BaseElement>(true)) e->Initialize();
        for (BaseElement* e : level.GetComponentsInChildren<BaseElement>(true)) e->EndAnimator();
        level_ = &level;
    }

    void PlaceRole() {
        GameObject& role = Resources::LoadTemplate("Role_1").Instantiate(nullptr);
        ball_ = role.GetComponent<Ball>();
        ball_->InitRoleTail(Resources::LoadTemplate("Vehicle_1"));
        ball_->Initialize(&controller_->railway->transform(), Vec3(0.0f));
        ball_->ResetPosY(0);
        // Two partners collected: two followers show.
        ball_->roleTail->ShowTail();
        ball_->roleTail->ShowTail();
    }

    // The railway at z with the role `x` to the side, after a few frames for the chain to settle.
    void RideTo(float z, float x = 0, float y = 0.25f) {
        controller_->railway->transform().SetPosition(Vec3(0, 0, z));
        ball_->SetPositionX(x);
        ball_->SetPositionY(y);
        for (int i = 0; i < 20; ++i) Step();
    }

    void View(int index) {
        controller_->mainCamera->ForceSwitch(index, 0);
        Step();
    }

    void Draw(const std::string& name) {
        RenderSystem::Get().DrawFrame();
        pixels_ = display_->ReadPixels();
        std::string error;
        const std::string set = Set() == 0 ? "" : "set" + std::to_string(Set() + 1) + "-";
        ASSERT_TRUE(display_->SavePng(BuildPath("run-look-" + set + name + ".png"), &error)) << error;
    }

    Rgb At(Vec3 world) const {
        const Vec3 s = Camera::main()->WorldToScreenPoint(world);
        const int x = std::clamp(static_cast<int>(s.x), 0, kWidth - 1);
        const int y = std::clamp(kHeight - 1 - static_cast<int>(s.y), 0, kHeight - 1);
        const size_t at = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
        return {pixels_[at], pixels_[at + 1], pixels_[at + 2]};
    }

    // How much brighter a pad's face is than the ground beside it, as a contrast ratio.
    float PadContrast(float x, float z) const {
        const Rgb face = At(Vec3(x + 0.55f, -0.01f, z - 0.3f));
        const Rgb ground = At(Vec3(x + 1.8f, -0.36f, z - 0.3f));
        return (face.Luminance() + 0.05f) / (ground.Luminance() + 0.05f);
    }

    static std::unique_ptr<Display> display_;
    GameControllerForRuntime* controller_ = nullptr;
    ThemeController* presenter_ = nullptr;
    Ball* ball_ = nullptr;
    GameObject* level_ = nullptr;
    std::vector<std::uint8_t> pixels_;
};

std::unique_ptr<Display> RunLook::display_;

// The same stretch in each of the other theme sets.
class RunLookOfSet : public RunLook, public ::testing::WithParamInterface<int> {
protected:
    int Set() const override { return GetParam(); }
};

}  // namespace

TEST_F(RunLook, NextLandingsReadAgainstTheSceneryAndTheCatIsLit) {
    RideTo(0);
    Draw("3d");
    // The next four pads stand out from the dark ground beside them, the furthest too.
    const struct { float x, z; } next[] = {{-0.7f, 5}, {0.9f, 10}, {-0.2f, 15}, {1.3f, 20}};
    for (const auto& pad : next) EXPECT_GT(PadContrast(pad.x, pad.z), 2.5f) << "pad at z " << pad.z;
    // The cat's cheek catches the light: the face reads in cream, not in shadow.
    const Rgb cheek = At(Vec3(-0.2f, 0.25f + 0.17f, -0.4f));
    EXPECT_GT(cheek.Luminance(), 0.7f) << cheek.r << " " << cheek.g << " " << cheek.b;
}

TEST_F(RunLook, EveryStretchOfTheLevelIsDrawn) {
    RideTo(27, -0.4f);
    Draw("hold");
    RideTo(50, 0.3f);
    Draw("follow");
    RideTo(71);
    Draw("portal");

    View(2);
    presenter_->CameraChange_3D_2D();
    ball_->RoleRotate(false);
    ball_->Is2D(true);
    RideTo(84, 0.3f, 0);
    Draw("2d");
    // From above, the floor under the cat is the light lane, the backdrop beside it dark.
    const Rgb floor = At(Vec3(1.2f, 0, 86)), side = At(Vec3(3.1f, -0.36f, 86));
    EXPECT_GT(floor.Luminance(), side.Luminance() * 1.5f)
        << floor.r << " " << floor.g << " " << floor.b << " / " << side.r << " " << side.g << " " << side.b;

    View(0);
    presenter_->CameraChange_2D_3D();
    ball_->RoleRotate(true);
    View(3);
    RideTo(125);
    Draw("finish");

    View(0);
    presenter_->ThemeChange(1, true);
    for (BaseElement* e : level_->GetComponentsInChildren<BaseElement>(true)) e->ModelShowHide(true, false, false);
    RideTo(2);
    Draw("look1");
    const struct { float x, z; } next[] = {{-0.7f, 5}, {0.9f, 10}, {-0.2f, 15}, {1.3f, 20}};
    for (const auto& pad : next) EXPECT_GT(PadContrast(pad.x, pad.z), 2.5f) << "pad at z " << pad.z;
}

TEST_P(RunLookOfSet, NextLandingsReadAgainstEachLookOfTheSet) {
    for (int look = 0; look < 2; ++look) {
        presenter_->ThemeChange(look, true);
        for (BaseElement* e : level_->GetComponentsInChildren<BaseElement>(true)) e->ModelShowHide(true, false, false);
        RideTo(0);
        Draw("3d-look" + std::to_string(look));
        const struct { float x, z; } next[] = {{-0.7f, 5}, {0.9f, 10}, {-0.2f, 15}, {1.3f, 20}};
        for (const auto& pad : next)
            EXPECT_GT(PadContrast(pad.x, pad.z), 2.5f) << "look " << look << " pad at z " << pad.z;
    }
    View(2);
    presenter_->CameraChange_3D_2D();
    ball_->RoleRotate(false);
    ball_->Is2D(true);
    RideTo(84, 0.3f, 0);
    Draw("2d");
}

TEST_P(RunLookOfSet, AFrameDrawsWellWithinItsTime) { FrameWithinItsTime(); }

INSTANTIATE_TEST_SUITE_P(ThemeSets, RunLookOfSet, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Set" + std::to_string(info.param + 1); });

TEST_F(RunLook, AFrameDrawsWellWithinItsTime) { FrameWithinItsTime(); }

void RunLook::FrameWithinItsTime() {
    RideTo(22, 0.5f);
    RenderSystem::Get().DrawFrame();
    constexpr int kFrames = 30;
    // The best of three batches: the software rasteriser shares the machine with other tests.
    double ms = 1e9;
    for (int batch = 0; batch < 3; ++batch) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kFrames / 3; ++i) RenderSystem::Get().DrawFrame();
        display_->ReadPixels();
        const auto took = std::chrono::steady_clock::now() - start;
        ms = std::min(ms, std::chrono::duration<double, std::milli>(took).count() / (kFrames / 3));
    }
    const auto& stats = RenderSystem::Get().lastFrame();
    // And the frame's update of the same scene: animators, tails, particles, contacts.
    const auto updates = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) Step();
    const double update =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - updates).count() / kFrames;
    std::printf("run frame of theme set %d at %dx%d: %.2f ms to draw (%d draw calls), %.2f ms to update\n", Set() + 1,
                kWidth, kHeight, ms, stats.drawCalls, update);
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
    // A 60 fps frame is 16.7 ms, and the update needs its share of it; the bound leaves room for a
    // busy machine (the frame measured about 8 ms at the time of writing).
    EXPECT_LT(ms, 14.0);
#endif
}
