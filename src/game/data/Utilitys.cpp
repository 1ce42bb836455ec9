/*
 * Sets the game's language at launch and looks up texts in it. Init puts the language in
 * CurrentLanguage, then creates the scene loader and starts notifications. GetInfoById reads
 * CurrentLanguage on each call, so a change shows from the next lookup on, while labels already
 * filled keep their text until they are updated. The device's own language matters only to IsRu.
 */
#include "game/data/Utilitys.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/TextDirection.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/core/StaticState.h"
#include "game/data/DataCfg.h"
#include "game/data/GameCacheData.h"
#include "game/platform/AndroidNotificationSender.h"
#include "game/startup/SwitchSceneUtility.h"
#include "services/DeviceBridge.h"

std::string LanguageName(LanguageType language) {
    switch (language) {
        case LanguageType::Def: return "Def";
        case LanguageType::English: return "English";
        case LanguageType::Russian: return "Russian";
        case LanguageType::Vietnamese: return "Vietnamese";
        case LanguageType::Indonesian: return "Indonesian";
        case LanguageType::Portuguese: return "Portuguese";
        case LanguageType::Spanish: return "Spanish";
        case LanguageType::Japanese: return "Japanese";
        case LanguageType::Korean: return "Korean";
        case LanguageType::German: return "German";
        case LanguageType::Italian: return "Italian";
        case LanguageType::French: return "French";
        case LanguageType::Turkish: return "Turkish";
        case LanguageType::Arabic: return "Arabic";
    }
    // Reached only by a number outside the enum, which a cast from an integer can produce; 20
    // gives "20".
    return std::to_string(static_cast<int>(language));
}

LanguageType LanguageOfDevice(const std::string& code) {
    static constexpr std::pair<const char*, LanguageType> kCodes[] = {
        {"ar", LanguageType::Arabic},     {"fr", LanguageType::French},     {"de", LanguageType::German},
        {"id", LanguageType::Indonesian}, {"it", LanguageType::Italian},    {"ja", LanguageType::Japanese},
        {"ko", LanguageType::Korean},     {"pt", LanguageType::Portuguese}, {"ru", LanguageType::Russian},
        {"es", LanguageType::Spanish},    {"tr", LanguageType::Turkish},    {"vi", LanguageType::Vietnamese}};
    // Only the first two characters count, so "pt_BR" is matched as "pt". An empty code gives an
    // empty prefix, which matches no entry and ends in English. The comparison is case-sensitive.
    const std::string prefix = code.substr(0, 2);
    for (const auto& [c, language] : kCodes) {
        if (prefix == c) return language;
    }
    return LanguageType::English;
}

bool Utilitys::IsRu() {
    // Asks the device, not CurrentLanguage, so the answer can be true while the game shows
    // English.
    return LanguageOfDevice(services::DeviceBridge::Get().SystemLanguage()) == LanguageType::Russian;
}

void Utilitys::Init() {
    // The static's initialiser runs once, so repeated calls of Init register the reset handler a
    // single time. The comma expression is there only to give the variable a value.
    static const bool hooked = (StaticState::OnReset([] { CurrentLanguage = LanguageType::English; }), true);
    (void)hooked;
    InitLanguage();
    InitLoadScene();
    InitNotification();
}

void Utilitys::InitLanguage() {
    // Every launch starts in English, whatever was chosen before or the device speaks; a language
    // picked in the settings holds until the next launch.
    CurrentLanguage = LanguageType::English;
    // The stored choice is overwritten as well, so that it agrees with CurrentLanguage; without a
    // player state only the variable is set.
    if (GameCacheData::Instance) GameCacheData::Instance->LanguageTypeData.Set(static_cast<int>(CurrentLanguage));
    const std::string name = LanguageName(CurrentLanguage);
    AnalyticsUtility::SetLanguage(name);
    AnalyticsUtility::UserSet_Language(name);
}

void Utilitys::InitLoadScene() {
    auto& load = engine::GameObject::Create("Load");
    load.AddComponent<SwitchSceneUtility>();
}

void Utilitys::InitNotification() { AndroidNotificationSender::Init(); }

std::string Utilitys::GetInfoById(int id) {
    const language_table* row = DataCfg::language_tables.Find(id);
    // An unknown id is logged and yields empty text, so callers such as LanguageController then
    // show a blank label.
    if (!row) {
        engine::log::Error("Language Table Has No Id {}", id);
        return {};
    }
    switch (CurrentLanguage) {
        case LanguageType::English: return row->English;
        case LanguageType::Russian: return row->Russian;
        case LanguageType::Vietnamese: return row->Vietnamese;
        case LanguageType::Indonesian: return row->Indonesian;
        case LanguageType::Portuguese: return row->Portuguese;
        case LanguageType::Spanish: return row->Spanish;
        case LanguageType::Japanese: return row->Japanese;
        case LanguageType::Korean: return row->Korean;
        case LanguageType::German: return row->German;
        case LanguageType::Italian: return row->Italian;
        case LanguageType::French: return row->French;
        case LanguageType::Turkish: return row->Turkish;
        case LanguageType::Arabic:
            // A pattern is filled by the caller first, who then marks the result.
            if (row->Arabic.find('{') != std::string::npos) return row->Arabic;
            return engine::text::MarkRightToLeft(row->Arabic);
        // Def has no column in the table; like a value outside the enum, it ends in the empty text
        // below.
        case LanguageType::Def: break;
    }
    return {};
}
