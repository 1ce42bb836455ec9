// The finish sequence, the level reset, the pause and leaving for the next song.

#include "engine/assets/Resources.h"
#include "engine/audio/AudioAssets.h"
#include "engine/audio/MusicTimeline.h"
#include "engine/audio/SongPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "game/ads/AdvertisingVideoController.h"
#include "game/data/GameCacheData.h"
#include "game/run/AudioUtility.h"
#include "game/run/CameraUtility.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/map/GameMap.h"
#include "game/run/map/MapData.h"
#include "game/run/railway/Railway.h"
#include "game/run/role/Ball.h"
#include "game/run/visuals/ThemeController.h"
#include "game/run/visuals/ThemeData.h"
#include "game/startup/GameManager.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/InternalUIController.h"
#include "game/ui/screens/SettlementUIPanel.h"

namespace {
// Seconds the track's lines take to fade out at the finish.
constexpr float kLineFadeAtFinish = 0.5f;
}  // namespace

void GameControllerForRuntime::WinFinish() {
    BaseGameController::WinFinish();
    // Set before the sequence begins, so IsFinishing already holds while the role slides and the
    // closing wait runs.
    finishTouched = true;
    OnNormalLevelFinish();
    if (map) map->GameFinish();
    if (themeController) themeController->SetAllLineAlpha(kLineFadeAtFinish);
}

// The camera, portals and HUD change at once, then two timed steps follow. The role slides to x =
// 0, the song stops, and after a further wait the railway halts and the settlement panel opens.
// With the fallback times of 1 second each, the panel comes 2 seconds after the touch. Playing and
// Running stay set until then.
void GameControllerForRuntime::OnNormalLevelFinish() {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (store) store->Quit_Type.Set("settle");
    if (themeController) themeController->SetCombo(0, 0);
    Ball* role = BaseBall::theBall.Get();
    if (role) role->IsFinish(true);
    if (mainCamera) {
        mainCamera->ForceSwitch(3, store ? store->endCameraTime : 1.5f);
        // Taken off the railway, the rig is no longer carried along while the railway runs on.
        // ResetLevel puts it back.
        mainCamera->transform().SetParent(nullptr, true);
    }
    if (themeController) themeController->GameOverPortalAnimator();
    if (InternalUIController* hud = Hud()) hud->StopButtonHide(false);
    const float moveX = store ? store->finishMoveXTime : 1.0f;
    const float over = store ? store->finishOverTime : 1.0f;
    const float fromX = role ? role->transform().position().x : 0.0f;
    finishTween.Kill();
    finishTween = engine::Tween::Float(*this, fromX, 0.0f, moveX, [](float x) {
                      // The ball is looked up at each step instead of being captured, because a
                      // role set-up can destroy it while the tween runs.
                      if (Ball* ball = BaseBall::theBall.Get()) ball->SetPositionX(x);
                  }).OnComplete([this, over] {
        if (mplayer) mplayer->Stop();
        AudioUtility::StopAudio();
        // The wait takes over the same handle as the slide, so the one Kill in ResetLevel ends the
        // sequence at either stage.
        finishTween = engine::Tween::Wait(*this, over).OnComplete([this] {
            currentGameData.IsSuccess = true;
            if (railway) railway->ChangeStateTo(Railway::RailwayState::Static);
            Playing(false);
            Running(false);
            if (uiRootUIPanel) {
                if (SettlementUIPanel* settle = uiRootUIPanel->GetSettlementUIPanel()) settle->Show(currentGameData);
            }
            Interstitial(InterstitialADScene::Game_Success_Return_Settle, "AdSettle", nullptr);
        });
    });
}

