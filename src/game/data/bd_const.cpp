#include "game/data/bd_const.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "game/core/StaticState.h"
#include "game/data/ConfigLoader.h"
#include "game/data/TableJson.h"

namespace {

using TableJson::Json;

// Stores a member into its field when the value has the field's type: a number for the int and
// float fields (an int rounds halves to even), text for the text and an array of ints for the list.
template <class Field>
bool Store(const Json& value, Field& field) {
    const auto fits = [](const Json& v, auto read) {
        if (!v.is_number()) return false;
        try {
            (void)read(v, "");
            return true;
        } catch (const TableJson::FieldError&) {
            return false;  // out of range
        }
    };
    const auto isInt = [&](const Json& v) { return fits(v, TableJson::ToInt); };
    if constexpr (std::is_same_v<Field, int>) {
        if (!isInt(value)) return false;
        field = TableJson::ToInt(value, "");
    } else if constexpr (std::is_same_v<Field, float>) {
        if (!fits(value, TableJson::ToFloat)) return false;
        field = TableJson::ToFloat(value, "");
    } else if constexpr (std::is_same_v<Field, std::string>) {
        if (!value.is_string()) return false;
        field = value.template get<std::string>();
    } else {
        if (!value.is_array() || !std::all_of(value.begin(), value.end(), isInt)) return false;
        field = TableJson::ToList<int>(value, "", TableJson::ToInt);
    }
    return true;
}

// Applies the members that fit their fields, in the fields' order; lists the ones that do not.
std::string Apply(const Json& table) {
    std::string ignored;
    const auto member = [&](const char* name, auto& field) {
        const auto it = table.find(name);
        if (it == table.end() || Store(*it, field)) return;
        ignored += fmt::format("{}{} value: {}", ignored.empty() ? "" : ", ", name, it->dump());
    };
    member("id", bd_const::id);
    member("NextPriority", bd_const::NextPriority);
    member("ConverCoinsPercent", bd_const::ConverCoinsPercent);
    member("ConverTimeForward", bd_const::ConverTimeForward);
    member("InputScale", bd_const::InputScale);
    member("SlideSpeed", bd_const::SlideSpeed);
    member("ScoreSingle", bd_const::ScoreSingle);
    member("IntHP", bd_const::IntHP);
    member("ReviveHP", bd_const::ReviveHP);
    member("ResurrectionTime", bd_const::ResurrectionTime);
    member("InvincibleTime", bd_const::InvincibleTime);
    member("CameraDamp", bd_const::CameraDamp);
    member("TokenName", bd_const::TokenName);
    member("GoldUINumber", bd_const::GoldUINumber);
    member("MaxInterRevenueScale", bd_const::MaxInterRevenueScale);
    member("MaxRVRevenueScale", bd_const::MaxRVRevenueScale);
    return ignored;
}

Json ParseObject(std::string_view text) {
    Json table = TableJson::Parse(text);
    return table.is_object() ? table : Json();
}

void Reset() {
    bd_const::id = 0;
    bd_const::NextPriority.clear();
    bd_const::ConverCoinsPercent = bd_const::ConverTimeForward = bd_const::InputScale = 0;
    bd_const::SlideSpeed = bd_const::ScoreSingle = 0;
    bd_const::IntHP = bd_const::ReviveHP = 0;
    bd_const::ResurrectionTime = bd_const::InvincibleTime = bd_const::CameraDamp = 0;
    bd_const::TokenName.clear();
    bd_const::GoldUINumber = 0;
    bd_const::MaxInterRevenueScale = bd_const::MaxRVRevenueScale = 0;
    bd_const::hasInit = false;
}

}  // namespace

void bd_const::Init() {
    static const bool hooked = (StaticState::OnReset(Reset), true);
    (void)hooked;
    ConfigLoader::Load("bd_const",
                       [](const engine::TextAsset& asset, std::string* error) { return OnLoaded(asset, error); });
}

bool bd_const::OnLoaded(const engine::TextAsset& asset, std::string* error) {
    const auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    const Json table = ParseObject(asset.text());
    if (table.is_null()) return fail("not one JSON object of constants");
    // A newer copy may carry a member of the wrong type, and a field left at 0 (no lives, say)
    // would break the game: every field starts from the built-in copy, which must be sound.
    const auto builtinAsset = engine::Resources::Load<engine::TextAsset>(ConfigLoader::BuiltinPath("bd_const"));
    if (!builtinAsset) return fail("the built-in copy of the constants is missing");
    const Json builtin = ParseObject(builtinAsset->text());
    if (builtin.is_null()) return fail("the built-in copy of the constants is not one JSON object");
    if (const std::string bad = Apply(builtin); !bad.empty()) {
        return fail("the built-in copy of the constants has members of the wrong type: " + bad);
    }
    if (const std::string ignored = Apply(table); !ignored.empty()) {
        engine::log::Error("error: info:{} (of the wrong type; the built-in values stay)", ignored);
    }
    hasInit = true;
    return true;
}
