/*
 * Gives each test its own throwaway installation and steps the game by hand. SetUp resets the
 * engine, points it at a new temporary folder, registers the Launch and Marimbola scenes and
 * writes the tables. Boot then loads Launch, whose objects are made by BuildLaunch, and runs
 * frames until the CountingController in Marimbola has been initialized. Tests look at the outcome
 * through the report file (Events), the broken list and the GameCacheData singleton (Store).
 * TearDown resets the engine before it closes the settings and deletes the folder.
 */
#pragma once
// A content folder with small data tables and catalogues, a settings file, a virtual clock and a
// frame loop, and the launch scene built the way content builds it, without its looks.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/Catalog.h"
#include "engine/assets/Sha256.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/store/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdvertisingVideoController.h"
#include "game/data/ConfigLoader.h"
#include "game/data/GameCacheData.h"
#include "game/platform/HeadphoneCheckController.h"
#include "game/run/BaseGameController.h"
#include "game/startup/AAManager.h"
#include "game/startup/GameManager.h"
#include "game/startup/Launch.h"
#include "game/startup/LoadingUIPanel.h"
#include "services/Reports.h"
#include "services/ServiceConfig.h"

namespace test {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The run controller of the test's main scene: it only counts how often the boot hands over.
class CountingController : public BaseGameController {
public:
    // Static because the scene builder creates the controller and the test holds no reference to
    // it. It must be zeroed for every run, or RunUntilLevel would succeed at once on an old count.
    static inline int initialized = 0;
    void Initialize() override {
        // The base runs first, so the count rises only after its Initialize has returned.
        BaseGameController::Initialize();
        ++initialized;
    }
};

// Songs by id: the tutorial, four free ordinary songs (one of them hard and a challenge song), a
// withdrawn one, a paid one, and one each of the prize kinds.
inline Json DefaultLevels() {
    Json rows = Json::object();
    // Builds a complete row of defaults, then lets extra overwrite single fields: for song 7 the
    // gold of 0 becomes 500 and musicUnlockType becomes 1.
    const auto add = [&](int id, int group, const std::string& path, Json extra = Json::object()) {
        Json row = {{"id", id},
                    {"group", group},
                    {"musicName", path},
                    {"musicPath", path},
                    {"headSprite", path},
                    {"gold", 0},
                    {"ad", 0},
                    {"musicUnlockType", 0},
                    {"disable", false},
                    {"difficultyType", 0},
                    {"musicType", 0},
                    {"forceTheme", ""},
                    {"speedAdd", {0.0, 0.1, 0.2, 0.3}}};
        for (const auto& [k, v] : extra.items()) row[k] = v;
        // The id is both the key, as text, and a field of the row; the two have to agree.
        rows[std::to_string(id)] = row;
    };
    add(1, 1, "tutorial");
    add(2, 1, "A");
    add(3, 1, "B", {{"difficultyType", 1}, {"musicType", 1}, {"ad", 1}, {"musicUnlockType", 2}});
    add(4, 2, "C");
    add(5, 2, "D", {{"forceTheme", "3"}});
    // Also hard and a challenge song, like song 3, so only the disable flag keeps it apart from
    // the songs that may be picked by those fields.
    add(6, 2, "Gone", {{"disable", true}, {"difficultyType", 1}, {"musicType", 1}});
    add(7, 2, "Paid", {{"gold", 500}, {"musicUnlockType", 1}});
    add(900, 3, "Special", {{"musicUnlockType", 4}});
    add(10000, 4, "Event", {{"ad", 1}, {"musicUnlockType", 2}});
    add(50000, 5, "Spin", {{"musicUnlockType", 4}});
    add(60000, 6, "Wheel", {{"musicUnlockType", 4}});
    return rows;
}

// The JSON library turns a braced list into an object when every item is a pair that starts with a
// string, and into an array otherwise. That makes the whole an object and {1, 2, 3} an array.
inline Json DefaultConstants() {
    return {{"id", 1},           {"NextPriority", {1, 2, 3}}, {"IntHP", 3},         {"ReviveHP", 3},
            {"SlideSpeed", 9.0}, {"TokenName", "Coin"},       {"GoldUINumber", 300}};
}

// Text 14 has no Russian entry and holds a {0} for its caller to fill in.
inline Json DefaultTexts() {
    return {{"1", {{"id", 1}, {"English", "Play"}, {"Russian", "Играть"}, {"Arabic", "العب"}}},
            {"14", {{"id", 14}, {"English", "{0}d"}, {"Arabic", "{0} يوم"}}}};
}

// The rows are out of id order on purpose of the checks: floor 2 lists 7, 3, 5, which tells file
// order from sorted order. The type sofa occurs on both floors, so a lookup needs the floor too.
inline Json DefaultCatHouse() {
    return {{"7", {{"id", 7}, {"type", "lamp"}, {"floor", 2}}},
            {"3", {{"id", 3}, {"type", "sofa"}, {"floor", 2}}},
            {"5", {{"id", 5}, {"type", "rug"}, {"floor", 2}}},
            {"1", {{"id", 1}, {"type", "sofa"}, {"floor", 1}}}};
}

inline RoleAssets Item(const std::string& name, RoleUnlockType unlock = RoleUnlockType::None, int adNumber = 0,
                       int settlementId = 0) {
    RoleAssets a;
    a.Name = name;
    a.UnlockType = unlock;
    a.AdNumber = adNumber;
    a.SettlementId = settlementId;
    return a;
}

// Base for the game tests. A derived fixture that overrides SetUp calls this one first, since the
// engine reset here would come too late after its own setup; in TearDown it calls this one last.
class GameTest : public ::testing::Test {
public:
    // A fixed morning, so that tests can count on how far midnight is: 15 hours after the start.
    static inline const engine::DateTime kStart = engine::DateTime::FromParts(2027, 1, 5, 9, 0, 0);

protected:
    // The loading screen with every node its faces use, and no look.
    static Tonvale::Qorr::LoadingUIPanel& LoadingScreen() {
        auto& screen = engine::GameObject::Create("LoadingUIPanel");
        auto& panel = screen.AddComponent<Tonvale::Qorr::LoadingUIPanel>();
        // Each node becomes a child of the screen object, so the panel finds the same parent and
        // child layout for its faces, texts and fill image.
        const auto node = [&](const char* name) -> engine::GameObject& {
            return engine::GameObject::Create(name, &screen.transform());
        };
        panel.initNode = node("initNode");
        panel.progressNode = node("progressNode");
        panel.failNode = node("failNode");
        panel.goNormal = node("goNormal");
        panel.goTips = node("goTips");
        panel.fillImage = node("fillImage").AddComponent<engine::ui::Image>();
        panel.progressText = node("progressText").AddComponent<engine::ui::Text>();
        panel.loadingText = node("loadingText").AddComponent<engine::ui::Text>();
        panel.downLoadText = node("downLoadText").AddComponent<engine::ui::Text>();
        panel.tileText = node("tileText").AddComponent<engine::ui::Text>();
        return panel;
    }

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "marimbola-game-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, hence the writable string, and creates a
        // folder with a unique name, so tests running side by side don't share files.
        root = ::mkdtemp(pattern.data());
        content = root / "content";
        fs::create_directories(content / "catalogs");
        fs::create_directories(root / "data");
        // Clears what an earlier test in the same process left in the engine, before the paths and
        // settings of this one are put in place.
        engine::Runtime::Get().Reset();
        UsePaths();
        engine::Settings::Open((root / "data" / "settings.db").string());
        engine::Clock::SetVirtual(kStart);
        engine::Screen::Set(540, 960, 96, 60);
        broken.clear();
        // Stores each failure as the table's name, a colon and the reason, the form the tests
        // compare against.
        ConfigLoader::OnBroken(
            [this](const std::string& name, const std::string& reason) { broken.push_back(name + ": " + reason); });
        // The builder runs when the scene loads, not here, so a test can still change debug or
        // withLaunchObjects after SetUp.
        engine::SceneManager::Register("Launch", [this](engine::Scene&) { BuildLaunch(); });
        engine::SceneManager::Register("Marimbola", [](engine::Scene&) {
            engine::GameObject::Create("GameController").AddComponent<CountingController>();
        });
        CountingController::initialized = 0;
        WriteTables();
    }
    void TearDown() override {
        // The objects go while the settings and folder still exist, so a write during the reset
        // still has somewhere to land.
        engine::Runtime::Get().Reset();
        engine::Settings::Close();
        fs::remove_all(root);
    }

