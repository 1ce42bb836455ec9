#pragma once
// Scenes built by registered functions, loaded and unloaded additively with progress.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

class Scene final : public Lifetime {
public:
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Runtime;
    std::string name_;
    int buildIndex_ = -1;
    bool loaded_ = false;
    std::vector<GameObject*> roots_;
};

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // Build indices follow registration order, the first scene is 0.
    static void Register(std::string name, Builder build);
    static bool IsRegistered(std::string_view name);

    // Builds the scene at once (the launch scene); Single unloads the others first.
    static Scene& LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Builds it in the next frame; progress is 0 until then.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Additive);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    // The newest loaded copy of that name.
    static Scene* GetSceneByName(std::string_view name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    // Moves a root object to the scene that is never unloaded.
    static void DontDestroyOnLoad(GameObject& object);

    // Where objects without a parent go right now.
    static Scene* SceneForNewObjects();
    static void Reset();

private:
    friend class Runtime;
    static void StepAsync();
    static void UnloadNow(Scene* scene);
};

}  // namespace engine
