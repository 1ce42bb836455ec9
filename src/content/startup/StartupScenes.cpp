#include "content/startup/StartupScenes.h"

#include "engine/core/GameObject.h"
#include "game/ads/AdvertisingVideoController.h"
#include "game/core/UiControls.h"
#include "game/data/CatalogueFiles.h"
#include "game/data/GameCacheData.h"
#include "game/platform/HeadphoneCheckController.h"
#include "game/platform/InactivityDetector.h"
#include "game/run/BaseGameController.h"
#include "game/startup/AAManager.h"
#include "game/startup/GameManager.h"
#include "game/startup/Launch.h"
#include "game/startup/LoadingUIPanel.h"

namespace content {

namespace {

using engine::GameObject;

GameObject& Child(GameObject& parent, const char* name) { return GameObject::Create(name, &parent.transform()); }

template <class Control>
Control& Labelled(GameObject& parent, const char* name) {
    return Child(parent, name).AddComponent<Control>();
}

// The loading screen's two faces, its bar and its failed view. The screen hides itself when it wakes.
void LoadingScreen(GameObject& root) {
    auto& screen = Child(root, "LoadingUIPanel");
    auto& panel = screen.AddComponent<Tonvale::Qorr::LoadingUIPanel>();
    auto& init = Child(screen, "initNode");
    auto& progress = Child(screen, "progressNode");
    panel.initNode = init;
    panel.progressNode = progress;
    panel.fillImage = Labelled<UiFillImage>(progress, "fillImage");
    panel.progressText = Labelled<UiLabel>(progress, "progressText");
    auto& normal = Child(screen, "goNormal");
    auto& tips = Child(screen, "goTips");
    panel.goNormal = normal;
    panel.goTips = tips;
    panel.loadingText = Labelled<UiLabel>(normal, "loadingText");
    panel.downLoadText = Labelled<UiLabel>(init, "downLoadText");
    panel.tileText = Labelled<UiLabel>(tips, "tileText");
    auto& fail = Child(screen, "failNode");
    panel.failNode = fail;
    auto& retry = Labelled<UiButton>(fail, "retryButton");
    engine::Ref<Tonvale::Qorr::LoadingUIPanel> owner(panel);
    retry.onClick = [owner] {
        if (owner) owner->FailClick();
    };
}

// The idle watcher's sleep view, hidden until the player has been away a while.
void SleepView(GameObject& root) {
    auto& watcher = Child(root, "InactivityDetector");
    auto& detector = watcher.AddComponent<InactivityDetector>();
    auto& view = Child(watcher, "sleepView");
    detector.continueBtn = Labelled<UiButton>(view, "continueBtn");
    view.SetActive(false);
    detector.sleepView = view;
}

}  // namespace

void BuildLaunchScene(const LaunchSettings& settings) {
    auto& launch = GameObject::Create("Launch").AddComponent<Tonvale::Qorr::Launch>();
    launch.isDebug = settings.debug;
    launch.autoPlay = settings.autoPlay;
    launch.ShowFPS = settings.showFps;

    auto& store = GameObject::Create("GameCacheData");
    CatalogueFiles::ApplyBuiltin(store.AddComponent<GameCacheData>());

    auto& assets = GameObject::Create("AAManager");
    assets.AddComponent<AAManager>();

    auto& manager = GameObject::Create("GameManager");
    manager.AddComponent<Tonvale::Qorr::GameManager>().cameraWeDontUse = Child(manager, "cameraWeDontUse");
    manager.AddComponent<HeadphoneCheckController>();

    auto& canvas = GameObject::Create("LaunchCanvas");
    LoadingScreen(canvas);
    SleepView(canvas);

    GameObject::Create("AdvertisingVideoController").AddComponent<AdvertisingVideoController>();
}

void BuildMainScene(engine::Scene&) {
    // The run controller's face until the run is built: the level loads and stays behind the loading screen.
    GameObject::Create("GameController").AddComponent<BaseGameController>();
}

void RegisterStartupScenes(LaunchSettings settings) {
    engine::SceneManager::Register("Launch", [settings](engine::Scene&) { BuildLaunchScene(settings); });
    engine::SceneManager::Register(Tonvale::Qorr::GameManager::kMainScene, BuildMainScene);
}

}  // namespace content
