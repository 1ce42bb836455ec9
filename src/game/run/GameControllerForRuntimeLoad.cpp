// Loading the level map, setting up the level and the role, and starting the run.

#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioAssets.h"
#include "engine/audio/MusicTimeline.h"
#include "engine/audio/SongPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/store/Settings.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/run/AudioUtility.h"
#include "game/run/CameraUtility.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/elements/Jump.h"
#include "game/run/map/GameMap.h"
#include "game/run/map/MapData.h"
#include "game/run/railway/Railway.h"
#include "game/run/role/Ball.h"
#include "game/run/visuals/ThemeController.h"
#include "game/run/visuals/ThemeData.h"
#include "game/startup/AssetUtility.h"
#include "game/startup/LoadingUIPanel.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/screens/InternalUIController.h"

namespace {

constexpr const char* kLastLevelKey = "Last_Level_RUNTIME";
constexpr const char* kUIRootPath = "UI/Internal_UIRoot";
constexpr const char* kUIRootTag = "UIRoot";
// Download reports of a level map: type 4; states 1 start, 2 done, 3 failed.
constexpr int kMapResource = 4;

using Tonvale::Qorr::LoadingUIPanel;

// Searches depth first, testing an object before its children, and returns the first match or
// null.
engine::GameObject* FindTagged(engine::Transform& t, std::string_view tag) {
    if (t.gameObject().CompareTag(tag)) return &t.gameObject();
    for (engine::Transform* child : t.children()) {
        if (engine::GameObject* found = FindTagged(*child, tag)) return found;
    }
    return nullptr;
}

}  // namespace

void GameControllerForRuntime::EnsureMapLoader() {
    // The initialiser of a function's static runs on the first call only, so the loaders are
    // registered once however many levels are loaded.
    static const bool registered = [] {
        engine::AudioAssets::RegisterLoaders();
        // Loaders run on the asset workers: the parse touches nothing else.
        engine::Assets::RegisterLoader<MapData>("level map", [](const engine::AssetSource& source) {
            std::string error;
            std::shared_ptr<MapData> map = MapData::Parse(source.text(), &error);
            if (!map) throw std::runtime_error(error);
            // BuildMap names the map's object after this, so an unnamed map borrows the name of
            // its asset.
            if (map->name.empty()) map->name = source.name;
            return map;
        });
        return true;
    }();
    (void)registered;
}

void GameControllerForRuntime::Initialize() {
    RefreshVolume();
    RefreshVibration();
    TryLoadMusic();
}

// `ready` goes down and the loading flag up before the routine starts, so neither StartRun nor
// GoNextLevel can act on a half-loaded level. A song that isn't found gives a default row, and the
// load goes on with that.
void GameControllerForRuntime::TryLoadMusic() {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (store) store->Quit_Type.Set("level_load");
    ready = false;
    IsLoadingSong(true);
    const datatable_level* row = store ? store->GetMusicInfo(store->PlayerPlayMusicID()) : nullptr;
    musicInfo = row ? *row : datatable_level{};
    StartRoutine(Load(musicInfo));
}

