/*
 * Loads the game's catalogues from JSON text into GameCacheData. ApplyBuiltin goes through the
 * fixed list of file names, loads each as a text resource and passes it to ApplyText, which picks
 * the target field and record type by name. ReadList or ReadScalars then builds the values through
 * the ReadRecord overloads. Values are built apart from the store and assigned only when complete,
 * so a FieldError leaves the store's old data in place and becomes an error text.
 */
#include "game/data/CatalogueFiles.h"

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "game/data/GameCacheData.h"
#include "game/data/TableJson.h"

namespace CatalogueFiles {

namespace {

using TableJson::Json;
using TableJson::Read;

// The quoted keys are the contract with the data files, separate from the C++ field names. A key
// that differs from the file is simply not found, and the field keeps its default without an
// error, so change both together.
void ReadRecord(const Json& o, RoleAssets& r) {
    Read(o, "Name", r.Name);
    Read(o, "Main", r.Main);
    Read(o, "Head", r.Head);
    Read(o, "UnlockType", r.UnlockType);
    Read(o, "GoldNumber", r.GoldNumber);
    Read(o, "RoleAttributeType", r.RoleAttributeType);
    Read(o, "HP", r.HP);
    Read(o, "CoinPercent", r.CoinPercent);
    Read(o, "SettlementId", r.SettlementId);
    Read(o, "AdNumber", r.AdNumber);
    Read(o, "catAudio", r.catAudio);
    Read(o, "roleType", r.roleType);
}

void ReadRecord(const Json& o, RewardData& r) {
    Read(o, "rweardType", r.rweardType);
    Read(o, "goldNumber", r.goldNumber);
    Read(o, "diamondNumber", r.diamondNumber);
    Read(o, "probability", r.probability);
    Read(o, "head", r.head);
    Read(o, "roleId", r.roleId);
}

void ReadRecord(const Json& o, LandReward& r) {
    Read(o, "id", r.id);
    Read(o, "landRweardType", r.landRweardType);
    Read(o, "diamondNumber", r.diamondNumber);
    Read(o, "roleIdName", r.roleIdName);
    Read(o, "musicName", r.musicName);
    Read(o, "head", r.head);
}

void ReadRecord(const Json& o, LoginBonus& r) {
    // Pairs each JSON key with the address of the day it fills, so one loop serves all seven. The
    // pointers refer into r and are used only during this call.
    const std::pair<const char*, LandReward*> days[] = {
        {"OneDay", &r.OneDay},   {"TwoDay", &r.TwoDay}, {"ThreeDay", &r.ThreeDay}, {"FourDay", &r.FourDay},
        {"FiveDay", &r.FiveDay}, {"SixDay", &r.SixDay}, {"SevenDay", &r.SevenDay}};
    for (const auto& [name, day] : days) {
        const auto it = o.find(name);
        // A missing day keeps its default reward, while a day that is present but not an object
        // fails the whole file.
        if (it == o.end()) continue;
        if (!it->is_object()) throw TableJson::FieldError(std::string(name) + " is not an object");
        ReadRecord(*it, *day);
    }
}

void ReadRecord(const Json& o, PushDatas& r) {
    Read(o, "id", r.id);
    Read(o, "landRweardType", r.landRweardType);
    Read(o, "goldNumber", r.goldNumber);
    Read(o, "head", r.head);
    Read(o, "probability", r.probability);
}

void ReadRecord(const Json& o, ChallengeLevelDatas& r) {
    Read(o, "id", r.id);
    Read(o, "landRweardType", r.landRweardType);
    Read(o, "goldNumber", r.goldNumber);
}

void ReadRecord(const Json& o, PlayDiceDatas& r) {
    Read(o, "landRweardType", r.landRweardType);
    Read(o, "goldNumber", r.goldNumber);
    Read(o, "RoleName", r.RoleName);
    Read(o, "roleHead", r.roleHead);
    Read(o, "goldHead", r.goldHead);
}

void ReadRecord(const Json& o, AtuoUIPanel& r) { Read(o, "allAutoUIPanel", r.allAutoUIPanel); }

void ReadRecord(const Json& o, GoLuckyDrawData& r) {
    Read(o, "type", r.type);
    Read(o, "icon", r.icon);
    Read(o, "goldNumber", r.goldNumber);
}

void ReadRecord(const Json& o, StarReward& r) { Read(o, "rewardNumber", r.rewardNumber); }

void ReadRecord(const Json& o, RandomThemeData& r) {
    Read(o, "themeBG", r.themeBG);
    Read(o, "goShopThemeModel", r.goShopThemeModel);
}

// The record type selects the ReadRecord overload. An overload for a new record type belongs above
// this template, where the lookup from inside it can find it.
template <class Record>
std::vector<Record> ReadList(const Json& doc) {
    if (!doc.is_array()) throw TableJson::FieldError("not a JSON array of records");
    std::vector<Record> out;
    for (const auto& item : doc) {
        // One bad entry rejects the whole list: if the third of five records is a number, the two
        // already read are discarded with `out`.
        if (!item.is_object()) throw TableJson::FieldError("a record is not an object");
        // Each record starts from its defaults, so nothing carries over from the previous entry or
        // from the list now in the store.
        Record record;
        ReadRecord(item, record);
        out.push_back(std::move(record));
    }
    return out;
}

// The scene's scalar values and card looks, all or none.
struct Scalars {
    std::string GuideMusicName;
    std::string onTrialName;
    float onTrialTime = 0;
    std::vector<std::string> themeBG;
    std::vector<std::string> goShopThemeModel;
    RandomThemeData randomThemeData;
};

void ReadScalars(const Json& doc, GameCacheData& store) {
    if (!doc.is_object()) throw TableJson::FieldError("not a JSON object");
    // Starts from the store's current values, so a member missing from the file keeps what the
    // store already has rather than going back to a default. The initialisers follow the order of
    // the struct's fields, and adding a field means extending both, along with the reads and the
    // moves below.
    Scalars s{store.GuideMusicName, store.onTrialName,      store.onTrialTime,
              store.themeBG,        store.goShopThemeModel, store.randomThemeData};
    Read(doc, "GuideMusicName", s.GuideMusicName);
    Read(doc, "onTrialName", s.onTrialName);
    Read(doc, "onTrialTime", s.onTrialTime);
    Read(doc, "themeBG", s.themeBG);
    Read(doc, "goShopThemeModel", s.goShopThemeModel);
    if (const auto it = doc.find("randomThemeData"); it != doc.end()) {
        if (!it->is_object()) throw TableJson::FieldError("randomThemeData is not an object");
        ReadRecord(*it, s.randomThemeData);
    }
    // Reached only when no read above has thrown. The store is changed from here on, which is what
    // makes the update all or none.
    store.GuideMusicName = std::move(s.GuideMusicName);
    store.onTrialName = std::move(s.onTrialName);
    store.onTrialTime = s.onTrialTime;
    store.themeBG = std::move(s.themeBG);
    store.goShopThemeModel = std::move(s.goShopThemeModel);
    store.randomThemeData = std::move(s.randomThemeData);
}

// Each name serves both as the resource name below kFolder and as the key that ApplyText compares,
// so a new entry also needs a branch there. Without one, ApplyText answers "no such catalogue" and
// ApplyBuiltin quits the game.
constexpr const char* kFiles[] = {
    "Roles",        "Vehicles",           "themes",     "patchRole",           "patchTail",
    "dailyRewards", "landRewards",        "pushDatas",  "challengeLevelDatas", "playDiceDatas",
    "atuoUIPanel",  "goLuckyDrawRewards", "starReward", "GameCacheData"};

}  // namespace

bool ApplyText(GameCacheData& store, std::string_view fileName, std::string_view json, std::string* error) {
    const Json doc = TableJson::Parse(json);
    // Broken JSON arrives as a discarded document, not as an exception, so it is tested before any
    // reading starts.
    if (doc.is_discarded()) {
        if (error) *error = "not valid JSON";
        return false;
    }
    try {
        // The right-hand side finishes before the assignment, so a throw inside ReadList leaves
        // the old list untouched. A valid but empty array does replace the list with an empty one.
        if (fileName == "Roles")
            store.Roles = ReadList<RoleAssets>(doc);
        else if (fileName == "Vehicles")
            store.Vehicles = ReadList<RoleAssets>(doc);
        else if (fileName == "themes")
            store.themes = ReadList<RoleAssets>(doc);
        else if (fileName == "patchRole")
            store.patchRole = ReadList<RoleAssets>(doc);
        else if (fileName == "patchTail")
            store.patchTail = ReadList<RoleAssets>(doc);
        else if (fileName == "dailyRewards")
            store.dailyRewards = ReadList<RewardData>(doc);
        else if (fileName == "landRewards")
            store.landRewards = ReadList<LoginBonus>(doc);
        else if (fileName == "pushDatas")
            store.pushDatas = ReadList<PushDatas>(doc);
        else if (fileName == "challengeLevelDatas")
            store.challengeLevelDatas = ReadList<ChallengeLevelDatas>(doc);
        else if (fileName == "playDiceDatas")
            store.playDiceDatas = ReadList<PlayDiceDatas>(doc);
        else if (fileName == "atuoUIPanel")
            store.atuoUIPanel = ReadList<AtuoUIPanel>(doc);
        else if (fileName == "goLuckyDrawRewards")
            store.goLuckyDrawRewards = ReadList<GoLuckyDrawData>(doc);
        else if (fileName == "starReward") {
            if (!doc.is_object()) throw TableJson::FieldError("not a JSON object");
            // Reads into a copy, so a failed read leaves the stored reward whole and a missing
            // member keeps its current value.
            StarReward reward = store.starReward;
            ReadRecord(doc, reward);
            store.starReward = std::move(reward);
        } else if (fileName == "GameCacheData") {
            ReadScalars(doc, store);
        } else {
            if (error) *error = "no such catalogue";
            return false;
        }
    } catch (const TableJson::FieldError& e) {
        // Only FieldError becomes a false result; an exception of another type passes on to the
        // caller.
        if (error) *error = e.what();
        return false;
    }
    return true;
}

std::string ApplyBuiltin(GameCacheData& store) {
    std::string failed;
    // A failure does not end the loop, so a single report names every file that failed, and the
    // files that did load stay applied.
    for (const char* file : kFiles) {
        const auto text = engine::Resources::Load<engine::TextAsset>(std::string(kFolder) + file);
        // This reason stands when the resource is not found; ApplyText overwrites it when the text
        // is there but cannot be used.
        std::string error = "missing";
        if (text && ApplyText(store, file, text->text(), &error)) continue;
        // Entries are joined by commas, for example "Roles (missing), themes (not valid JSON)".
        failed += fmt::format("{}{} ({})", failed.empty() ? "" : ", ", file, error);
    }
    if (!failed.empty()) {
        // Without its catalogues the game has nothing to sell, reward or select.
        engine::Runtime::Get().ReportError("catalogues", "built-in catalogue files cannot be loaded: " + failed);
        engine::Application::Quit();
    }
    // The caller still gets the list after Quit has been requested, and an empty string means that
    // all files loaded.
    return failed;
}

}  // namespace CatalogueFiles