// Restarts the level without loading: a new map is built from the kept mapSrc, then speed, theme,
// role, camera, score and HUD are brought back to their starting state. The role object itself is
// kept, unlike in InitRole.
void GameControllerForRuntime::ResetLevel() {
    BaseGameController::ResetLevel();
    // A play in progress ends here, with every wait of it.
    StopStartTimer();
    dropWait.Kill();
    finishTween.Kill();
    var.Kill();
    Playing(false);
    Running(false);
    MuiscStop(false);
    finishTouched = false;
    // BuildMap overwrites `map`, so the old one has to be released while it can still be reached.
    if (map) map->Release();
    map.Reset();
    std::string error;
    if (!BuildMap(&error)) {
        engine::Runtime::Get().ReportError("level reset", error);
        // `map` is empty after a failed build, and StartRun refuses to run without one.
        return;
    }
    AudioUtility::SetPitch(1);
    songPitch = 1;
    map->Initialize();
    if (railway) {
        railway->SpeedForward = map->forwardSpeed;
        railway->ResetRailway();
    }
    if (themeData) {
        themeData->UpdateThemeData();
        themeController = themeData->GetThemeController();
    }
    if (themeController) themeController->Init(this);
    ThemeChange(0, true);
    Ball* role = BaseBall::theBall.Get();
    if (role) {
        role->Is2D(false);
        role->IsOperate(true);
        role->ResetBall();
        role->ResetTail();
    }
    if (mainCamera) {
        // The finish takes the rig off the railway, but a reset in mid-run finds it still attached
        // and leaves its place alone.
        if (railway && mainCamera->transform().parent() != &railway->transform()) {
            mainCamera->transform().SetParent(&railway->transform(), false);
            mainCamera->transform().SetLocalPosition(engine::Vec3(0.0f));
        }
        mainCamera->Initialize(this);
    }
    ClearGameData();
    // Must follow ClearGameData, which replaces the whole record and would wipe the length.
    currentGameData.MaxLength = map->GetDistence();
    if (InternalUIController* hud = Hud()) {
        hud->Hide();
        hud->Init(this, true);
    }
    GameCacheData* store = GameCacheData::Instance.Get();
    const RoleAssets* roleAssets = store ? store->GetSelectedRoleAssets("") : nullptr;
    const RoleAssets* ride = store ? store->GetSelectedVehicleAssets("") : nullptr;
    map->SetAllAllPartner(ride ? engine::Resources::LoadTemplate(ride->Main) : engine::Template());
    SetRoleHP(roleAssets, ride);
    IfiniteMode(false);
    FuHuoCiShuAD(0);
    doubleHitNumber = 0;
    ready = true;
    CameraType = 3;
    AllCubeAnimatorEnd();
    // Comes after the new map, its speed and the endless flag are in place, since the railway's
    // start and the start pad are worked out from them.
    RefreshUserDelayTime();
    ShowHideRole(true);
}

// A pause needs no handling of startTimer: SongStart measures the railway's travel, which stands
// still while Playing is off, so the wait simply continues afterwards.
void GameControllerForRuntime::Pause(bool pause) {
    BaseGameController::Pause(pause);
    Playing(!pause);
    if (pause) {
        AudioUtility::PauseAudio();
        return;
    }
    // A song start still waiting plays the song itself; what the source holds is an earlier play's.
    if (!mainBall || !map || startTimer != 0) return;
    const float z = mainBall->transform().position().z;
    // Past the end of the level (or of the lap) the song has ended its part.
    if (z < map->GetDistence() * static_cast<float>(currentGameData.IfiniteCount + 1)) AudioUtility::ResumeAudio();
}

void GameControllerForRuntime::GoNextLevel() {
    BaseGameController::GoNextLevel();
    ready = false;
    // A load in progress still owns opHandle and songLoad, so they are not released under it. The
    // load failure callback clears this flag first in order to get past here.
    if (IsLoadingSong()) return;
    ReleseCurrentLevel();
    if (uiRootUIPanel) {
        if (AudioUIPanel* audio = uiRootUIPanel->GetAudioUIPanel()) audio->StopBGAudio();
    }
    if (Tonvale::Qorr::GameManager::Instance) Tonvale::Qorr::GameManager::Instance->GotoLevel();
    if (GameCacheData::Instance) GameCacheData::Instance->failNumber = 0;
}

// Goes further than ResetLevel: mapSrc and both loads are dropped too, so BuildMap fails until
// another level is loaded. The player lets go of the song before the timelines are unloaded.
void GameControllerForRuntime::ReleseCurrentLevel() {
    Playing(false);
    Running(false);
    StopStartTimer();
    if (mplayer) mplayer->Unload();
    AudioUtility::UnloadNativeAudioIfLoaded();
    engine::MusicTimeline::UnloadAll();
    if (map) map->Release();
    map.Reset();
    mapSrc.reset();
    opHandle.Release();
    // Null when the load failed, because ShowLoadFailure has already released it.
    if (songLoad) songLoad->Release();
    songLoad.reset();
}
