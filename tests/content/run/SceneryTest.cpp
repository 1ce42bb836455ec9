// The theme sets' scenery: what passes by beside the track stays clear of it and stands still in
// the world, swells follow the music within bounds, and the lake's mirror feeds the material its
// ground draws with, even after the beat has given the ground a material of its own.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "RunFixture.h"
#include "content/run/parts/Conveyor.h"
#include "content/run/parts/MusicSwell.h"
#include "content/startup/StartupScenes.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/railway/Railway.h"
#include "game/run/visuals/ThemeController.h"
#include "game/run/visuals/ThemeData.h"
#include "game/run/visuals/decor/Reflect.h"

using namespace run_test;

namespace {

ThemeData& LoadThemes() {
    content::RegisterStartupScenes();
    SceneManager::LoadScene("Marimbola", LoadSceneMode::Single);
    auto* controller = dynamic_cast<GameControllerForRuntime*>(BaseGameController::theCtrl.Get());
    EXPECT_TRUE(controller);
    return *controller->railway->GetComponent<ThemeData>();
}

}  // namespace

TEST_F(RunTest, ConveyorHoldsItsSceneryStillAndWrapsAWholePeriod) {
    auto& parent = GameObject::Create("Railway");
    auto& tiles = GameObject::Create("Wayside");
    tiles.transform().SetParent(&parent.transform(), false);
    tiles.AddComponent<content::run::Conveyor>().period = 10;
    // Between wraps it stands still in the world; at a wrap it moves on by exactly one period,
    // which a tiled layout hides. Travel backwards wraps the same way.
    const struct { float railway, world; } cases[] = {{0, 0}, {3, 0}, {9.5f, 0}, {12, 10}, {47, 40}, {-3, -10}};
    for (const auto& c : cases) {
        parent.transform().SetPosition(Vec3(0, 0, c.railway));
        Step();
        EXPECT_NEAR(tiles.transform().position().z, c.world, 1e-3f) << "railway at " << c.railway;
    }
}

TEST_F(RunTest, MusicSwellFollowsTheScaleItsMaterialIsGivenWithinItsBounds) {
    auto& object = GameObject::Create("Corals");
    auto& swell = object.AddComponent<content::run::MusicSwell>();
    swell.material = std::make_shared<Material>();
    swell.rest = Vec3(2.0f);
    swell.most = 1.5f;
    // Unset (before the music is first read), quiet, loud, and louder than it may follow.
    const struct { float scale, height; } cases[] = {{0, 2}, {1, 2}, {1.25f, 2.5f}, {4, 3}};
    for (const auto& c : cases) {
        if (c.scale > 0) swell.material->SetFloat("_Scale", c.scale);
        Step();
        EXPECT_NEAR(object.transform().localScale().y, c.height, 1e-4f) << "_Scale " << c.scale;
        // It swells less across than up.
        EXPECT_LE(object.transform().localScale().x, object.transform().localScale().y + 1e-4f);
    }
}

TEST_F(RunTest, SceneryBesideTheTrackStaysClearOfTheNextLandings) {
    ThemeData& themes = LoadThemes();
    for (size_t set = 0; set < themes.allThemeTarget.size(); ++set) {
        int waysides = 0;
        for (auto* conveyor : themes.allThemeTarget[set]->GetComponentsInChildren<content::run::Conveyor>(true)) {
            ++waysides;
            for (auto* renderer : conveyor->gameObject().GetComponentsInChildren<MeshRenderer>(true)) {
                ASSERT_TRUE(renderer->mesh);
                // The track is 5.5 wide; a prop must stand off its edges.
                for (const auto& vertex : renderer->mesh->vertices)
                    ASSERT_GT(std::abs(vertex.position.x), 3.8f) << "theme set " << set + 1;
            }
        }
        // The city has its skyline only; every other set has scenery passing by, in both looks.
        if (set > 0) {
            EXPECT_GE(waysides, 2) << "theme set " << set + 1;
        }
    }
}

TEST_F(RunTest, TheLakesMirrorFeedsTheMaterialItsGroundDraws) {
    ThemeData* data = &LoadThemes();
    for (size_t set = 0; set < data->allThemeTarget.size(); ++set) data->allThemeTarget[set]->SetActive(set == 2);
    ThemeController& lake = *data->allThemeControllers[2];
    lake.ThemeChange(0, true);
    Step();
    // The beat writes to the ground's own material, as it does on every landing.
    lake.PortalAnimator(true);
    Step();
    int mirrors = 0;
    for (auto* mirror : data->allThemeTarget[2]->GetComponentsInChildren<Reflect>(true)) {
        if (!mirror->gameObject().activeInHierarchy()) continue;
        ++mirrors;
        auto* renderer = mirror->GetComponent<MeshRenderer>();
        ASSERT_TRUE(renderer && mirror->m_refMat);
        EXPECT_EQ(mirror->m_refMat.get(), &renderer->material());
        // The mirror's own camera leaves the mirror out.
        EXPECT_EQ(mirror->gameObject().layer(), Layers::NameToLayer("Water"));
    }
    EXPECT_EQ(mirrors, 1);
}