// Runs as a routine: size query, map, song, then LoadFinish. Either load failing ends it in
// ShowLoadFailure. `item` is taken by value because the routine outlives the call that started it.
engine::Routine GameControllerForRuntime::Load(datatable_level item) {
    EnsureMapLoader();
    const std::string key = AssetUtility::GetLevelMapPath(item.musicPath);
    const auto sizeQuery = engine::Assets::GetDownloadSize(key);
    const engine::AsyncOperation& sizing = *sizeQuery;
    co_await sizing;
    // A failed size query counts as nothing to download. The load still goes ahead, only without
    // any of the download reports.
    const long long size = sizeQuery->status() == engine::AsyncStatus::Succeeded ? sizeQuery->result() : 0;
    const bool needsDownload = size > 0;
    if (needsDownload) AnalyticsUtility::Track_Resource_Update(1, kMapResource, key, size);

    // The map, then the song it names: the level is in when both are.
    opHandle = engine::Assets::LoadAsync<MapData>(key);
    const auto progress = [this] {
        const float song = songLoad ? songLoad->progress() : 0.0f;
        // Each load fills half the bar. The song counts as 0 until its load exists, so the map
        // alone reaches 0.5; with the map in and the song at 0.4 the bar shows 0.7.
        return (opHandle.progress() + song) * 0.5f;
    };
    while (!opHandle.isDone()) {
        co_await engine::Seconds(0.1f);
        if (LoadingUIPanel::Instance) LoadingUIPanel::Instance->Progress(progress());
    }
    std::shared_ptr<MapData> asset = opHandle.result();
    if (opHandle.status() != engine::AsyncStatus::Succeeded || !asset) {
        ShowLoadFailure(key, needsDownload, size, opHandle.error());
        co_return;
    }
    // The song's address is inside the map, so this load cannot start until the map has been
    // parsed.
    songLoad = engine::AudioAssets::LoadSongAsync(asset->songTimelineAddress);
    while (!songLoad->isDone()) {
        co_await engine::Seconds(0.1f);
        if (LoadingUIPanel::Instance) LoadingUIPanel::Instance->Progress(progress());
    }
    if (songLoad->status() != engine::AsyncStatus::Succeeded || !songLoad->result()) {
        ShowLoadFailure(key, needsDownload, size, "song of " + key + ": " + songLoad->error());
        co_return;
    }
    // InitMap takes the song from the map data. Without this line it would skip loading the
    // timeline and the player.
    asset->songTimeline = songLoad->result();
    if (needsDownload) AnalyticsUtility::Track_Resource_Update(2, kMapResource, key, size);
    if (LoadingUIPanel::Instance) LoadingUIPanel::Instance->Progress(1);
    LoadFinish(asset);
}

void GameControllerForRuntime::ShowLoadFailure(const std::string& key, bool needsDownload, long long size,
                                               const std::string& reason) {
    if (needsDownload) {
        // The report reads the handle's failure details, and `reason` is a reference that may
        // point into the handle, so reporting and logging both come before the release.
        AnalyticsUtility::Track_Resource_Update(3, kMapResource, key, size, reason,
                                                opHandle.remoteFailure().responseCode, opHandle.remoteFailure().url);
    }
    engine::log::Error("level map {}: {}", key, reason);
    opHandle.Release();
    if (songLoad) songLoad->Release();
    songLoad.reset();
    if (!LoadingUIPanel::Instance) return;
    // The player may answer the panel after this controller is gone, so the callback holds a Ref
    // and tests it instead of capturing `this`.
    engine::Ref<GameControllerForRuntime> self(this);
    // Back to the last song whose map loaded, or the tutorial.
    LoadingUIPanel::Instance->ShowFailed([self] {
        if (!self) return;
        // GoNextLevel returns early while this flag is set, so it has to be cleared before the
        // call below.
        self->IsLoadingSong(false);
        GameCacheData* store = GameCacheData::Instance.Get();
        if (store) {
            std::string song = engine::Settings::GetString(kLastLevelKey, "");
            if (song.empty()) song = store->GuideMusicName;
            store->SetNextMusicInfo(song);
            if (store->ChallengeLevelPattern.Get() == 1) store->ChallengeLevelPattern.Set(0);
        }
        AnalyticsUtility::UpdateLevel_In();
        self->GoNextLevel();
    });
}

void GameControllerForRuntime::LoadFinish(std::shared_ptr<MapData> asset) {
    InitUIRoot();
    IsLoadingSong(false);
    std::string error;
    if (!InitMap(asset, &error)) {
        // The last level that loaded stays the one to go back to.
        IsLoadingSong(true);
        // Passes false and 0 because the download itself succeeded and Load has already reported
        // it as done. A map that cannot be built is logged but not counted as a failed download.
        ShowLoadFailure(AssetUtility::GetLevelMapPath(musicInfo.musicPath), false, 0, error);
        return;
    }
    engine::Settings::SetString(kLastLevelKey, musicInfo.musicPath);
    InitGame();
    // The role comes after InitGame because its set-up uses the initialised map, the railway and
    // the theme. It finishes later, and only then does `ready` become true.
    StartRoleSetUp();
    engine::Resources::UnloadUnusedAssets();
    IfiniteMode(false);
}

