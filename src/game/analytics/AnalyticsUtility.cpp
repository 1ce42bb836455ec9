#include "game/analytics/AnalyticsUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "game/core/StoredText.h"
#include "game/data/GameCacheData.h"
#include "game/data/StarLadder.h"
#include "game/platform/MPNative.h"
#include "game/run/BaseGameController.h"
#include "game/startup/GameManager.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/screens/InternalUIController.h"

namespace {

using services::Properties;
using services::Value;
using Tonvale::Qorr::GameManager;

std::map<std::string, Value> superProperties;

std::string Now() { return engine::Clock::Now().Format("yyyy-MM-dd HH:mm:ss"); }
std::int64_t Int(int v) { return v; }

GameCacheData* Store() { return GameCacheData::Instance.Get(); }
bool IsDayNew() { return GameManager::Instance && GameManager::Instance->isDayNew; }

std::string SkinUse(GameCacheData& store) { return store.GetSelectedRole() + "_" + store.GetSelectedVehicle(); }

int LevelId(GameCacheData& store, const std::string& name) {
    const datatable_level* row = store.GetMusicInfoItem(name);
    return row ? row->id : 0;
}

}  // namespace

void AnalyticsUtility::Send(std::string_view event, const Properties& properties) {
    services::Reports::Append("analytics", event, properties);
}

void AnalyticsUtility::User(std::string_view operation, const Properties& properties) {
    services::Reports::Append("analytics", operation, properties);
}

void AnalyticsUtility::Attribution(std::string_view event, const Properties& properties) {
    services::Reports::Append("attribution", event, properties);
}

void AnalyticsUtility::SetSuper(const std::string& name, Value value) { superProperties[name] = std::move(value); }

void AnalyticsUtility::StartManually() {
    superProperties.clear();
    Send("start", {{"timeZone", "local"}, {"shareWithAttribution", true}});
    Attribution("start", {{"customerUserId", "local-user"}});
}

void AnalyticsUtility::RegisterDynamicSuperProperties() {
    Properties props;
    for (const auto& [name, value] : superProperties) props.emplace_back(name, value);
    for (const auto& [name, value] : dynamicPops.props) props.emplace_back(name, value);
    Send("register_super_properties", props);
}

void AnalyticsUtility::SetAudio(const std::string& str) {
    SetSuper("Audio", str);
    RegisterDynamicSuperProperties();
}

void AnalyticsUtility::SetLanguage(const std::string& language) {
    SetSuper("Language", language);
    RegisterDynamicSuperProperties();
}

void AnalyticsUtility::GameMode(const std::string& mode) {
    SetSuper("Mode", mode);
    RegisterDynamicSuperProperties();
}

void AnalyticsUtility::UpdateStars() {
    if (auto* store = Store()) SetSuper("Stars", Int(store->GetStarNumber()));
}

void AnalyticsUtility::UpdateLevel_In() {
    if (auto* store = Store()) {
        const std::string name = store->PlayerPlayMusicID();
        SetSuper("Levelid", Int(LevelId(*store, name)));
        SetSuper("Name", name);
    }
}

void AnalyticsUtility::UserAdd_Coins(int num) { User("user_add", {{"Coins", Int(num)}}); }
void AnalyticsUtility::UserAdd_Diamonds(int num) { User("user_add", {{"Diamonds", Int(num)}}); }
void AnalyticsUtility::UserAdd_Stars(int num) { User("user_add", {{"Stars", Int(num)}}); }
void AnalyticsUtility::UserAdd_OpenNum() { User("user_add", {{"OpenNum", Int(1)}}); }

void AnalyticsUtility::UserAdd_PlayDays() {
    User("user_add", {{"PlayDays", Int(1)}});
    if (auto* store = Store()) store->LoginDayNumber.Set(StoredText::Plus(store->LoginDayNumber.Get(), 1));
}

void AnalyticsUtility::UserAdd_NewUserPlayTime(int num) {
    if (IsDayNew()) User("user_add", {{"NewUserPlayTime", Int(num)}});
}

void AnalyticsUtility::UserSetOnce_First_LoginTime() { User("user_set_once", {{"First_LoginTime", Now()}}); }
void AnalyticsUtility::UserSetOnce_FirstVersion() {
    User("user_set_once", {{"FirstVersion", engine::Application::version()}});
}
void AnalyticsUtility::UserSetOnce_Cpu_type() { User("user_set_once", {{"cpu_type", MPNative::GetCPU()}}); }
void AnalyticsUtility::UserSet_PhoneModel() { User("user_set", {{"PhoneModel", "desktop"}}); }
void AnalyticsUtility::UserSet_OSVersion() { User("user_set", {{"OSVersion", "linux"}}); }
void AnalyticsUtility::UserSet_NowVersion() { User("user_set", {{"NowVersion", engine::Application::version()}}); }
void AnalyticsUtility::UserSet_last_game_start_time() { User("user_set", {{"last_game_start_time", Now()}}); }
void AnalyticsUtility::UserSet_Language(const std::string& language) { User("user_set", {{"Language", language}}); }
void AnalyticsUtility::UserSet_NewLastPage(const std::string& page) {
    if (IsDayNew()) User("user_set", {{"NewLastPage", page}});
}
void AnalyticsUtility::UserSet_Scene() {}

