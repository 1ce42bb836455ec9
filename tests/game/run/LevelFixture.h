/*
 * Builds a playable level in a temporary directory and steps it frame by frame. SetUp resets the
 * engine's shared state, opens fresh settings, and registers the songs, role, vehicle and element
 * templates that a load needs. A test then calls Scene, or lets Load do it, and Load hands a
 * generated map to the controller and runs frames until the role is ready. From there Frames and
 * Seconds are what advance time, and the small accessors read the result through ctrl and the live
 * ball. Latency must be set after SetUp, which puts it to 0, and before Load.
 */
#pragma once
// A level played by the real run controller, railway, map, role and elements, built from small
// stand-in templates: pads, a finish with its pad, pick-ups and a probe element that records how
// the map moves it. A silent song plays on the virtual clock. No HUD, looks or theme sets.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SongPlayer.h"
#include "engine/audio/SongTimeline.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/input/Haptics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/store/Settings.h"
#include "game/data/GameCacheData.h"
#include "game/data/bd_const.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/elements/Elements.h"
#include "game/run/elements/Finish.h"
#include "game/run/elements/Jump.h"
#include "game/run/elements/Pickable.h"
#include "game/run/map/GameMap.h"
#include "game/run/map/LevelGeometry.h"
#include "game/run/map/MapData.h"
#include "game/run/railway/Railway.h"
#include "game/run/role/Ball.h"

namespace test {

// An element that records each distance the map moves it at.
class ProbeElement : public BaseElement {
public:
    // Holds one entry per call, in call order, so a test can check both how often and where the
    // element was moved.
    std::vector<float> seen;
    void UpdateElement(float dis) override { seen.push_back(dis); }
};

// Counts what the endless recycling asks of the controller.
class CountingRunController : public GameControllerForRuntime {
public:
    int lengthRefreshes = 0;
    // Counts first and then runs the real refresh, so the controller behaves as it would without
    // the counter.
    void RefreshUserDelayLength() override {
        ++lengthRefreshes;
        GameControllerForRuntime::RefreshUserDelayLength();
    }
};

// gtest makes a new fixture per test, but some tests call TearDown and SetUp themselves to run
// several cases. These must also set ctrl to null, because neither method does.
class LevelTest : public ::testing::Test {
protected:
    // The fixed step of each frame, so 60 frames make one second of play.
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr float kSpeed = 10;
    static constexpr float kDelay = 1;
    // The catalogue indices of the stand-ins.
    static constexpr int kPad = 2;
    static constexpr int kPickable = 6;
    static constexpr int kFinish = 8;
    static constexpr int kProbe = 9;