// Built once and kept across resets. When the template is missing uiRootUIPanel stays empty, which
// is why callers go through Hud() or test it. Without a tagged object in the scene, the UI is
// created with no parent.
void GameControllerForRuntime::InitUIRoot() {
    if (uiRootUIPanel) return;
    const engine::Template root = engine::Resources::LoadTemplate(kUIRootPath);
    if (!root) return;
    engine::GameObject* parent = nullptr;
    if (engine::Scene* scene = gameObject().scene()) {
        for (engine::GameObject* go : scene->GetRootGameObjects()) {
            if ((parent = FindTagged(go->transform(), kUIRootTag))) break;
        }
    }
    engine::GameObject& built = root.Instantiate(parent ? &parent->transform() : nullptr);
    uiRootUIPanel = built.GetComponentInChildren<InternalUIRootUIPanel>(true);
    if (uiRootUIPanel) uiRootUIPanel->Init(this);
}

// `map` is set before the build is known to be good and emptied again if it fails, so a failed
// build leaves no half-made map behind. Besides its own build, a map needs a start pad and a
// finish; if both are missing, the start pad is the one reported.
bool GameControllerForRuntime::BuildMap(std::string* error) {
    if (!mapSrc) {
        if (error) *error = "no level map";
        return false;
    }
    engine::GameObject& go = engine::GameObject::Create(mapSrc->name);
    GameMap& built = go.AddComponent<GameMap>();
    map = &built;
    bool ok = built.PreInitialize(*mapSrc, nullptr, false, error);
    if (ok) {
        bool hasStart = false;
        for (BaseElement* e : go.GetComponentsInChildren<BaseElement>(true)) {
            // Matches by prefix: "Start" and "Start_2" count, "Restart" does not. Inactive
            // elements are searched too.
            hasStart = hasStart || e->gameObject().name().rfind("Start", 0) == 0;
        }
        engine::Transform* finish = go.transform().Find("Finish");
        // The finish has to sit directly under the map's root; one nested deeper is refused.
        const bool hasFinish = finish && finish->parent() == &go.transform();
        if (!hasStart || !hasFinish) {
            ok = false;
            if (error) *error = !hasStart ? "no start pad" : "no finish";
        }
    }
    if (!ok) {
        built.Release();
        map.Reset();
        return false;
    }
    go.SetName(musicInfo.musicPath);
    return true;
}

bool GameControllerForRuntime::InitMap(std::shared_ptr<MapData> src, std::string* error) {
    // Kept for the life of the level, because ResetLevel rebuilds the map from it.
    mapSrc = std::move(src);
    // The music is touched only once the map stands, so a map that fails to build leaves the
    // timeline and the player as they were.
    if (!BuildMap(error)) return false;
    if (mapSrc->songTimeline) {
        engine::MusicTimeline::Load(mapSrc->songTimeline);
        if (mplayer) {
            if (maudioSource) mplayer->SetSource(maudioSource.Get());
            mplayer->LoadSong(mapSrc->songTimeline, 0, false);
        }
    }
    return true;
}

