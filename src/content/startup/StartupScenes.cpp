#include "content/startup/StartupScenes.h"

#include "content/ads/AdScreensView.h"
#include "content/kit/Kit.h"
#include "content/run/MainScene.h"
#include "content/screens/UIRoot.h"
#include "content/startup/LoadingScreen.h"
#include "content/startup/SleepView.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdvertisingVideoController.h"
#include "game/analytics/AppsFlyerUtility.h"
#include "game/analytics/FirebaseUtility.h"
#include "game/data/CatalogueFiles.h"
#include "game/data/GameCacheData.h"
#include "game/platform/FPSLabel.h"
#include "game/platform/HeadphoneCheckController.h"
#include "game/startup/AAManager.h"
#include "game/startup/GameManager.h"
#include "game/startup/Launch.h"
#include "services/ServiceConfig.h"

namespace content {

namespace {

using engine::GameObject;
namespace ui = engine::ui;

GameObject& Child(GameObject& parent, const char* name) { return GameObject::Create(name, &parent.transform()); }

// Over the level's screens: the loading screen hides a level being built, and the sleep view covers
// whatever is showing.
constexpr int kLaunchCanvasOrder = 100;
// The debug label is over everything.
constexpr int kFpsCanvasOrder = 1000;

// The whole screen at the reference size; everything the launch scene shows lies under it.
ui::RectTransform& LaunchCanvas() {
    auto& rect = ui::RectTransform::Create("LaunchCanvas");
    auto& canvas = rect.gameObject().AddComponent<ui::Canvas>();
    canvas.sortingOrder = kLaunchCanvasOrder;
    canvas.barColor = kit::palette::Night;
    return rect;
}

// The frame-rate label: one line at the top left, its height a share of the screen's.
GameObject& FpsLabelLook(engine::Transform* parent) {
    auto& root = GameObject::Create("FPS Label", parent);
    auto& rect = ui::RectTransform::Of(root);
    auto& canvas = root.AddComponent<ui::Canvas>();
    canvas.sortingOrder = kFpsCanvasOrder;
    // Clear: on a wide window the screens below already draw the side bars.
    canvas.barColor = {0, 0, 0, 0};
    auto label = kit::Label(rect, "", {760, 60}, FPSLabel::kDefaultHeightShare * canvas.referenceResolution.y,
                            kit::palette::White)
                     .Anchor(0, 1)
                     .At(20, -20);
    label->style.horizontalAlign = engine::text::HorizontalAlign::Left;
    label->style.outlineWidth = 3;
    label->style.outlineColor = kit::palette::Night;
    label->raycastTarget = false;
    return root;
}

}  // namespace

void BuildLaunchScene(const LaunchSettings& settings) {
    auto& launch = GameObject::Create("Launch").AddComponent<Tonvale::Qorr::Launch>();
    launch.isDebug = settings.debug;
    launch.autoPlay = settings.autoPlay;
    launch.ShowFPS = settings.showFps;

    // The analytics start-up at the end of the first frame starts attribution through this one.
    auto& attribution = GameObject::Create("AppsFlyerUtility").AddComponent<AppsFlyerUtility>();
    attribution.devKey = services::ServiceConfig::Get("attributionDevKey");
    attribution.appID = services::ServiceConfig::Get("attributionAppId");
    attribution.isDebug = settings.debug;
    attribution.getConversionData = true;
    GameObject::Create("FirebaseUtility").AddComponent<FirebaseUtility>();

    auto& store = GameObject::Create("GameCacheData");
    CatalogueFiles::ApplyBuiltin(store.AddComponent<GameCacheData>());

    auto& assets = GameObject::Create("AAManager");
    assets.AddComponent<AAManager>();

    auto& manager = GameObject::Create("GameManager");
    manager.AddComponent<Tonvale::Qorr::GameManager>().cameraWeDontUse = Child(manager, "cameraWeDontUse");
    manager.AddComponent<HeadphoneCheckController>();

    auto& canvas = LaunchCanvas();
    startup::LoadingScreen(canvas);
    startup::SleepView(canvas);

    GameObject::Create("AdvertisingVideoController").AddComponent<AdvertisingVideoController>();
}

void RegisterStartupScenes(LaunchSettings settings) {
    FPSLabelStarter::look = engine::Template("FPS Label", FpsLabelLook);
    screens::RegisterScreens();
    ads::InstallAdScreens();
    engine::SceneManager::Register("Launch", [settings](engine::Scene&) { BuildLaunchScene(settings); });
    run::RegisterRunTemplates();
    engine::SceneManager::Register(Tonvale::Qorr::GameManager::kMainScene, run::BuildMainScene);
}

}  // namespace content
