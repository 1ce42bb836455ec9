#include "game/data/bd_const.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "game/core/StaticState.h"
#include "game/data/ConfigLoader.h"
#include "game/data/TableJson.h"

namespace {

using TableJson::Json;

// Stores one member into its field, or says why it cannot.
template <class Field>
void Store(const Json& table, const char* name, Field& field) {
    const auto it = table.find(name);
    if (it == table.end()) return;
    try {
        if constexpr (std::is_same_v<Field, int>) {
            field = TableJson::ToInt(*it, name);
        } else if constexpr (std::is_same_v<Field, float>) {
            field = TableJson::ToFloat(*it, name);
        } else if constexpr (std::is_same_v<Field, std::string>) {
            if (!it->is_string()) throw TableJson::FieldError("not text");
            field = it->template get<std::string>();
        } else {
            field = TableJson::ToList<int>(*it, name, TableJson::ToInt);
        }
    } catch (const std::exception&) {
        engine::log::Error("error: info:{} value: {}", name, it->dump());
    }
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
    const Json table = Json::parse(asset.text(), nullptr, false);
    if (table.is_discarded() || !table.is_object()) {
        if (error) *error = "not one JSON object of constants";
        return false;
    }
    Store(table, "id", id);
    Store(table, "NextPriority", NextPriority);
    Store(table, "ConverCoinsPercent", ConverCoinsPercent);
    Store(table, "ConverTimeForward", ConverTimeForward);
    Store(table, "InputScale", InputScale);
    Store(table, "SlideSpeed", SlideSpeed);
    Store(table, "ScoreSingle", ScoreSingle);
    Store(table, "IntHP", IntHP);
    Store(table, "ReviveHP", ReviveHP);
    Store(table, "ResurrectionTime", ResurrectionTime);
    Store(table, "InvincibleTime", InvincibleTime);
    Store(table, "CameraDamp", CameraDamp);
    Store(table, "TokenName", TokenName);
    Store(table, "GoldUINumber", GoldUINumber);
    Store(table, "MaxInterRevenueScale", MaxInterRevenueScale);
    Store(table, "MaxRVRevenueScale", MaxRVRevenueScale);
    hasInit = true;
    return true;
}
