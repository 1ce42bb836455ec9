/*
 * Checks how ThemeChangeMaterial puts the material of a given look on the objects in its records.
 * Each test builds objects with particle or mesh renderers, pairs them with a set of materials,
 * calls ChangeMaterial and compares the material pointers on the renderers. The second test
 * follows the path from a hold's own component through its Tile to the components of its points.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/run/elements/Tile.h"
#include "game/run/visuals/ThemeChangeMaterial.h"

namespace {

using engine::GameObject;
using Materials = std::vector<std::shared_ptr<engine::Material>>;

class ThemeChangeMaterialTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Runtime::Get().Reset(); }
    void TearDown() override { engine::Runtime::Get().Reset(); }

    // Each material is a separate object, so comparing pointers tells index 0 from index 1 and one
    // record's set from another's.
    static Materials Set() { return {std::make_shared<engine::Material>(), std::make_shared<engine::Material>()}; }
};

// A particle effect's renderer is taken before a mesh's; a record whose object has neither is skipped,
// and in a list record the first object decides which kind of renderer every object gets it on.
TEST_F(ThemeChangeMaterialTest, SwapsTheMaterialOnTheRendererOfTheFirstKindFound) {
    auto& swap = GameObject::Create("Swap").AddComponent<ThemeChangeMaterial>();
    GameObject& both = GameObject::Create("Both");
    auto& particles = both.AddComponent<engine::ParticleSystem>();
    auto& mesh = both.AddComponent<engine::MeshRenderer>();
    GameObject& bare = GameObject::Create("Bare");
    const Materials one = Set(), bareSet = Set();
    // The bare object has neither renderer, so this pass also shows that such a record does not
    // stop the list record from being handled.
    swap.goRoot = {{both, one}, {bare, bareSet}};

    GameObject& meshFirst = GameObject::Create("MeshFirst");
    auto& firstMesh = meshFirst.AddComponent<engine::MeshRenderer>();
    GameObject& mixed = GameObject::Create("Mixed");
    auto& mixedParticles = mixed.AddComponent<engine::ParticleSystem>();
    auto& mixedMesh = mixed.AddComponent<engine::MeshRenderer>();
    const Materials list = Set();
    // The mesh-only object comes first, so the mixed object is changed on its mesh too, although
    // it has particles.
    swap.goRootList = {{{meshFirst, mixed}, list}};

    const auto meshBefore = mesh.sharedMaterial();
    const auto particlesBefore = mixedParticles.sharedMaterial();
    swap.ChangeMaterial(1, false);
    EXPECT_EQ(particles.sharedMaterial(), one[1]);
    EXPECT_EQ(mesh.sharedMaterial(), meshBefore);
    EXPECT_EQ(firstMesh.sharedMaterial(), list[1]);
    EXPECT_EQ(mixedMesh.sharedMaterial(), list[1]);
    EXPECT_EQ(mixedParticles.sharedMaterial(), particlesBefore);
}

// On a hold tile, the slider form also swaps the materials of the hold's points.
TEST_F(ThemeChangeMaterialTest, TheSliderFormAlsoSwapsTheHoldPoints) {
    GameObject& hold = GameObject::Create("Hold");
    hold.AddComponent<Tile>();
    auto& swap = hold.AddComponent<ThemeChangeMaterial>();
    GameObject& point = GameObject::Create("Point");
    auto& pointMesh = point.AddComponent<engine::MeshRenderer>();
    auto& pointSwap = point.AddComponent<ThemeChangeMaterial>();
    const Materials set = Set();
    pointSwap.goRoot = {{point, set}};
    // The hold reaches the point through this list on its Tile; the point is not in the hold's own
    // records.
    hold.GetComponent<Tile>()->holdPointMaterials.emplace_back(pointSwap);

    swap.ChangeMaterial(1, false);
    // Without the slider flag the point keeps its old material, so the match after the second call
    // comes from that flag alone.
    EXPECT_NE(pointMesh.sharedMaterial(), set[1]);
    swap.ChangeMaterial(1, true);
    EXPECT_EQ(pointMesh.sharedMaterial(), set[1]);
}

}  // namespace
