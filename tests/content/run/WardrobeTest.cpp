// Every role and vehicle the catalogues name has a template under its path that builds the parts
// the run reaches for, looks unlike the others, and (for a role) names a voice clip of its own
// that the bake made.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "RunFixture.h"
#include "content/run/RoleTemplates.h"
#include "content/run/parts/SoundLoader.h"
#include "engine/assets/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/CatalogueFiles.h"
#include "game/data/GameCacheData.h"
#include "game/run/role/Ball.h"
#include "game/run/visuals/RoleHelmet.h"
#include "game/run/visuals/RoleTail.h"
#include "game/run/visuals/TailModel.h"

using namespace run_test;
namespace fs = std::filesystem;

namespace {

// Loads the role and vehicle catalogues into a fresh store, then builds an instance from the
// template each row names and inspects the resulting object tree. The rows drive the two long
// tests: Main is the address given to Resources, and catAudio leads to a sound file in the build
// folder. Looks are compared by the addresses of their meshes, so the uniqueness counts mean
// something only while copies of one template share meshes, which the last test checks. Set-up
// must fill the store before a test walks its lists.
class WardrobeTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        store = &GameObject::Create("GameCacheData").AddComponent<GameCacheData>();
        for (const char* name : {"Roles", "Vehicles"}) {
            std::ifstream in(fs::path(MARIMBOLA_SOURCE_DIR) / "assets" / "catalogues" / (std::string(name) + ".json"));
            // A file that can't be opened gives an empty string here and no error of its own, so
            // the assert on ApplyText is the check that follows it.
            const std::string text((std::istreambuf_iterator<char>(in)), {});
            std::string error;
            // A fatal failure during set-up makes the framework skip the test body, so no test
            // walks a half-filled store.
            ASSERT_TRUE(CatalogueFiles::ApplyText(*store, name, text, &error)) << name << ": " << error;
        }
        content::run::RegisterRoleTemplates();
    }

    // Borrowed: the component belongs to the GameObject created in SetUp.
    GameCacheData* store = nullptr;
};

// The meshes drawn under `root`, which tell one look from another.
std::set<const Mesh*> MeshesUnder(Transform& root) {
    // A set of addresses: a mesh drawn twice counts once, and neither position nor material plays
    // a part in the comparison.
    std::set<const Mesh*> meshes;
    for (MeshRenderer* r : root.gameObject().GetComponentsInChildren<MeshRenderer>(true)) meshes.insert(r->mesh.get());
    return meshes;
}

}  // namespace

TEST_F(WardrobeTest, EveryCatalogueRoleBuildsTheRunsPartsLooksItsOwnAndHasItsOwnVoice) {
    // Without this count an empty catalogue would pass, as the loop would not run and zero looks
    // would equal zero roles.
    ASSERT_EQ(store->Roles.size(), static_cast<size_t>(content::run::kRoleCount));
    std::set<std::set<const Mesh*>> looks;
    for (const RoleAssets& role : store->Roles) {
        SCOPED_TRACE(role.Main);
        const Template look = Resources::LoadTemplate(role.Main);
        ASSERT_TRUE(look);
        GameObject& root = look.Instantiate(nullptr);
        auto* ball = root.GetComponent<Ball>();
        // The fields of ball are read below, so a missing component has to end the test here.
        ASSERT_TRUE(ball);
        for (const char* path :
             {"Model/Node/Ball01/Ball", "Model/Node/Ball01/Effect", "Invincible/Animation", "Hit/Animation"}) {
            EXPECT_TRUE(root.transform().Find(path)) << path;
        }
        ASSERT_TRUE(ball->ballModelObj && ball->ballRoleObj && ball->_roleAnimator && ball->roleTail);
        EXPECT_TRUE(ball->ballRoleObj->transform().IsChildOf(*root.transform().Find("Model/Node/Ball01/Ball")));
        for (const char* state : {"Idle", "Jump", "End", "Hold"}) EXPECT_TRUE(ball->_roleAnimator->HasState(state));
        EXPECT_EQ(ball->acs.size(), 6u);
        EXPECT_FALSE(ball->ass.empty());
        // Only the ball's subtree is collected, so a difference elsewhere in the template can't
        // make two roles count as distinct.
        looks.insert(MeshesUnder(*root.transform().Find("Model/Node/Ball01/Ball")));

        // The shop plays a role's first voice clip: its own, and one the bake made.
        ASSERT_FALSE(role.catAudio.empty());
        EXPECT_EQ(role.catAudio.front(), "cat_voice_" + role.Name);
        EXPECT_TRUE(fs::exists(BuildPath("content/" + content::run::SoundAddress(role.catAudio.front()))));
    }
    // Equal mesh sets collapse into one entry, so a single pair of lookalikes leaves the count one
    // short.
    EXPECT_EQ(looks.size(), store->Roles.size()) << "two roles share one look";
}

TEST_F(WardrobeTest, EveryCatalogueVehicleStandsUpWithFacesAMovingPartAndTheSparkle) {
    ASSERT_EQ(store->Vehicles.size(), static_cast<size_t>(content::run::kVehicleCount));
    std::set<std::set<const Mesh*>> looks;
    for (const RoleAssets& vehicle : store->Vehicles) {
        SCOPED_TRACE(vehicle.Main);
        const Template look = Resources::LoadTemplate(vehicle.Main);
        ASSERT_TRUE(look);
        GameObject& root = look.Instantiate(nullptr);
        auto* figure = root.GetComponent<TailModel>();
        auto* helmet = root.GetComponent<RoleHelmet>();
        ASSERT_TRUE(figure && helmet);
        ASSERT_TRUE(figure->goModel);
        EXPECT_GE(figure->allExpression.size(), 2u) << "a chain of one face";
        for (const auto& face : figure->allExpression) {
            ASSERT_TRUE(face);
            EXPECT_TRUE(face->transform().IsChildOf(figure->goModel->transform()));
        }
        EXPECT_FALSE(figure->goPartnerPerfectEffect.empty());
        EXPECT_TRUE(helmet->helmetAnimator && helmet->roleEffect);
        ASSERT_FALSE(helmet->rotationOne.empty());
        EXPECT_NE(helmet->rotationSpeedOne, 0);
        // Turned as the chain turns its figures in the 3D view, it stands up facing the camera.
        root.transform().SetLocalEulerAngles(Vec3(-90, 180, 0));
        // These are world axes read after the root was turned, so goModel must carry a rotation
        // that cancels the root's.
        EXPECT_NEAR(figure->goModel->transform().up().y, 1, 1e-3f);
        EXPECT_NEAR(figure->goModel->transform().forward().z, 1, 1e-3f);
        // The whole instance counts here, where a role is judged by its ball alone.
        looks.insert(MeshesUnder(root.transform()));
    }
    EXPECT_EQ(looks.size(), store->Vehicles.size()) << "two vehicles share one look";
}

TEST_F(WardrobeTest, CopiesOfARoleShareTheirMeshes) {
    const Template look = Resources::LoadTemplate("Role_7");
    ASSERT_TRUE(look);
    Transform& a = *look.Instantiate(nullptr).transform().Find("Model/Node/Ball01/Ball");
    Transform& b = *look.Instantiate(nullptr).transform().Find("Model/Node/Ball01/Ball");
    // Two separate instances must hold the same mesh addresses; equal geometry in separate copies
    // would fail.
    EXPECT_EQ(MeshesUnder(a), MeshesUnder(b));
}
