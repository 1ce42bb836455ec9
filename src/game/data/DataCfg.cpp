/*
 * Turns the JSON text of three tables into typed rows and tracks which tables have arrived. Init
 * requests each table from ConfigLoader, whose callback comes back to ApplyTable; that picks the
 * target by name and lets ParseTable fill it. A table's flag turns true after a successful parse,
 * and hasInit combines the flags. The tables and flags are static and are emptied together on a
 * reset.
 */
#include "game/data/DataCfg.h"

#include <charconv>

#include "engine/assets/TextAsset.h"
#include "game/core/StaticState.h"
#include "game/data/ConfigLoader.h"
#include "game/data/TableJson.h"

namespace {

using TableJson::Json;
using TableJson::Read;

// The overloads differ in the row type, and ParseTable picks one through its Row parameter. They
// stand above the template because that is where it looks the name up; an overload for a new table
// belongs here too.
void ReadRow(const Json& o, datatable_level& r) {
    Read(o, "id", r.id);
    Read(o, "group", r.group);
    Read(o, "musicName", r.musicName);
    Read(o, "artName", r.artName);
    Read(o, "musicPath", r.musicPath);
    Read(o, "headSprite", r.headSprite);
    Read(o, "scene", r.scene);
    Read(o, "baseSpeed", r.baseSpeed);
    Read(o, "difficultyType", r.difficultyType);
    Read(o, "gold", r.gold);
    Read(o, "ad", r.ad);
    Read(o, "musicUnlockType", r.musicUnlockType);
    Read(o, "builtin", r.builtin);
    Read(o, "disable", r.disable);
    Read(o, "labelType", r.labelType);
    Read(o, "musicType", r.musicType);
    Read(o, "newSortId", r.newSortId);
    Read(o, "isPopuler", r.isPopuler);
    Read(o, "endOrder", r.endOrder);
    Read(o, "forceTheme", r.forceTheme);
    Read(o, "speedAdd", r.speedAdd);
}

void ReadRow(const Json& o, cat_house_building& r) {
    Read(o, "id", r.id);
    Read(o, "type", r.type);
    Read(o, "floor", r.floor);
    Read(o, "selectableConditions", r.selectableConditions);
    Read(o, "unlockNumber", r.unlockNumber);
    Read(o, "icon", r.icon);
    Read(o, "floorUnlock", r.floorUnlock);
}

void ReadRow(const Json& o, language_table& r) {
    Read(o, "id", r.id);
    Read(o, "English", r.English);
    Read(o, "Chinese", r.Chinese);
    Read(o, "Russian", r.Russian);
    Read(o, "Vietnamese", r.Vietnamese);
    Read(o, "Indonesian", r.Indonesian);
    Read(o, "Portuguese", r.Portuguese);
    Read(o, "Spanish", r.Spanish);
    Read(o, "Japanese", r.Japanese);
    Read(o, "Korean", r.Korean);
    Read(o, "German", r.German);
    Read(o, "Italian", r.Italian);
    Read(o, "French", r.French);
    Read(o, "Turkish", r.Turkish);
    Read(o, "Arabic", r.Arabic);
}

// One JSON object from decimal ids to row objects; all or nothing.
template <class Row>
bool ParseTable(std::string_view json, TableMap<Row>& into, std::string* error) {
    const auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    const Json doc = TableJson::Parse(json);
    if (doc.is_discarded()) return fail("not valid JSON");
    if (!doc.is_object()) return fail("not a JSON object of rows");
    TableMap<Row> rows;
    for (const auto& [key, value] : doc.items()) {
        int id = 0;
        const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
        // The whole key must be one int. "12" and "-3" pass; "12a" stops early, an empty key has
        // no digits, and a number beyond int sets ec. "7" and "07" both give 7, and then the later
        // row takes the earlier one's place.
        if (ec != std::errc() || end != key.data() + key.size()) return fail("row name '" + key + "' is no integer");
        if (!value.is_object()) return fail("row " + key + " is not an object");
        Row row;
        try {
            ReadRow(value, row);
        } catch (const TableJson::FieldError& e) {
            return fail("row " + key + ": " + e.what());
        }
        rows.Add(id, std::move(row));
    }
    // The target changes only here, after the last row has parsed, so a failure halfway leaves the
    // earlier contents as they were.
    into = std::move(rows);
    return true;
}

void Request(const std::string& name) {
    // emplace keeps a flag that is already there, so a repeated request does not turn a loaded
    // table back to false.
    DataCfg::flags.emplace(name, false);
    ConfigLoader::Load(name, [name](const engine::TextAsset& asset, std::string* error) {
        // On false the flag stays false and ConfigLoader calls this again with the built-in text.
        // If that fails too, hasInit keeps returning false.
        if (!DataCfg::ApplyTable(name, asset.text(), error)) return false;
        DataCfg::flags[name] = true;
        return true;
    });
}

}  // namespace

bool DataCfg::ApplyTable(std::string_view name, std::string_view json, std::string* error) {
    if (name == "datatable_level") return ParseTable(json, datatable_levels, error);
    if (name == "cat_house_building") return ParseTable(json, cat_house_buildings, error);
    if (name == "language_table") return ParseTable(json, language_tables, error);
    if (error) *error = "no such table";
    return false;
}

void DataCfg::Init() {
    // Registered on the first Init only. The flags go together with the rows, so that no table
    // counts as loaded while it is empty.
    static const bool hooked = (StaticState::OnReset([] {
                                    flags.clear();
                                    datatable_levels = {};
                                    cat_house_buildings = {};
                                    language_tables = {};
                                }),
                                true);
    (void)hooked;
    Request("datatable_level");
    Request("cat_house_building");
    Request("language_table");
}

bool DataCfg::hasInit() {
    for (const auto& [name, loaded] : flags) {
        if (!loaded) return false;
    }
    return true;
}
