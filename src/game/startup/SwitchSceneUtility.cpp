/*
 * Runs one scene switch at a time as a routine, with callbacks at the start, during loading and at
 * the end. SwitchTo calls start at once; isLoading then holds off further requests until the
 * finish callback has returned.
 */
#include "game/startup/SwitchSceneUtility.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

void SwitchSceneUtility::Awake() {
    if (Instance) return;
    Instance = this;
    // Kept across scenes, because the routine must outlive the scene it unloads.
    engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void SwitchSceneUtility::SwitchTo(const std::string& name, Named start, Progressing loading, Named finish) {
    if (isLoading) return;
    isLoading = true;
    curName = name;
    onStart = std::move(start);
    onLoading = std::move(loading);
    onFinish = std::move(finish);
    if (onStart) onStart(curName);
    StartRoutine(Switching());
}

engine::Routine SwitchSceneUtility::Switching() {
    auto load = engine::SceneManager::LoadSceneAsync(curName, engine::LoadSceneMode::Additive);
    while (!load->isDone()) {
        if (onLoading) onLoading(curName, load->progress());
        co_await engine::NextFrame();
    }
    engine::Scene* previous = engine::SceneManager::GetActiveScene();
    if (previous && previous->buildIndex() != 0) {
        auto unload = engine::SceneManager::UnloadSceneAsync(previous);
        const engine::AsyncOperation& unloading = *unload;
        co_await unloading;
    }
    // Looked up only after the unload: when a scene is switched to a fresh copy of itself, both
    // share a name, and by now just the new one is left to match.
    engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(curName));
    if (onFinish) onFinish(curName);
    engine::Resources::UnloadUnusedAssets();
    isLoading = false;
    curName.clear();
    onStart = nullptr;
    onLoading = nullptr;
    onFinish = nullptr;
}