// Relies on InitMap having succeeded, as it uses `map` without a test. The order matters: the
// railway gets the map's speed before it initialises, and the camera is put on the railway before
// it is given this controller.
void GameControllerForRuntime::InitGame() {
    AudioUtility::InitializeAudio(maudioSource.Get(), mplayer.Get());
    AudioUtility::SetPitch(1);
    songPitch = 1;
    finishTouched = false;
    // The elements take their theme presenter from the railway's theme data as they initialise.
    if (railway) themeData = railway->gameObject().GetComponentInChildren<ThemeData>(true);
    map->Initialize();
    if (railway) {
        railway->SpeedForward = map->forwardSpeed;
        railway->Initialize();
    }
    if (themeData) {
        themeData->UpdateThemeData();
        themeController = themeData->GetThemeController();
    }
    if (themeController) themeController->Init(this);
    ThemeChange(0, true);
    CameraType = 3;
    if (mainCamera && railway) {
        mainCamera->transform().SetParent(&railway->transform(), false);
        mainCamera->transform().SetLocalPosition(engine::Vec3(0.0f));
        mainCamera->Initialize(this);
    }
    ClearGameData();
    // ClearGameData starts a new record, so the length is written after it.
    currentGameData.MaxLength = map->GetDistence();
    GameCacheData* store = GameCacheData::Instance.Get();
    if (store) store->levelInTime = engine::Clock::Now();
    FuHuoCiShuAD(0);
    doubleHitNumber = 0;
    if (LoadingUIPanel::Instance) LoadingUIPanel::Instance->Hide(false, true);
    if (InternalUIController* hud = Hud()) {
        hud->Hide();
        hud->Init(this, false);
    }
    AllCubeAnimatorEnd();
    // All three conditions must hold: a song with id 120, gold 0 and the challenge pattern at 0 is
    // stored, while id 900 is not.
    if (store && musicInfo.id < 900 && musicInfo.gold == 0 && store->ChallengeLevelPattern.Get() == 0) {
        store->GetNextOrdinaryMusic.Set(musicInfo.musicPath);
    }
}

void GameControllerForRuntime::ClearGameData() {
    currentGameData = GameData{};
    currentGameData.MaxScoreNoConver = 0;
}

// Works in two parts, with the end of the frame between them: the old role and vehicle are
// destroyed first, and the new role is built afterwards. Each early exit leaves `ready` false, so
// StartRun does nothing without a complete role.
engine::Routine GameControllerForRuntime::InitRole() {
    ready = false;
    if (vehicle) {
        engine::Destroy(vehicle.Get());
        vehicle.Reset();
    }
    if (mainBall) {
        engine::Destroy(&mainBall->gameObject());
        mainBall.Reset();
    }
    co_await engine::EndOfFrame();
    // Looked up after the wait, so the role built is the one selected now and no pointer into the
    // store is held across frames.
    GameCacheData* store = GameCacheData::Instance.Get();
    const RoleAssets* role = store ? store->GetSelectedRoleAssets("") : nullptr;
    const RoleAssets* ride = store ? store->GetSelectedVehicleAssets("") : nullptr;
    const engine::Template roleLook = role ? engine::Resources::LoadTemplate(role->Main) : engine::Template();
    if (!roleLook) {
        engine::Runtime::Get().ReportError("run", "no template for the selected role");
        co_return;
    }
    mainBall = roleLook.Instantiate().GetComponentInChildren<Ball>(true);
    if (!mainBall) {
        engine::Runtime::Get().ReportError("run", "the role's template \"" + role->Main + "\" carries no role");
        co_return;
    }
    const engine::Template rideLook = ride ? engine::Resources::LoadTemplate(ride->Main) : engine::Template();
    if (map) map->SetAllAllPartner(rideLook);
    mainBall->InitRoleTail(rideLook);
    mainBall->Initialize(railway ? &railway->transform() : nullptr, engine::Vec3(0.0f));
    mainBall->transform().SetEulerAngles(engine::Vec3(0.0f));
    ShowHideRole(true);
    SetRoleHP(role, ride);
    RefreshUserDelayTime();
    ready = true;
}

// Turns a negative latency into a distance and starts the railway that far back. At -0.16 seconds
// and a forward speed of 10, the railway and the start pad go to z = -1.6. A latency of 0 or more
// leaves both at 0, and DelayPlay holds the song back instead.
void GameControllerForRuntime::RefreshUserDelayTime() {
    BaseGameController::RefreshUserDelayTime();
    const float latency = UserDelayTime();
    float length = 0;
    if (latency < 0 && railway && map) {
        BaseUserDelayTime = latency * map->forwardSpeed;
        length = BaseUserDelayTime;
        if (IfiniteMode()) length = BaseUserDelayTime * (1 + SpeedAdd(currentGameData.IfiniteCount + 1));
    } else {
        BaseUserDelayTime = 0;
    }
    UserDelayLength(length);
    if (railway) railway->transform().SetPosition(engine::Vec3(0.0f, 0.0f, BaseUserDelayTime));
    SetStartCubeData(BaseUserDelayTime);
}

