// Start-up, the super properties and the user profile.

#include "game/analytics/AnalyticsUtility.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "game/analytics/AppsFlyerUtility.h"
#include "game/analytics/PlayerReads.h"
#include "game/core/StaticState.h"
#include "game/core/StoredText.h"
#include "game/data/GameCacheData.h"
#include "game/platform/MPNative.h"
#include "services/ServiceConfig.h"
#include "services/analytics/Attribution.h"
#include "services/analytics/ProductAnalytics.h"

namespace {

using services::ProductAnalytics;
using services::Properties;

// services.json keys of the product-analytics account.
constexpr const char* kAppIdKey = "analyticsAppId";
constexpr const char* kServerUrlKey = "analyticsServerUrl";

// Widens to the integer type that this file puts into reports; no int value is lost.
std::int64_t Int(int v) { return v; }
// The fields run from year down to second at fixed width, so two of these texts compare in time
// order.
std::string Now() { return engine::Clock::Now().Format("yyyy-MM-dd HH:mm:ss"); }

void UserSet(Properties properties) { ProductAnalytics::Get().UserSet(properties); }
void UserSetOnce(Properties properties) { ProductAnalytics::Get().UserSetOnce(properties); }
// Sends an increment, not a total: calls with 50 and then 20 ask for 70 in all.
void UserAdd(const std::string& key, int num) { ProductAnalytics::Get().UserAdd({{key, Int(num)}}); }

}  // namespace

// The function-local static is initialized on the first call only, so the reset action is
// registered once however many operations pass through here. The comma expression exists to give
// that initializer a value.
void AnalyticsUtility::Hook() {
    static const bool hooked = (StaticState::OnReset([] {
                                    // Assigned into the existing object, so the address given to
                                    // the service in RegisterDynamicSuperProperties stays valid
                                    // across a reset.
                                    dynamicPops = DynamicProps();
                                    isEscalationAF = true;
                                    _NativeShowTime = 0;
                                }),
                                true);
    (void)hooked;
}

void AnalyticsUtility::Send(std::string_view event, const Properties& properties) {
    Hook();
    ProductAnalytics::Get().Track(event, properties);
}

void AnalyticsUtility::SendAttribution(std::string_view event) {
    Hook();
    services::Attribution::Get().SendEvent(event);
}

void AnalyticsUtility::SetSuper(const std::string& key, services::Value value) {
    Hook();
    // Replaces the value under this key and leaves the others, so properties set by different
    // callers build up in one map.
    dynamicPops.props[key] = std::move(value);
}

void AnalyticsUtility::StartManually() {
    Hook();
    ProductAnalytics& analytics = ProductAnalytics::Get();
    services::ProductAnalyticsConfig config;
    config.appId = services::ServiceConfig::Get(kAppIdKey);
    config.serverUrl = services::ServiceConfig::Get(kServerUrlKey);
    config.debugMode = false;
    // The service receives its account before it is asked for the distinct id below.
    analytics.Init(config);
    analytics.EnableThirdPartySharing(services::SharingPartner::Attribution);
    // Gives attribution the analytics id as its user id, so that both services know the player by
    // the same one. It is set before the attribution component's Init, which can then start with
    // the id in place.
    services::Attribution::Get().SetCustomerUserId(analytics.DistinctId());
    // The launch scene carries the attribution component; a scene without it starts no attribution.
    if (AppsFlyerUtility::Instance) AppsFlyerUtility::Instance->Init();
    analytics.EnableThirdPartySharing(services::SharingPartner::Attribution);
    // Automatic events are switched on last, after the account, the user id and the sharing have
    // been set up.
    analytics.EnableAutoTrack(ProductAnalytics::kAllAutoEvents);
}

void AnalyticsUtility::RegisterDynamicSuperProperties() {
    Hook();
    // The address of a static object is passed, so it cannot dangle while the program runs.
    ProductAnalytics::Get().SetDynamicSuperProperties(&dynamicPops);
}

void AnalyticsUtility::GameMode(const std::string& mode) {
    SetSuper("Mode", mode);
    RegisterDynamicSuperProperties();
}

void AnalyticsUtility::SetLanguage(const std::string& language) {
    SetSuper("Language", language);
    RegisterDynamicSuperProperties();
}

void AnalyticsUtility::SetAudio(const std::string& str) {
    SetSuper("Audio", str);
    RegisterDynamicSuperProperties();
}

void AnalyticsUtility::SetScene(int scene) {
    SetSuper("Scene", Int(scene));
    RegisterDynamicSuperProperties();
}

void AnalyticsUtility::UpdateStars() {
    GameCacheData* store = PlayerReads::Store();
    // Without a store the property is sent as 0, not left at its former value.
    SetSuper("Stars", Int(store ? store->GetStarNumber() : 0));
    RegisterDynamicSuperProperties();
}

