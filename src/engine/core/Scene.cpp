/*
 * Turns registered builder functions into loaded scenes and tears them down again, over one
 * file-level state. LoadScene works at once: it builds inside a wake scope and, for Single, then
 * unloads the scenes that were there before. The async calls only queue a request; a later
 * StepAsync serves it through LoadScene or UnloadNow and then finishes the operation, which runs
 * its completion callbacks.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

namespace engine {

// Once the operation is done the callback runs inside this call; before that it waits, and Finish
// skips it if its owner has gone by then.
void AsyncOperation::OnCompleted(const Lifetime& owner, std::function<void()> callback) {
    if (done_) {
        Runtime::Get().Guard("completion callback", callback);
        return;
    }
    callbacks_.push_back({Ref<const Lifetime>(&owner), std::move(callback)});
}

void AsyncOperation::Finish(std::string error) {
    if (done_) return;
    done_ = true;
    error_ = std::move(error);
    if (error_.empty()) progress_ = 1;
    // Moved out of the member first, so nothing a callback does to the operation can disturb the
    // loop.
    std::vector<Callback> callbacks;
    callbacks.swap(callbacks_);
    for (auto& c : callbacks) {
        if (c.owner) Runtime::Get().Guard("completion callback", c.run);
    }
}

namespace {

struct Registered {
    std::string name;
    SceneManager::Builder build;
};

// The name is a copy, since the caller's view may be gone when the request is served; the scene is
// a Ref because it may be unloaded in between.
struct Pending {
    std::shared_ptr<AsyncOperation> op;
    bool load = true;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Additive;
    Ref<Scene> scene;
    long long frame = 0;
};

// The loaded list runs from oldest to newest. The persistent scene is kept out of it, so Single,
// sceneCount and the name lookup pass it by.
struct State {
    std::vector<Registered> registry;
    std::vector<std::unique_ptr<Scene>> loaded;
    std::unique_ptr<Scene> persistent;
    Scene* active = nullptr;
    Scene* building = nullptr;
    std::vector<Pending> pending;
} state;

const Registered* Lookup(std::string_view name) {
    for (const auto& r : state.registry) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

}  // namespace

void SceneManager::UnloadNow(Scene* scene) {
    // New objects made by the dying scene's callbacks must not join it: move the active scene first.
    scene->loaded_ = false;
    auto& list = state.loaded;
    if (state.active == scene) {
        state.active = nullptr;
        for (auto& s : list) {
            if (s.get() != scene) {
                state.active = s.get();
                break;
            }
        }
    }
    // Callbacks may add roots to it (a parent cleared in OnDestroy, say); destroy until none are left.
    for (std::vector<GameObject*> roots = scene->GetRootGameObjects(); !roots.empty();
         roots = scene->GetRootGameObjects()) {
        for (GameObject* root : roots) DestroyImmediate(root);
    }
    // Looked up only now, because callbacks run by the destruction may have loaded or unloaded
    // scenes and moved the list. The erase frees the scene.
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& s) { return s.get() == scene; });
    if (it != list.end()) list.erase(it);
}

// Returns a copy, so the caller may destroy roots while walking it. Leaving out those already
// being destroyed lets the loop in UnloadNow come to an end.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (GameObject* go : roots_) {
        if (go->IsAlive() && !go->IsDestroying()) roots.push_back(go);
    }
    return roots;
}

// A name registered twice keeps its place and takes the new builder, so build indices stay put:
// with menu 0 and game 1, registering menu again leaves both numbers alone.
void SceneManager::Register(std::string name, Builder build) {
    for (auto& r : state.registry) {
        if (r.name == name) {
            r.build = std::move(build);
            return;
        }
    }
    state.registry.push_back({std::move(name), std::move(build)});
}

bool SceneManager::IsRegistered(std::string_view name) { return Lookup(name) != nullptr; }

Scene& SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const Registered* reg = Lookup(name);
    if (!reg) throw std::runtime_error("no scene named " + std::string(name));
    // Taken before the new scene is added, so that Single spares it along with anything its
    // builder loads.
    std::vector<Scene*> previous;
    for (auto& s : state.loaded) previous.push_back(s.get());

    auto scene = std::make_unique<Scene>();
    scene->name_ = reg->name;
    scene->buildIndex_ = static_cast<int>(reg - state.registry.data());
    Scene* raw = scene.get();
    state.loaded.push_back(std::move(scene));
    {
        // Declared before the wake scope, so that Awake and OnEnable still build into this scene.
        struct Building {
            Scene* outer;
            explicit Building(Scene* scene) : outer(state.building) { state.building = scene; }
            ~Building() { state.building = outer; }
        } building(raw);
        InstantiateScope wake;
        Runtime::Get().Guard("scene build", [&] { reg->build(*raw); });
    }
    raw->loaded_ = true;
    // The old scenes go after the build, so they still exist while the new one's Awake runs. With
    // A active, B loaded and C new, unloading A makes B active, and unloading B makes C active.
    if (mode == LoadSceneMode::Single) {
        for (Scene* s : previous) UnloadNow(s);
        state.active = raw;
    } else if (!state.active) {
        state.active = raw;
    }
    log::Debug("scene {} loaded", raw->name_);
    return *raw;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    state.pending.push_back({op, true, std::string(name), mode, {}, Time::frameCount()});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    auto op = std::make_shared<AsyncOperation>();
    state.pending.push_back({op, false, {}, LoadSceneMode::Additive, Ref<Scene>(scene), Time::frameCount()});
    return op;
}

void SceneManager::StepAsync() {
    // Requests of this frame are served in the next one.
    std::vector<Pending> due;
    auto& pending = state.pending;
    const long long frame = Time::frameCount();
    // Due requests are taken out before any runs, as a builder or a completion callback may queue
    // new ones. A request made in frame 10 is passed over in frame 10 and served in frame 11.
    for (auto it = pending.begin(); it != pending.end();) {
        if (it->frame < frame) {
            due.push_back(std::move(*it));
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& p : due) {
        if (p.load) {
            // Checked here because LoadScene throws for an unknown name, which would drop the
            // other due requests.
            if (!Lookup(p.name)) {
                p.op->Finish("no scene named " + p.name);
                continue;
            }
            LoadScene(p.name, p.mode);
            p.op->Finish();
        } else {
            // A scene that has gone since the request, perhaps through an earlier one in this
            // batch, counts as unloaded without error.
            if (p.scene && p.scene->isLoaded()) UnloadNow(p.scene.Get());
            p.op->Finish();
        }
    }
}

Scene* SceneManager::GetActiveScene() { return state.active; }

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded()) return false;
    state.active = scene;
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto it = state.loaded.rbegin(); it != state.loaded.rend(); ++it) {
        if ((*it)->name_ == name) return it->get();
    }
    return nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(state.loaded.size()); }

Scene* SceneManager::GetSceneAt(int index) {
    return index >= 0 && index < sceneCount() ? state.loaded[static_cast<size_t>(index)].get() : nullptr;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    if (object.transform().parent()) return;
    if (!state.persistent) {
        state.persistent = std::make_unique<Scene>();
        state.persistent->name_ = "DontDestroyOnLoad";
        state.persistent->loaded_ = true;
    }
    if (object.scene_) {
        auto& roots = object.scene_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
    }
    object.scene_ = state.persistent.get();
    state.persistent->roots_.push_back(&object);
}

Scene* SceneManager::SceneForNewObjects() {
    if (state.building) return state.building;
    return state.active && state.active->loaded_ ? state.active : nullptr;
}

// The registry stays, so names and build indices outlive a reset. Scenes are freed without
// destroying their objects, which therefore have to be gone already.
void SceneManager::Reset() {
    state.pending.clear();
    state.loaded.clear();
    state.persistent.reset();
    state.active = nullptr;
    state.building = nullptr;
}

}  // namespace engine