void AnalyticsUtility::Track_Login(bool isNew, bool isfirstlogin, const std::string& logType, int pushID,
                                   int loginDay) {
    GameMode("Normal");
    GameCacheData* store = Store();
    std::string quitType = "other";
    if (store) {
        const bool noAds = store->AdDisableData.Get() == 1;
        User("user_set", {{"Ads_Status", noAds ? "No_Ads" : "Normal"}});
        SetSuper("levelwin", Int(store->GetThreeStarNumber()));
        SetSuper("levelin", Int(store->GameLevelInSumNumber.Get()));
        SetSuper("IsNew", isNew);
        SetSuper("Ads_Status", noAds ? "No_Ads" : "Normal");
        SetSuper("Stars", Int(store->GetStarNumber()));
        SetSuper("Scene", Int(store->SceneIndex()));
        quitType = store->Quit_Type.Get();
    }
    RegisterDynamicSuperProperties();
    Send("Login", {{"Isfirstlogin", isfirstlogin},
                   {"LogType", logType},
                   {"PushID", Int(pushID)},
                   {"LoginDay", Int(loginDay)},
                   {"Quit_Type", quitType}});
}

void AnalyticsUtility::Track_Loading(int time, const std::string& ctype) {
    GameCacheData* store = Store();
    if (!store || !GameManager::Instance) return;
    const bool level = ctype == "LevelIn";
    const std::string name = level ? store->PlayerPlayMusicID() : "Login";
    Send("Loading", {{"duration", Int(time)},
                     {"Ctype", ctype},
                     {"Name", name},
                     {"Levelid", Int(level ? LevelId(*store, name) : 0)}});
}

void AnalyticsUtility::Track_Leave_Game(bool /*isLevel*/, int duration, const std::string& name, int type,
                                        const std::string& page, bool /*isNew*/, bool isFirstLeave) {
    Send("Leave_Game", {{"Duration", Int(duration)},
                        {"Name", name},
                        {"Type", Int(type)},
                        {"IsFirstLeave", isFirstLeave},
                        {"Leave_Page", page}});
}

void AnalyticsUtility::Track_AudioChange(const std::string& str) { Send("AudioChange", {{"After_Audio", str}}); }

void AnalyticsUtility::Track_Resource_Update(int state, int type, const std::string& name, long long size,
                                             const std::string& error, long errorCode, const std::string& errorUrl) {
    Send("Resource_Update", {{"State", Int(state)},
                             {"Type", Int(type)},
                             {"Name", name},
                             {"Size", std::int64_t{size}},
                             {"ErrorCode", std::int64_t{errorCode}},
                             {"ErrorMessage", error},
                             {"ErrorUrl", errorUrl}});
}

void AnalyticsUtility::Track_Level_In(const std::string& name, bool /*isNew*/, const std::string& inType,
                                      const std::string& mode) {
    GameCacheData* store = Store();
    if (!store) return;
    store->playLevelType = inType;
    SetSuper("Levelid", Int(LevelId(*store, name)));
    SetSuper("Name", name);
    const int entries = StoredText::Plus(store->GameLevelInSumNumber.Get(), 1);
    store->GameLevelInSumNumber.Set(entries);
    SetSuper("levelin", Int(entries));
    SetSuper("levelwin", Int(store->GetThreeStarNumber()));
    SetSuper("Scene", Int(store->SceneIndex()));
    RegisterDynamicSuperProperties();
    GameMode(mode);
    store->MusicName.Set(name);
    const bool isFirst = store->GetFristIn(name) == 0;
    if (isFirst) store->SetFristIn(name);
    const bool dailyFirst = store->GetLevelInDailyFirstTime();
    Send("Level_In", {{"Name", name},
                      {"InType", inType},
                      {"LastName", store->LastNameID.Get()},
                      {"Times", Int(store->GetLevelStartSum(name))},
                      {"SkinUse", SkinUse(*store)},
                      {"IsDailyFirst", dailyFirst},
                      {"IsFirst", isFirst}});
}

void AnalyticsUtility::Track_Level_Quit(const std::string& name, int type, const std::string& inType) {
    GameCacheData* store = Store();
    if (!store) return;
    store->levelQuitvalue = type;
    const auto* root = InternalUIRootUIPanel::Instance.Get();
    const auto* hud = root ? root->internalUIController.Get() : nullptr;
    const auto* run = BaseGameController::theCtrl.Get();
    const double seconds = engine::Clock::Now().SecondsSince(store->levelInTime);
    Send("Level_Quit", {{"Name", name},
                        {"Type", Int(type)},
                        {"InType", inType},
                        {"Times", Int(store->GetLevelStartSum(name))},
                        {"Energy", Int(hud ? hud->energy : 0)},
                        {"Duration", std::int64_t{static_cast<std::int64_t>(std::max(0.0, seconds))}},
                        {"Star", Int(run ? StarLadder::Stars(run->currentGameData.Progress) : 0)}});
}

void AnalyticsUtility::Track_Ads_Banner(int BannerID) {
    GameCacheData* store = Store();
    Send("Ads_Banner", {{"AdsType", store ? store->bannerAdsType : std::string()},
                        {"Name", store ? store->bannerAdsLevelName : std::string()},
                        {"BannerID", Int(BannerID)}});
}

void AnalyticsUtility::Unclock_Suc(const std::string& name, const std::string& cType, int scene, bool /*isNew*/) {
    Send("Unclock_Suc", {{"Name", name}, {"CType", cType}, {"Scene", Int(scene)}});
}

void AnalyticsUtility::AppsFlyerTrack_Skin(const std::string& name) {
    if (isEscalationAF) Attribution("af_skin" + name);
    GameCacheData* store = Store();
    if (store && store->GetUseSkinNumber(name) == 0 && isEscalationAF) Attribution("af_skinuse");
}

void AnalyticsUtility::Af_iaa_revenue(const std::string& value) { Attribution("af_iaa_revenue" + value); }
