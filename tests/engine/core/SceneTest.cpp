/*
 * Checks how scenes are loaded, unloaded and made active, and which scene a new object joins. The
 * fixture registers builder functions under the names Launch and Main, and loading a scene runs
 * its builder. LoadScene has its result ready on return, while the asynchronous calls return an
 * operation that completes during a later Runtime::Frame, so those tests run a frame before they
 * look at the outcome.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Get().Reset();
        // The tests rely on the order of registration for build indexes: Launch gets 0 and Main
        // gets 1.
        SceneManager::Register("Launch", [](Scene&) { GameObject::Create("Boot"); });
        SceneManager::Register("Main", [](Scene&) {
            auto& root = GameObject::Create("Level");
            GameObject::Create("Tile", &root.transform()).SetTag("Ground");
        });
    }
    void TearDown() override { Runtime::Get().Reset(); }
};

}  // namespace

TEST_F(Scenes, AdditiveLoadReportsProgressThenKeepsBothScenes) {
    Scene& launch = SceneManager::LoadScene("Launch");
    EXPECT_EQ(launch.buildIndex(), 0);
    // Nothing is built yet: until a frame runs, progress stays at 0 and Level cannot be found.
    auto op = SceneManager::LoadSceneAsync("Main");
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(op->progress(), 0.0f);
    EXPECT_EQ(GameObject::Find("Level"), nullptr);

    Runtime::Get().Frame(0.016);
    ASSERT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_EQ(op->progress(), 1.0f);
    // No load mode was given, and Launch is still there, so the default for an asynchronous load
    // is to add.
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    Scene* main = SceneManager::GetSceneByName("Main");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->buildIndex(), 1);
    EXPECT_EQ(GameObject::Find("Level")->scene(), main);
    EXPECT_EQ(GameObject::FindWithTag("Ground")->name(), "Tile");
    // The first scene loaded stays the active one until it is changed.
    EXPECT_EQ(SceneManager::GetActiveScene(), &launch);
}

TEST_F(Scenes, NewCopyLoadsBeforeTheOldIsUnloaded) {
    SceneManager::LoadScene("Launch");
    auto first = SceneManager::LoadSceneAsync("Main");
    Runtime::Get().Frame(0.016);
    // Fetched before the second copy exists, because both copies share the name and a later lookup
    // returns the new one.
    Scene* old = SceneManager::GetSceneByName("Main");
    SceneManager::SetActiveScene(old);
    Ref<GameObject> oldLevel(GameObject::Find("Level"));

    auto second = SceneManager::LoadSceneAsync("Main");
    Runtime::Get().Frame(0.016);
    Scene* fresh = SceneManager::GetSceneByName("Main");
    EXPECT_NE(fresh, old);
    // Launch and two copies of Main.
    EXPECT_EQ(SceneManager::sceneCount(), 3);

    auto unload = SceneManager::UnloadSceneAsync(old);
    Runtime::Get().Frame(0.016);
    EXPECT_TRUE(unload->isDone());
    // The handle follows the old Level object, so it goes false on unload even though another
    // object named Level is still loaded.
    EXPECT_FALSE(oldLevel);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(GameObject::Find("Level")->scene(), fresh);
    EXPECT_TRUE(GameObject::Find("Boot"));
}

TEST_F(Scenes, UnknownSceneFailsWithAReason) {
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    // An unknown name does not throw at the call; the failure appears on the operation after a
    // frame, with the name in its error text.
    Runtime::Get().Frame(0.016);
    EXPECT_TRUE(op->failed());
    EXPECT_NE(op->error().find("Nowhere"), std::string::npos);
}

TEST_F(Scenes, CompletionCallbackNeedsALiveOwner) {
    struct Owner : Component {};
    SceneManager::LoadScene("Launch");
    auto& keeper = GameObject::Create("Keeper").AddComponent<Owner>();
    auto& leaver = GameObject::Create("Leaver").AddComponent<Owner>();
    int kept = 0, left = 0;
    auto op = SceneManager::LoadSceneAsync("Main");
    op->OnCompleted(keeper, [&] { ++kept; });
    op->OnCompleted(leaver, [&] { ++left; });
    // Removes one owner while the load is still pending. Its callback is dropped without a call,
    // while the living owner's runs exactly once.
    DestroyImmediate(&leaver.gameObject());
    Runtime::Get().Frame(0.016);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(left, 0);
}

TEST_F(Scenes, DontDestroyOnLoadSurvivesASingleLoad) {
    SceneManager::LoadScene("Launch");
    auto& keep = GameObject::Create("Keep");
    SceneManager::DontDestroyOnLoad(keep);
    // A single load replaces what is loaded, so Boot goes at once with Launch. Keep was also made
    // while Launch was active and would have gone with it if it had not been moved out first.
    SceneManager::LoadScene("Main", LoadSceneMode::Single);
    EXPECT_EQ(GameObject::Find("Boot"), nullptr);
    EXPECT_NE(GameObject::Find("Keep"), nullptr);
}

namespace {
// Makes a root of its own when it wakes, and another when it is destroyed.
struct Spawner : Component {
    void Awake() override { GameObject::Create("MadeInAwake"); }
    void OnDestroy() override { GameObject::Create("MadeInOnDestroy"); }
};
}  // namespace

TEST_F(Scenes, ObjectsMadeByCallbacksJoinTheRightScene) {
    SceneManager::Register("Spawning", [](Scene&) { GameObject::Create("S").AddComponent<Spawner>(); });
    Scene& launch = SceneManager::LoadScene("Launch");
    auto op = SceneManager::LoadSceneAsync("Spawning");
    // Launch is the active scene while this frame builds Spawning, yet what Awake creates joins
    // the scene under construction.
    Runtime::Get().Frame(0.016);
    Scene* spawning = SceneManager::GetSceneByName("Spawning");
    EXPECT_EQ(GameObject::Find("MadeInAwake")->scene(), spawning);

    // Unloading the active scene: what its OnDestroy makes goes to a scene that stays.
    SceneManager::SetActiveScene(spawning);
    auto unload = SceneManager::UnloadSceneAsync(spawning);
    Runtime::Get().Frame(0.016);
    ASSERT_TRUE(unload->isDone());
    GameObject* late = GameObject::Find("MadeInOnDestroy");
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->scene(), &launch);
    // The active role passes back to Launch without a call to SetActiveScene.
    EXPECT_EQ(SceneManager::GetActiveScene(), &launch);
}

TEST_F(Scenes, ADetachedChildStaysInItsRootsScene) {
    SceneManager::LoadScene("Launch");
    auto& keeper = GameObject::Create("Keeper");
    SceneManager::DontDestroyOnLoad(keeper);
    auto& child = GameObject::Create("Pooled", &keeper.transform());
    // The child becomes a root but is not moved to the active scene. Had it joined Launch here,
    // the single load below would have destroyed it.
    child.transform().SetParent(nullptr);
    SceneManager::LoadScene("Main", LoadSceneMode::Single);
    EXPECT_NE(GameObject::Find("Pooled"), nullptr);
}