    void UsePaths() {
        // The service configuration is read again whenever the paths change, because services.json
        // is looked for in the data folder.
        engine::Application::SetPaths((root / "data").string(), (root / "cache").string(), content.string());
        services::ServiceConfig::Reload();
    }

    static void WriteFile(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        // Binary mode keeps the bytes exact, which the sizes and hashes in the catalogue depend
        // on. The temporary stream is closed at the end of the statement, so the file is complete
        // when the function returns.
        std::ofstream(path, std::ios::binary) << text;
    }

    // The tables as the game ships them: built in, and through the packaged asset catalogue.
    void WriteTables(const std::map<std::string, std::string>& replace = {}) {
        // Each call starts from the defaults, so replacements from an earlier call are lost unless
        // they are passed again.
        std::map<std::string, std::string> tables = {{"bd_const", DefaultConstants().dump()},
                                                     {"datatable_level", DefaultLevels().dump()},
                                                     {"cat_house_building", DefaultCatHouse().dump()},
                                                     {"language_table", DefaultTexts().dump()}};
        // A name outside the four defaults is added as a further table and gets its own catalogue
        // entry.
        for (const auto& [name, text] : replace) tables[name] = text;
        for (const auto& [name, text] : tables) {
            WriteFile(content / "builtin" / "Json" / (name + ".json"), text);
            WriteFile(content / "files" / (name + ".json"), text);
        }
        engine::Catalog catalog{"main", "1", {}};
        for (const auto& [name, text] : tables) {
            catalog.entries["Assets/_Data/Json/" + name + ".json"] = {
                "files/" + name + ".json", static_cast<std::int64_t>(text.size()), Sha256Of(text)};
        }
        WriteFile(content / "catalogs" / "main.json", catalog.ToJson());
    }
    static std::string Sha256Of(const std::string& text) { return engine::Sha256Hex(text); }