    void SetUp() override {
        // mkdtemp replaces the six X characters in place, which is why the path is held in a
        // writable string; each set-up gets its own directory.
        std::string pattern = (std::filesystem::temp_directory_path() / "marimbola-level-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        // The reset comes before any object is created, so nothing from an earlier test takes part
        // in this level.
        engine::Runtime::Get().Reset();
        engine::Application::SetPaths(root.string(), root.string(), root.string());
        engine::Settings::Open((root / "settings.db").string());
        engine::Screen::Set(540, 960, 96, 60);
        engine::Clock::SetVirtual(engine::DateTime::FromParts(2027, 1, 5, 9));
        engine::Haptics::Reset();
        bd_const::IntHP = 3;
        bd_const::ReviveHP = 3;
        bd_const::InvincibleTime = 3;
        SetLatency(0);

        // The store has to exist before AddSong, which writes straight into its tables.
        auto& storeObject = engine::GameObject::Create("GameCacheData");
        store = &storeObject.AddComponent<GameCacheData>();
        store->GuideMusicName = "tutorial";
        AddSong(1, "tutorial");
        AddSong(2, "song");
        store->PlayerPlayMusicID("song");
        store->sceneIndex = 1;
        store->allRoleInfoDic["1"] = RoleAssets{"1", "test/Role"};
        store->allVehicleInfoDic["1"] = RoleAssets{"1", "test/Vehicle"};
        engine::Resources::Register("test/Role", RoleTemplate());
        engine::Resources::Register(
            "test/Vehicle", engine::Template("test/Vehicle", [](engine::Transform* parent) -> engine::GameObject& {
                return engine::GameObject::Create("Vehicle", parent);
            }));

        auto& catalogue = engine::GameObject::Create("Elements").AddComponent<Elements>();
        EiementItem item;
        item.Jump = Element<Jump>("Jump", {level::kPadHalfWidth, level::kPadHalfHeight, level::kPadHalfDepth});
        item.Pickable = Element<Pickable>("Pickable", {0.5f, 1.0f, 0.15f});
        // The probe sits in the Floor slot, so map records for that slot create an element that
        // logs its distances.
        item.Floor = Element<ProbeElement>("Probe", {0.5f, 0.5f, 0.5f});
        item.Finish = FinishTemplate();
        catalogue.eiementItems = {item};
    }

    void TearDown() override {
        // Objects go while the settings are still open, and the settings are closed before the
        // directory that holds their file is removed.
        engine::Runtime::Get().Reset();
        engine::Settings::Close();
        std::filesystem::remove_all(root);
    }

    // Puts the row in two places, by path and in the list. They are separate copies, so a test
    // that later edits the entry found by path leaves the list's row unchanged.
    void AddSong(int id, const std::string& path, std::vector<float> speedAdd = {0.0f, 0.1f, 0.2f}) {
        datatable_level row;
        row.id = id;
        row.musicPath = path;
        row.speedAdd = std::move(speedAdd);
        store->allMusicInfoDic[path] = row;
        store->allMusicInfoItmes.push_back(row);
    }

    static void SetLatency(float seconds) { engine::Settings::SetFloat("User_Delay_Time", seconds); }

    template <class T>
    static engine::Template Element(const std::string& name, engine::Vec3 half) {
        // The lambda captures the size and name by value because the template is instantiated long
        // after this call has returned.
        return engine::Template(name, [half, name](engine::Transform* parent) -> engine::GameObject& {
            auto& go = engine::GameObject::Create(name, parent);
            // The collider takes a full size, so the half extents are doubled: the pick-up's {0.5,
            // 1.0, 0.15} becomes a box of {1, 2, 0.3}.
            go.AddComponent<engine::BoxCollider>().size = half * 2.0f;
            go.AddComponent<T>();
            return go;
        });
    }

    static engine::Template FinishTemplate() {
        return engine::Template("Finish", [](engine::Transform* parent) -> engine::GameObject& {
            auto& go = engine::GameObject::Create("Finish", parent);
            go.AddComponent<engine::BoxCollider>().size = {2 * level::kFullHalfWidth, 4.0f, 0.3f};
            auto& finish = go.AddComponent<Finish>();
            auto& pad = engine::GameObject::Create("FinishPad", &go.transform());
            // The landing pad is a child placed 1 unit past the finish, so it moves along with it.
            pad.transform().SetLocalPosition({0, 0, 1});
            pad.AddComponent<engine::BoxCollider>().size = {2 * level::kFullHalfWidth, 1.0f, 0.3f};
            finish.jumpFinish = &pad.AddComponent<Jump>();
            return go;
        });
    }

    static engine::Template RoleTemplate() {
        return engine::Template("test/Role", [](engine::Transform* parent) -> engine::GameObject& {
            auto& go = engine::GameObject::Create("Role", parent);
            go.AddComponent<engine::Rigidbody>();
            go.AddComponent<engine::SphereCollider>().radius = level::kRoleRadius;
            // The chain is Role, Model, Node, Ball01, Ball. The component is given Model as its
            // model and Ball01, not the innermost Ball, as its role object.
            auto& model = engine::GameObject::Create("Model", &go.transform());
            auto& node = engine::GameObject::Create("Node", &model.transform());
            auto& body = engine::GameObject::Create("Ball01", &node.transform());
            engine::GameObject::Create("Ball", &body.transform());
            auto& ball = go.AddComponent<Ball>();
            ball.ballModelObj = &model;
            ball.ballRoleObj = &body;
            return go;
        });
    }

    static ElementData Record(int id, const std::string& name, CubeType kind, engine::Vec3 pos,
                              float jumpDistance = 0) {
        // Leaves musicTime alone; StraightMap fills it in afterwards for the pads and the finish
        // that belong to a moment of the song.
        ElementData r;
        r.id = id;
        r.name = name;
        r.cubeType = kind;
        r.pos = pos;
        r.jumpDistance = jumpDistance;
        return r;
    }

    // The z at which the role's first contact with a pad falls on `musicTime`.
    static float PadZ(float musicTime) { return kSpeed * (kDelay + musicTime) + level::kPadReach; }

    // A start pad, pads at x 0 on every `every` seconds of song from 0 until `last`, then the finish.
    static std::shared_ptr<MapData> StraightMap(float every = 0.5f, float last = 4.0f) {
        auto map = std::make_shared<MapData>();
        map->name = "song";
        map->forwardSpeed = kSpeed;
        map->forwardSpeedTwo = kSpeed;
        map->delayTime = kDelay;
        map->songTimeline = SilentSong();
        std::vector<float> times;
        // The small tolerance keeps the last pad when repeated adding drifts just above `last`.
        // The defaults give nine times, from 0 to 4 in steps of 0.5.
        for (float t = 0; t <= last + 1e-4f; t += every) times.push_back(t);
        // The start pad stands at z 0, so its jump distance equals the z of the first pad: 10 * (1
        // + 0) + kPadReach.
        map->elements.push_back(Record(kPad, "Start", CubeType::None, {0, 0, 0}, PadZ(times[0])));
        for (size_t i = 0; i < times.size(); ++i) {
            const float z = PadZ(times[i]);
            // Each jump ends on the next pad. With the defaults that is 5 units, 0.5 s at speed
            // 10; the last pad has no successor and aims one interval on, where the finish stands.
            const float next = i + 1 < times.size() ? PadZ(times[i + 1]) : PadZ(times[i] + every);
            ElementData pad = Record(kPad, "Jump" + std::to_string(i), CubeType::Jump, {0, 0, z}, next - z);
            pad.musicTime = times[i];
            map->elements.push_back(pad);
        }
        // One interval after `last`: by default at 4.5 s, which is z 55 + kPadReach. It stays the
        // last element, and a test removes it by popping the back.
        ElementData finish = Record(kFinish, "Finish", CubeType::Finish, {0, 0, PadZ(last + every)});
        finish.musicTime = last + every;
        map->elements.push_back(finish);
        return map;
    }

    // Only a start pad and a finish at `finishZ`: a level whose length is known.
    static std::shared_ptr<MapData> BareMap(float finishZ, float delay = kDelay) {
        auto map = std::make_shared<MapData>();
        map->name = "song";
        map->forwardSpeed = kSpeed;
        // The second speed is 15 against a first of 10, so the two can be told apart; StraightMap
        // keeps them equal.
        map->forwardSpeedTwo = kSpeed * 1.5f;
        map->delayTime = delay;
        map->songTimeline = SilentSong();
        map->elements.push_back(Record(kPad, "Start", CubeType::None, {0, 0, 0}, 5));
        map->elements.push_back(Record(kFinish, "Finish", CubeType::Finish, {0, 0, finishZ}));
        return map;
    }

    static std::shared_ptr<engine::SongTimeline> SilentSong() {
        // Built once per process and shared by every map, so a change made to it in one test would
        // show in the next.
        static std::shared_ptr<engine::SongTimeline> song = [] {
            auto timeline = std::make_shared<engine::SongTimeline>();
            timeline->name = "song";
            constexpr int kRate = 8000;
            timeline->sampleRate = kRate;
            // 8000 samples a second for 120 seconds gives 960000 zero samples, far longer than the
            // default map's 4.5 s.
            timeline->clip = engine::AudioClip::FromSamples("song", kRate, 1, std::vector<float>(kRate * 120, 0.0f));
            return timeline;
        }();
        return song;
    }

    // The main scene's objects: the controller with its song player, the railway.
    template <class Controller = GameControllerForRuntime>
    Controller& Scene() {
        auto& object = engine::GameObject::Create("GameController");
        auto& controller = object.AddComponent<Controller>();
        controller.maudioSource = &object.AddComponent<engine::AudioSource>();
        controller.mplayer = &object.AddComponent<engine::SongPlayer>();
        controller.railway = &engine::GameObject::Create("Railway").AddComponent<Railway>();
        // ctrl keeps the base type for the helpers, while the returned reference has the concrete
        // type, so a test can read a counting controller's own fields.
        ctrl = &controller;
        return controller;
    }

    // Sets the level up as a finished load does and waits for the role.
    void Load(std::shared_ptr<MapData> map = StraightMap()) {
        // A controller made earlier by the test is kept, which is how a special controller type
        // gets used.
        if (!ctrl) Scene();
        ctrl->musicInfo = *store->GetMusicInfo(store->PlayerPlayMusicID());
        ctrl->LoadFinish(std::move(map));
        // The role is not there at once, so up to ten frames are run for it.
        for (int i = 0; i < 10 && !ctrl->ready; ++i) Frames(1);
        // A failed assertion here ends Load only; the calling test goes on to its next statement.
        ASSERT_TRUE(ctrl->ready);
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Runtime::Get().Frame(kFrame);
    }
    // Rounds to the nearest frame, because truncating a quotient just below a whole number, such
    // as 0.3 s over 1/60, could lose one of the 18 frames.
    static void Seconds(double s) { Frames(static_cast<int>(std::lround(s / kFrame))); }

    // Needs a live role, so it is meant for use after Load has succeeded.
    Ball& Role() const { return *BaseBall::theBall; }
    float RailZ() const { return ctrl->railway->transform().position().z; }
    // Dereferences the map, so after a failed load a test has to check GetGameMap itself.
    GameMap& Map() const { return *ctrl->GetGameMap(); }
    float SongTime() const { return ctrl->maudioSource->time(); }
    bool SongPlaying() const { return ctrl->maudioSource->isPlaying(); }

    std::filesystem::path root;
    GameCacheData* store = nullptr;
    GameControllerForRuntime* ctrl = nullptr;
};

}  // namespace test
