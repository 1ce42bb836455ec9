#pragma once
// The run controller of the main scene: loads the level, steps the run every frame, judges
// landings, counts HP, revives, plays endless laps, finishes, resets and leaves the level.
//
// The operations live in files by topic: GameControllerForRuntime.cpp (small operations and the
// view switch), GameControllerForRuntimeLoad.cpp (loading and the run start),
// GameControllerForRuntimeStep.cpp (the frame step, HP, falls and the revive),
// GameControllerForRuntimeScore.cpp (judgement, score and progress),
// GameControllerForRuntimeEndless.cpp (endless laps) and GameControllerForRuntimeFinish.cpp
// (finish, reset, pause and leaving).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/data/datatable_level.h"
#include "game/run/BaseGameController.h"

namespace engine {
class AudioSource;
class SongPlayer;
class SongLoadOperation;
class Template;
}  // namespace engine
enum class InterstitialADScene;
struct MapData;
struct RoleAssets;
class BaseBall;
class BaseElement;
class CameraUtility;
class GameMap;
class InternalUIController;
class InternalUIRootUIPanel;
class Railway;
class ThemeController;
class ThemeData;

class GameControllerForRuntime : public BaseGameController {
public:
    // Elements pop in this far ahead of the railway, in units.
    static constexpr float kPopInAhead = 25;
    // Fewer revives than this since the level was set up offer a revive.
    static constexpr int kReviveLimit = 5;

    // ---- Fields, in declaration order; (scene) ones are set by the main scene ----
    engine::Ref<engine::GameObject> Volume;         // (scene) the post-processing volume
    engine::Ref<engine::SongPlayer> mplayer;        // (scene)
    engine::Ref<engine::AudioSource> maudioSource;  // (scene)
    engine::Ref<Railway> railway;                   // (scene)
    engine::Ref<BaseBall> mainBall;
    engine::Ref<engine::GameObject> vehicle;  // (scene)
    engine::Ref<CameraUtility> mainCamera;    // (scene)
    datatable_level musicInfo;
    engine::AssetHandle<MapData> opHandle;
    std::shared_ptr<MapData> mapSrc;
    engine::Ref<GameMap> map;
    engine::Vec3 revivePos{0.0f};
    engine::Ref<BaseElement> reviveTile;
    bool ready = false;
    int hp = 0;
    engine::Ref<InternalUIRootUIPanel> uiRootUIPanel;
    int doubleHitNumber = 0;  // the combo
    engine::Ref<ThemeController> themeController;
    float reviveTime = 0;  // seconds into the song
    engine::Ref<ThemeData> themeData;
    float BaseUserDelayTime = 0;  // the latency as a distance, 0 or negative
    std::vector<engine::Ref<BaseElement>> startFollowEnd;
    engine::RoutineId startTimer = 0;
    engine::Tween var;

    // ---- Properties ----
    int Hp() const { return hp; }
    void Hp(int value) { hp = value; }
    int FuHuoCiShuAD() const { return fuHuoCiShuAD; }
    void FuHuoCiShuAD(int value) { fuHuoCiShuAD = value; }
    int FuHuoNumber() const { return fuHuoCiShuAD; }
    ThemeController* GetThemeController() const;
    GameMap* GetGameMap() const;
    GameData CurrentData() const { return currentGameData; }
    // Whether a fall may offer a revive.
    bool KeYiFuHuo() const;

    // ---- Overrides of the base ----
    bool HasMoreHp() const override { return hp > 1; }
    bool IfiniteFinish() const override { return currentGameData.IfiniteCount > 1; }
    // The stored latency, read afresh each time.
    float UserDelayTime() const override;
    using BaseGameController::UserDelayTime;
    void Initialize() override;
    void StartRun() override;
    void Pause(bool pause) override;
    void ResetLevel() override;
    void GoNextLevel() override;
    void BallSwitch() override {}
    void WinFinish() override;
    void OnPick(BaseBall* ball) override;
    void OnPickCoin(BaseBall* ball) override;
    void ConverCoins() override { BaseGameController::ConverCoins(); }
    void Revive() override;
    void ReviveStart() override;
    void SetIfiniteMode(bool isIfinite) override;
    void ReduceHP() override;
    void RefreshUserDelayTime() override;
    void RefreshUserDelayLength() override;