    // What the launch scene of content holds, without its looks.
    void BuildLaunch() {
        if (!withLaunchObjects) return;
        auto& launch = engine::GameObject::Create("Launch").AddComponent<Tonvale::Qorr::Launch>();
        // Set before any frame runs; the store reads this switch when it answers questions about
        // the tutorial.
        launch.isDebug = debug;
        auto& storeObject = engine::GameObject::Create("GameCacheData");
        auto& store = storeObject.AddComponent<GameCacheData>();
        store.GuideMusicName = "tutorial";
        // The lists are filled by hand after the component exists. GameCacheData::InitData builds
        // the lookup maps from them, so a later change to a list needs another InitData.
        store.Roles = {Item("1"), Item("2", RoleUnlockType::Gold)};
        store.Vehicles = {Item("1"), Item("2", RoleUnlockType::Gold)};
        store.themes = {Item("1"), Item("2", RoleUnlockType::Gold), Item("3", RoleUnlockType::Gold), Item("-1")};
        engine::GameObject::Create("AAManager").AddComponent<AAManager>();
        auto& manager = engine::GameObject::Create("GameManager");
        manager.AddComponent<Tonvale::Qorr::GameManager>();
        manager.AddComponent<HeadphoneCheckController>();
        LoadingScreen();
        engine::GameObject::Create("AdvertisingVideoController").AddComponent<AdvertisingVideoController>();
    }

    // One step of the frame loop. Many tests pass 0.02 instead, which makes 50 frames a second and
    // whole seconds easy to count.
    static void Frame(double seconds = 1.0 / 60.0) { engine::Runtime::Get().Frame(seconds); }

    // Loads the launch scene and runs frames until the main scene's controller took over.
    bool Boot() {
        engine::SceneManager::LoadScene("Launch");
        return RunUntilLevel();
    }
    // Runs frames until the main scene's controller has been handed a level.
    // Downloads need real time to pass, so with `realSeconds` this also sleeps between frames.
    static bool RunUntilLevel(int maxFrames = 600, double realSeconds = 0) {
        // With realSeconds at 0 this moment has passed by the first check, so the frame limit
        // alone decides.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        for (int i = 0; CountingController::initialized == 0; ++i) {
            // Gives up only when both limits are spent: with 600 frames and 15 seconds, frame 601
            // still runs if the 15 seconds aren't over.
            if (i >= maxFrames && std::chrono::steady_clock::now() >= until) break;
            Frame();
            // Without the pause the frames would be used up, and a core kept busy, while a
            // download is still under way.
            if (realSeconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return CountingController::initialized > 0;
    }

    // A new process: fresh state, the same folders and settings file, the clock `days` later.
    void Relaunch(double days = 0) {
        // The settings file stays open and the broken list keeps its entries; only the engine's
        // state and the controller count start anew.
        engine::Runtime::Get().Reset();
        UsePaths();
        // Counted from kStart and not from the current time, so two calls with 1 both land on 6
        // January.
        engine::Clock::SetVirtual(kStart.AddDays(days));
        CountingController::initialized = 0;
    }

    // The reports so far, one object a line.
    std::vector<Json> Events(const std::string& event = {}) const {
        std::vector<Json> out;
        // If there is no report file yet, or ClearEvents has just removed it, the stream fails to
        // open and the result is an empty list.
        std::ifstream in(services::Reports::Path());
        std::string line;
        while (std::getline(in, line)) {
            Json j = Json::parse(line);
            if (event.empty() || j["event"] == event) out.push_back(std::move(j));
        }
        return out;
    }
    // Removing a file that doesn't exist is no error here, so this may be called before anything
    // was reported.
    void ClearEvents() const { fs::remove(services::Reports::Path()); }

    // Needs a living GameCacheData: call it after the launch scene has built one or the test has
    // created its own.
    static GameCacheData& Store() { return *GameCacheData::Instance; }

    fs::path root, content;
    bool debug = false;
    bool withLaunchObjects = true;  // false: an empty launch scene, for parts tested on their own
    std::vector<std::string> broken;
};

}  // namespace test