void AnalyticsUtility::UpdateLevel_In() {
    // Read once, so that the level id and the name describe the same song.
    const std::string song = PlayerReads::CurrentSong();
    SetSuper("Levelid", Int(PlayerReads::LevelId(song)));
    SetSuper("Name", song);
    RegisterDynamicSuperProperties();
}

// ---- User profile ----

void AnalyticsUtility::UserSetOnce_First_LoginTime() { UserSetOnce({{"First_LoginTime", Now()}}); }
void AnalyticsUtility::UserSetOnce_FirstVersion() { UserSetOnce({{"FirstVersion", engine::Application::version()}}); }
void AnalyticsUtility::UserSetOnce_Cpu_type() { UserSetOnce({{"cpu_type", MPNative::GetCPU()}}); }
void AnalyticsUtility::UserSet_Ads_Status(const std::string& type) { UserSet({{"Ads_Status", type}}); }
void AnalyticsUtility::UserSet_Latest_Source(const std::string& status) { UserSet({{"Latest_Source", status}}); }

void AnalyticsUtility::UserSet_PhoneModel() {
    const auto preset = ProductAnalytics::Get().GetPresetProperties();
    // Without preset properties the map is empty and names no key, so no blank model is written
    // over an earlier one.
    UserSet(preset ? Properties{{"PhoneModel", preset->deviceModel}} : Properties{});
}

void AnalyticsUtility::UserSet_OSVersion() {
    const auto preset = ProductAnalytics::Get().GetPresetProperties();
    UserSet(preset ? Properties{{"OSVersion", preset->osVersion}} : Properties{});
}

void AnalyticsUtility::UserSet_NowVersion() { UserSet({{"NowVersion", engine::Application::version()}}); }
void AnalyticsUtility::UserSet_last_game_start_time() { UserSet({{"last_game_start_time", Now()}}); }
void AnalyticsUtility::UserSet_Scene() {}

void AnalyticsUtility::UserSet_NewLastPage(const std::string& page) {
    // Once the player no longer counts as day-new, pages are ignored and the last one reported
    // stays.
    if (PlayerReads::IsDayNew()) UserSet({{"NewLastPage", page}});
}

void AnalyticsUtility::UserSet_Language(const std::string& language) { UserSet({{"Language", language}}); }
void AnalyticsUtility::UserAdd_OpenNum() { UserAdd("OpenNum", 1); }
void AnalyticsUtility::UserAdd_Coins(int num) { UserAdd("Coins", num); }
void AnalyticsUtility::UserAdd_Diamonds(int num) { UserAdd("Diamonds", num); }
void AnalyticsUtility::UserAdd_Stars(int num) { UserAdd("Stars", num); }

void AnalyticsUtility::UserAdd_NewUserPlayTime(int num) {
    if (PlayerReads::IsDayNew()) UserAdd("NewUserPlayTime", num);
}

void AnalyticsUtility::UserAdd_NewUserLevels(const std::string& levelId) {
    GameCacheData* store = PlayerReads::Store();
    // A missing store counts as a level not yet played. On a new player's day a play entry of 0
    // adds 1, and an entry of 3 adds nothing.
    if (PlayerReads::IsDayNew() && (!store || store->GetPlayLevel(levelId) == 0)) UserAdd("NewUserLevels", 1);
}

void AnalyticsUtility::UserAdd_NewUserLevelsWin(const std::string& levelId) {
    GameCacheData* store = PlayerReads::Store();
    // Leaves early outside the new-player day or when the win is already marked; the mark set
    // below makes a second win of the same level add nothing.
    if (!PlayerReads::IsDayNew() || (store && store->GetNewUserLevelsWin(levelId) != 0)) return;
    UserAdd("NewUserLevelsWin", 1);
    if (store) store->SetNewUserLevelsWin(levelId, 1);
}

void AnalyticsUtility::UserAdd_LevelsIn(const std::string& levelId) {
    GameCacheData* store = PlayerReads::Store();
    // Reads the entry without changing it, so the result depends on whether the caller's side has
    // recorded the level yet.
    if (!store || store->GetLevelsIn(levelId) == 0) UserAdd("LevelsIn", 1);
}

void AnalyticsUtility::UserAdd_LevelsWin(const std::string& levelId) {
    GameCacheData* store = PlayerReads::Store();
    // The same mark-after-adding pattern as UserAdd_NewUserLevelsWin, with a mark of its own and
    // no limit to the first day.
    if (store && store->GetLevelsWin(levelId) != 0) return;
    UserAdd("LevelsWin", 1);
    if (store) store->SetLevelsWin(levelId, 1);
}

void AnalyticsUtility::UserAdd_InterAdsNum() { UserAdd("InterAdsNum", 1); }

void AnalyticsUtility::UserAdd_PlayDays() {
    // The count is raised first, so that the login report that follows carries it.
    if (GameCacheData* store = PlayerReads::Store()) {
        store->LoginDayNumber.Set(StoredText::Plus(store->LoginDayNumber.Get(), 1));
    }
    // Sent with or without a store; without one, only the profile's count rises.
    UserAdd("PlayDays", 1);
}
