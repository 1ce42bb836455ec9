#include "content/run/MainScene.h"

#include "content/kit/Palette.h"
#include "content/run/RoleTemplates.h"
#include "content/run/ThemeSet.h"
#include "content/run/elements/ElementTemplates.h"
#include "content/run/models/Shared.h"
#include "content/run/parts/CameraLean.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SongPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/VirtualCamera.h"
#include "game/run/CameraUtility.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/elements/Elements.h"
#include "game/run/railway/Railway.h"
#include "game/run/visuals/ThemeData.h"

namespace content::run {

using engine::GameObject;
using engine::Transform;
namespace palette = kit::palette;

namespace {

struct View {
    const char* name;
    Vec3 at;
    float pitch;
    float fieldOfView;
};

// The chase view sits behind and above the cat and leans after it, so that the cat stays large and
// in frame at the track's edges; the transition view rises; the 2D view looks steeply down with the track running up
// the screen, far enough ahead to see its gates; the end view stays back to watch the cat leap
// through the finish.
constexpr View k3D{"c3D", {0, 4.4f, -7.4f}, 14, 60};
constexpr View kTrans{"cTrans", {0, 9.5f, -2.5f}, 58, 56};
constexpr View k2D{"c2D", {0, 13, -1.5f}, 68, 58};
constexpr View kEnd{"cEnd", {0, 3.8f, -10}, 7, 62};

engine::VirtualCamera& Vantage(Transform& rig, const View& view) {
    auto& go = Node(rig, view.name, view.at);
    go.transform().SetLocalEulerAngles(Vec3(view.pitch, 0, 0));
    auto& camera = go.AddComponent<engine::VirtualCamera>();
    camera.fieldOfView = view.fieldOfView;
    return camera;
}

CameraUtility& CameraRig(Transform& railway, ThemeData& themes) {
    auto& rig = Node(railway, "CameraRig");
    auto& utility = rig.AddComponent<CameraUtility>();
    utility.c3D = Vantage(rig.transform(), k3D);
    utility.c3D->gameObject().AddComponent<CameraLean>();
    utility.cTrans = Vantage(rig.transform(), kTrans);
    utility.c2D = Vantage(rig.transform(), k2D);
    utility.cEnd = Vantage(rig.transform(), kEnd);
    for (const auto& view : {utility.cTrans, utility.c2D, utility.cEnd}) view->gameObject().SetActive(false);
    utility.themeData = themes;
    // The overlay comes in slowly then fast, and leaves fast then slowly.
    utility.animationCurveOne = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    utility.animationCurveTwo = engine::AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}});

    auto& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition(k3D.at);
    cameraObject.transform().SetEulerAngles(Vec3(k3D.pitch, 0, 0));
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.backgroundColor = palette::Night;
    camera.fieldOfView = k3D.fieldOfView;
    camera.nearClipPlane = 0.3f;
    camera.farClipPlane = 400;
    auto& brain = cameraObject.AddComponent<engine::CameraBrain>();
    brain.defaultBlend.time = 0;
    utility.cameraBrain = brain;
    return utility;
}

void Lighting() {
    // One key light from high behind the camera, so that the cat's face and the pads' tops catch
    // it; the sky and the ground fill the rest in the night's colours.
    auto& light = GameObject::Create("Key Light").AddComponent<engine::Light>();
    light.transform().SetEulerAngles(Vec3(32, -14, 0));
    light.color = Color::Hex(0xfff2e6);
    light.intensity = 1.1f;
    engine::RenderSettings::ambientSky = Color::Hex(0x8a7cc4);
    engine::RenderSettings::ambientGround = Color::Hex(0x3a2050);
    // Far pads and scenery sink into the night, so the next landings stand out.
    engine::RenderSettings::fogColor = Color::Hex(0x1c1148, 0.9f);
    engine::RenderSettings::fogStart = 32;
    engine::RenderSettings::fogEnd = 110;
}

}  // namespace

void BuildMainScene(engine::Scene&) {
    Lighting();

    auto& music = GameObject::Create("Music");
    auto& source = music.AddComponent<engine::AudioSource>();
    auto& player = music.AddComponent<engine::SongPlayer>();
    player.SetSource(&source);

    // Off until the run asks for it: the scene is made to look finished without bloom.
    auto& volume = GameObject::Create("PostProcess");
    volume.AddComponent<engine::PostProcessVolume>().bloom.intensity = 0.5f;
    volume.SetActive(false);

    auto& railwayObject = GameObject::Create("Railway");
    auto& railway = railwayObject.AddComponent<Railway>();
    railway.StartWorldOrigin = Vec3(0.0f);
    railway.StartWorldRight = Vec3(1, 0, 0);
    auto& themes = railwayObject.AddComponent<ThemeData>();
    // In SceneIndex order: the level's set-up switches on the one it plays in.
    BuildThemeSetOne(railwayObject.transform(), themes);
    BuildThemeSetTwo(railwayObject.transform(), themes);
    BuildThemeSetThree(railwayObject.transform(), themes);
    BuildThemeSetFour(railwayObject.transform(), themes);
    CameraUtility& rig = CameraRig(railwayObject.transform(), themes);

    auto& catalogue = GameObject::Create("Elements").AddComponent<Elements>();
    for (int set = 0; set < kThemeSetCount; ++set) catalogue.eiementItems.push_back(elements::ThemeElements(set));

    GameObject::Create("UIRoot").SetTag("UIRoot");

    auto& controller = GameObject::Create("GameController").AddComponent<GameControllerForRuntime>();
    controller.Volume = volume;
    controller.mplayer = player;
    controller.maudioSource = source;
    controller.railway = railway;
    controller.mainCamera = rig;
}

void RegisterRunTemplates() { RegisterRoleTemplates(); }

}  // namespace content::run