    // ---- Called by other subsystems (GameControllerForRuntime.cpp) ----
    void SetTheme();
    void RefreshRole();
    void ShowHideRole(bool isShow);
    void RefreshVolume();
    void RefreshVibration();
    void ReturnHome(std::function<void()> method);
    void ProgressEffect(int type);
    void CameraChange(int /*index*/, float /*times*/) {}
    // The role's side of a view switch; the camera rig calls them.
    void CameraChange_3D_2D();
    void CameraChange_2D_3D();
    void StopStartTimer();
    void StopRailway();
    void FinishRailwayMove();
    void ProgressDataUpdate(float /*value*/) {}

    // ---- Loading and the run start (GameControllerForRuntimeLoad.cpp) ----
    void TryLoadMusic();
    engine::Routine Load(datatable_level item);
    void LoadFinish(std::shared_ptr<MapData> asset);
    void InitUIRoot();
    // False, with the reason, when the map cannot be built.
    bool InitMap(std::shared_ptr<MapData> src, std::string* error = nullptr);
    void InitGame();
    engine::Routine InitRole();
    void SetStartCubeData(float distence);
    // Plays the song from 0 once `delay` seconds of play have passed, a positive latency added.
    engine::Routine DelayPlay(float delay);

    // ---- The frame step, HP, falls and the revive (GameControllerForRuntimeStep.cpp) ----
    void SetRoleHP(const RoleAssets* assets, const RoleAssets* assetsVehicle);
    // The frame step's fall check: a missed landing costs HP, a fall without spare HP ends the play.
    void FallCheck();
    void OnDrop();
    void ReviveCube(BaseElement* element);
    void ThemeChange(int index, bool isInit);
    void SetSpeed(bool isAccelerate);
    void AllCubeAnimatorStart();
    void AllCubeAnimatorEnd();
    void AutoTwo(float pos);
    // The lap's entry of the song's speed table; a short table repeats its last entry.
    float SpeedAdd(int lap) const;

    // ---- Judgement, score and progress (GameControllerForRuntimeScore.cpp) ----
    bool Perfect(bool isVibrate);
    void Great(bool isVibrate);
    void Miss();
    void UpdateFollows(BaseElement* gos);
    void UpdateProgress();

    // ---- Endless laps (GameControllerForRuntimeEndless.cpp) ----
    void OnIfiniteLevelFinish();
    void OnIfiniteLevelStart();

    // ---- Finish, reset, pause and leaving (GameControllerForRuntimeFinish.cpp) ----
    void OnNormalLevelFinish();
    void ReleseCurrentLevel();

    // The HUD of the level's UI root, when both exist.
    InternalUIController* Hud() const;
    // The finish has been touched: from then on no fall or hit counts.
    bool IsFinishing() const { return finishTouched; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FrameStep();
    // Runs InitRole as the one role set-up.
    void StartRoleSetUp();
    void Vibrate() const;
    // Runs a song start as startTimer, in place of one still waiting.
    void StartSong(engine::Routine start);
    // Starts the song at `from` seconds once `delay` seconds of play have passed (held by a pause).
    engine::Routine SongStart(float delay, float from);
    // A fresh map from mapSrc, with its lists; false when it cannot be built.
    bool BuildMap(std::string* error);
    void ClearGameData();
    void ShowLoadFailure(const std::string& key, bool needsDownload, long long size, const std::string& reason);
    void EnsureMapLoader();
    // Asks the ads for an interstitial; `then` runs when its flow ends, whatever happened.
    void Interstitial(InterstitialADScene scene, const char* placement, std::function<void()> then);

    int fuHuoCiShuAD = 0;
    float songPitch = 1;   // song seconds per second of play
    float reviveLead = 0;  // seconds from the revive tile's note to the role standing on it
    std::shared_ptr<engine::SongLoadOperation> songLoad;
    engine::Tween dropWait;
    engine::Tween finishTween;
    engine::RoutineId roleSetUp = 0;
    bool finishTouched = false;

    // The pop-in's schedule: the elements still to grow, by the railway's place at which they do,
    // so that a step looks only at those due. Made again when the list, the lap or any element's
    // pop-in changes.
    struct PopIn {
        float at;
        std::size_t index;  // in the list
    };
    std::vector<PopIn> popIns;
    std::size_t popInsDue = 0;  // those before it have been started
    std::vector<std::size_t> popInsNow;
    const void* popInsList = nullptr;
    std::size_t popInsListSize = 0;
    float popInsLap = 0;
    unsigned long long popInsSeen = 0;
    bool popInsMade = false;
};
