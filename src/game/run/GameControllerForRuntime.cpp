/*
 * Carries out the small requests other parts of the game make of the run: showing or rebuilding
 * the role, applying stored settings, leaving for home, and moving the role between the 3D and 2D
 * views. Most of the work is handed to the ball, the theme controller, the railway or the ads,
 * each tested first because it may not exist yet. ReturnHome and StopRailway halt a run by
 * clearing both Playing and Running. A song start still waiting is tracked by startTimer, which
 * the load, pause and finish code share.
 */
#include "game/run/GameControllerForRuntime.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Haptics.h"
#include "engine/store/Settings.h"
#include "game/ads/AdvertisingVideoController.h"
#include "game/data/GameCacheData.h"
#include "game/run/AudioUtility.h"
#include "game/run/CameraUtility.h"
#include "game/run/map/GameMap.h"
#include "game/run/railway/Railway.h"
#include "game/run/role/Ball.h"
#include "game/run/visuals/ThemeController.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/screens/InternalUIController.h"

namespace {
constexpr const char* kUserDelayKey = "User_Delay_Time";
// Applies until a latency is stored. Being negative, it moves the railway's start back instead of
// delaying the song: at a forward speed of 10 the railway starts at z = -1.6.
constexpr float kDefaultUserDelay = -0.16f;
}  // namespace

void GameControllerForRuntime::Awake() { BaseGameController::Awake(); }

void GameControllerForRuntime::Update() { FrameStep(); }

void GameControllerForRuntime::OnDestroy() {
    // The level's loads end with its scene, whichever way the scene goes.
    opHandle.Release();
    if (songLoad) songLoad->Release();
    songLoad.reset();
}

float GameControllerForRuntime::UserDelayTime() const {
    return engine::Settings::GetFloat(kUserDelayKey, kDefaultUserDelay);
}

ThemeController* GameControllerForRuntime::GetThemeController() const { return themeController.Get(); }

GameMap* GameControllerForRuntime::GetGameMap() const { return map.Get(); }

InternalUIController* GameControllerForRuntime::Hud() const {
    return uiRootUIPanel ? uiRootUIPanel->GetInternalUIController() : nullptr;
}

// Revive counts 0 to 4 pass outright. From 5 on only the guide song qualifies, and only while its
// best score is still 0.
bool GameControllerForRuntime::KeYiFuHuo() const {
    if (fuHuoCiShuAD < kReviveLimit) return true;
    GameCacheData* store = GameCacheData::Instance.Get();
    return store && musicInfo.musicPath == store->GuideMusicName && store->GetMaxScore(store->GuideMusicName) == 0;
}

void GameControllerForRuntime::Vibrate() const {
    if (!MuteVibration()) engine::Haptics::Play(engine::HapticPulse::SoftImpact);
}

void GameControllerForRuntime::SetTheme() { ResetLevel(); }

void GameControllerForRuntime::RefreshRole() { StartRoleSetUp(); }

void GameControllerForRuntime::StartRoleSetUp() {
    // A set-up still waiting for the end of its frame would build a second role beside this one's.
    if (roleSetUp != 0 && engine::IsRoutineRunning(roleSetUp)) engine::StopRoutine(roleSetUp);
    roleSetUp = StartRoutine(InitRole());
}

// Switches only the model's object, so the ball component and its position stay in use while the
// role is hidden.
void GameControllerForRuntime::ShowHideRole(bool isShow) {
    if (mainBall && mainBall->ballModelObj) mainBall->ballModelObj->SetActive(isShow);
}

void GameControllerForRuntime::RefreshVolume() {
    // The stored value works the other way round: 0 turns the volume on, anything else turns it
    // off.
    if (Volume && GameCacheData::Instance) Volume->SetActive(GameCacheData::Instance->SetPost.Get() == 0);
}

void GameControllerForRuntime::RefreshVibration() {
    if (GameCacheData::Instance) MuteVibration(GameCacheData::Instance->SetShock.Get() == 1);
}

// Play stops and a waiting song start is cancelled before the ad is asked for, so no song can
// start behind it. `method` runs only once the ad flow is over.
void GameControllerForRuntime::ReturnHome(std::function<void()> method) {
    Playing(false);
    Running(false);
    StopStartTimer();
    AudioUtility::PauseAudio();
    Interstitial(InterstitialADScene::Stop_Return_Settle, "AdBack", std::move(method));
}

void GameControllerForRuntime::Interstitial(InterstitialADScene scene, const char* placement,
                                            std::function<void()> then) {
    if (AdvertisingVideoController* ads = AdvertisingVideoController::Instance.Get()) {
        ads->PlayInsetScreenAdvertising(scene, placement, std::move(then));
    } else if (then) {
        // Callers hang their next step on `then`, so it has to run without an ad controller too.
        // The finish passes nullptr, hence the test.
        then();
    }
}

void GameControllerForRuntime::ProgressEffect(int /*type*/) { OnPick(mainBall.Get()); }

void GameControllerForRuntime::CameraChange_3D_2D() {
    Ball* role = BaseBall::theBall.Get();
    if (role) role->Is2D(true);
    if (themeController) themeController->CameraChange_3D_2D();
    if (role) {
        role->OverJump();
        const engine::Vec3 local = role->transform().localPosition();
        // Keeps x and flattens the rest: local (1.5, 0.8, 0) becomes (1.5, 0, -0.2).
        // CameraChange_2D_3D takes z back to 0.
        role->transform().SetLocalPosition(engine::Vec3(local.x, 0.0f, -0.2f));
        role->RoleRotate(false);
    }
    if (themeController) themeController->ResetElement();
}

void GameControllerForRuntime::CameraChange_2D_3D() {
    Ball* role = BaseBall::theBall.Get();
    if (themeController) themeController->CameraChange_2D_3D();
    if (role) role->RoleRotate(true);
    if (themeController) themeController->ResetElement();
    if (role) {
        const engine::Vec3 local = role->transform().localPosition();
        role->transform().SetLocalPosition(engine::Vec3(local.x, 0.0f, 0.0f));
    }
}

void GameControllerForRuntime::StopStartTimer() {
    if (startTimer != 0) engine::StopRoutine(startTimer);
    // Pause reads a non-zero id as a song start still waiting, so a stale id would keep it from
    // resuming the song.
    startTimer = 0;
}

void GameControllerForRuntime::StopRailway() {
    if (railway) railway->ChangeStateTo(Railway::RailwayState::Static);
    if (mainBall) mainBall->transform().SetParent(nullptr, true);
    Playing(false);
    Running(false);
}

void GameControllerForRuntime::FinishRailwayMove() {
    if (!railway || !map || !map->goFlowerFinish) return;
    engine::Transform& t = railway->transform();
    const engine::Vec3 target(0.0f, 0.0f, map->goFlowerFinish->transform().position().z);
    const engine::Vec3 gap = target - t.position();
    const float step = railway->SpeedForward * engine::Time::deltaTime();
    const float length = glm::length(gap);
    // The last step lands exactly on the target instead of passing it: with a step of 0.3, a gap
    // of 0.2 is closed at once. The test also catches a gap of 0 before the division.
    t.SetPosition(length <= step ? target : t.position() + gap / length * step);
}