void GameControllerForRuntime::SetStartCubeData(float distence) {
    if (!map) return;
    if (BaseElement* start = map->Start.Get()) {
        const engine::Vec3 p = start->transform().position();
        start->transform().SetPosition(engine::Vec3(p.x, p.y, distence));
        // Lengthens the first jump by as much as the pad moved back, so its landing place stays
        // put: a jump of 8 from z = -1.6 becomes 9.6 and still ends at 8. Starting from
        // initJumpDistance keeps repeated calls from adding up.
        if (auto* pad = dynamic_cast<Jump*>(start)) pad->JumpDistance = pad->initJumpDistance - distence;
    }
    map->ResetIfiniteMode(IfiniteMode());
}

// The quit type and the mute setting are applied even when the run cannot start. Past the check,
// the railway and the ball are set going and the song start is queued; the song itself follows
// after the map's delay.
void GameControllerForRuntime::StartRun() {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (store) {
        store->Quit_Type.Set("level_play");
        MuteAudio(!store->SoundSwitch());
    }
    if (!ready || !map || !mainBall) return;
    if (railway) railway->ChangeStateTo(Railway::RailwayState::Move);
    mainBall->StartBall(0);
    Vibrate();
    Playing(true);
    Running(true);
    StartSong(DelayPlay(map->delayTime));
    ShowHideRole(true);
    // The start pad is triggered directly, with the role as the one entering it, so the run's
    // first jump does not wait for a contact.
    if (map->Start) map->Start->TriggerEnter(mainBall.Get());
    for (const auto& e : startFollowEnd) {
        // dynamic_cast gives null for an empty entry as well as for an element that is not a Jump,
        // so both are skipped.
        if (auto* pad = dynamic_cast<Jump*>(e.Get())) pad->StartFollowEndAnimator();
    }
}

// Only a positive latency is added: a delay of 1 with a latency of 0.2 waits 1.2 seconds, while
// -0.16 leaves it at 1. On the first lap the railway's start has already been moved back for a
// negative one.
engine::Routine GameControllerForRuntime::DelayPlay(float delay) {
    const float latency = UserDelayTime();
    if (latency > 0) delay += latency;
    return SongStart(delay, 0);
}

void GameControllerForRuntime::StartSong(engine::Routine start) {
    StopStartTimer();
    startTimer = StartRoutine(start);
}

engine::Routine GameControllerForRuntime::SongStart(float delay, float from) {
    // Measured in the railway's travel, which stands still while the run does not play; the song
    // starts with what the railway ran past the moment, so that it meets the elements on the beat.
    const float startZ = railway ? railway->transform().position().z : 0.0f;
    // Read once, so the whole wait is converted at the speed the railway had when it began.
    const float speed = railway ? railway->SpeedForward : 0.0f;
    for (;;) {
        // Waiting a frame before anything else lets StartSong store the id before the routine sets
        // startTimer to 0. The other way round, the id of a finished routine would remain and
        // Pause would not resume the song.
        co_await engine::NextFrame();
        // With no railway or no speed there is no travel to measure, so the song starts after this
        // one frame, whatever the delay.
        if (!railway || speed <= 0) break;
        const float ran = (railway->transform().position().z - startZ) / speed - delay;
        if (ran >= 0) {
            // Frames rarely fall on the exact moment. With a speed of 10 and a delay of 1, a
            // railway seen 10.3 units on is 0.03 seconds late, so at pitch 1.2 the song starts
            // 0.036 seconds in.
            from += ran * songPitch;
            break;
        }
    }
    // From here the audio source holds this play's song, and Pause may resume it.
    startTimer = 0;
    AudioUtility::SetTimeAndPlay(from);
    if (InternalUIController* hud = Hud()) hud->StopButtonHide(true);
}
