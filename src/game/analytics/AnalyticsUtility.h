/*
 * Declares a purely static facade whose calls take two routes. Events and milestones go through
 * Send and SendAttribution to their services, while super properties are first collected in
 * dynamicPops and then registered for later events. Profile operations write to the user record
 * instead, some of them after checking the player store for what was already counted. The three
 * public static fields are the shared state, and a reset registered by Hook returns them to their
 * defaults.
 */
#pragma once
// The one place through which the game reports to the product-analytics service: one operation
// per event, the user profile, the super properties that ride on every event, and the attribution
// milestones. Callers pass plain values; the facade adds what it reads from the player state, with
// the keys' defaults whenever the player state, the boot driver, the UI root or the run controller
// is not there. No caller learns of a failure: a report that cannot be made is lost.
//
// The operations live in files by topic: AnalyticsUtility.cpp (start-up, super properties, user
// profile), AnalyticsUtilityLevels.cpp (session and level events), AnalyticsUtilityMeta.cpp (the
// meta-game), AnalyticsUtilityAds.cpp (ad events and ad requests) and
// AnalyticsUtilityAttribution.cpp (milestones).

#include <string>
#include <string_view>
#include <vector>

#include "game/analytics/DynamicProps.h"
#include "services/Reports.h"

// A declaration is enough because the skin events take the role by reference; a caller that builds
// one or reads its members needs the full type.
struct RoleAssets;

// Holds no instance data, so callers never create one. The inline static fields are a single copy
// shared by all the source files that implement the operations.
class AnalyticsUtility {
public:
    // One map for all super properties, keyed by name. After GameMode and SetLanguage it holds
    // both "Mode" and "Language"; calling GameMode again replaces just the first.
    static inline DynamicProps dynamicPops;
    // Gates the attribution milestones; nothing clears it.
    static inline bool isEscalationAF = true;
    // Seconds since start-up (real time) of the last native ad shown.
    static inline float _NativeShowTime = 0;

    // ---- Start-up and super properties ----
    static void StartManually();
    // Hands the super properties to the service again, so that the next event carries them.
    static void RegisterDynamicSuperProperties();
    // Sets the "Mode" super property and registers the map at once, so no separate registration
    // call is needed.
    static void GameMode(const std::string& mode);
    // Affects later events only; UserSet_Language is the separate call that writes the language to
    // the user profile.
    static void SetLanguage(const std::string& language);
    static void SetAudio(const std::string& str);
    // The number is passed on as given, with no range check.
    static void SetScene(int scene);
    // Takes a snapshot of the star count from the player store. The property does not follow the
    // store by itself, so call this again after the count changes.
    static void UpdateStars();
    // Reads the current song from the player state, so that state must already point to the new
    // song when this is called. "Levelid" and "Name" are both set before the single registration,
    // and no event between them can carry a mixed pair.
    static void UpdateLevel_In();

    // ---- User profile ----
    static void UserSetOnce_First_LoginTime();
    // Makes no check of its own: that the first version is kept rests on the service's set-once
    // operation. UserSet_NowVersion sends the same version text through the overwriting one.
    static void UserSetOnce_FirstVersion();
    static void UserSetOnce_Cpu_type();
    static void UserSet_Ads_Status(const std::string& type);
    // Goes through the overwriting operation, so the profile shows the status of the latest call.
    static void UserSet_Latest_Source(const std::string& status);
    // The model comes from the service's preset properties, so the service must be able to supply
    // them by the time of the call.
    static void UserSet_PhoneModel();
    static void UserSet_OSVersion();
    static void UserSet_NowVersion();
    // Stamps the time of the call itself, so it belongs at the start of a game, not at its end.
    static void UserSet_last_game_start_time();
    static void UserSet_Scene();
    // Works for day-new players only, and each call replaces the page before it.
    static void UserSet_NewLastPage(const std::string& page);
    static void UserSet_Language(const std::string& language);
    // Adds one per call with no guard against repeats, so the caller must call it once per
    // opening.
    static void UserAdd_OpenNum();
    // The argument is the change, not the balance. For a player who goes from 100 to 150 coins,
    // pass 50.
    static void UserAdd_Coins(int num);
    static void UserAdd_Diamonds(int num);
    static void UserAdd_Stars(int num);
    // Pass the time since the last report, not a running total: slices of 30 and 45 add up to 75,
    // whereas totals of 30 and 75 would count 105.
    static void UserAdd_NewUserPlayTime(int num);
    // Call it before the play is recorded: it counts a level whose play entry is still 0 and does
    // not change that entry itself.
    static void UserAdd_NewUserLevels(const std::string& levelId);
    // Counts each level once while a player store exists, since it marks the win there itself.
    // Without a store nothing can be marked, and each call on the new player's day adds one.
    static void UserAdd_NewUserLevelsWin(const std::string& levelId);
    // Like UserAdd_NewUserLevels it leaves the store alone, so call it while the level's entry is
    // still 0; unlike that method it is not limited to new players.
    static void UserAdd_LevelsIn(const std::string& levelId);
    // Marks the win in the store, so replaying a won level does not raise the count again.
    static void UserAdd_LevelsWin(const std::string& levelId);
    static void UserAdd_InterAdsNum();
    // More than a report: it also raises the stored LoginDayNumber. Calling it twice in a day
    // counts two days, and calling it after the login report would leave that report one day
    // behind.
    static void UserAdd_PlayDays();

    // ---- Session and level events ----
    static void Track_Login(bool isNew, bool isfirstlogin, const std::string& logType, int pushID, int loginDay);
    static void Track_Loading(int time, const std::string& ctype);
    static void Track_Leave_Game(bool isLevel, int duration, const std::string& name, int type, const std::string& page,
                                 bool isNew, bool isFirstLeave);
    static void Track_Level_In(const std::string& name, bool isNew, const std::string& inType, const std::string& mode);
    static void Track_Level_Start(const std::string& name, bool isNew);
    static void Track_Level_Quit(const std::string& name, int type, const std::string& inType);
    // Many neighbouring parameters are ints, so swapped arguments compile without an error. The
    // order also differs from Track_Level_Fail, where the score comes before the star count.
    static void Track_Level_Victory(const std::string& name, int star, int scores, int revive, int energy,
                                    bool isEnergy, int duration, int missTimes, int missDouble, bool isFirst);
    // Here rate is a float, while Track_Level_MIss takes an int. A fraction such as 0.85 is kept
    // by this call but would be cut to 0 by that one.
    static void Track_Level_Fail(const std::string& name, float rate, int type, int score, int coins,
                                 const std::vector<std::string>& miss, int revive, int star, int energy, bool isEnergy,
                                 int duration, int missTimes, int missDouble);
    static void Track_Level_MIss(const std::string& name, int star, int energy, bool isEnergy, int duration, int rate,
                                 int type, bool isDouble, int missTimes, const std::string& inType);
    static void Track_Level_Revive(const std::string& name, const std::string& type, bool isNew);
    static void Track_Settle_Quit(const std::string& name, const std::string& type, const std::string& inType,
                                  bool isNew);
    static void Star_Get(int coinAll, int coinNum, const std::string& cType, bool isNew, const std::string& name);
    static void Track_Home_Click(const std::string& buttonType);
    // Around an asset download. A failed load passes the asset system's error text; when the
    // remote provider failed with a web answer, also its response code and URL.
    static void Track_Resource_Update(int state, int type, const std::string& name, long long size,
                                      const std::string& error = {}, long errorCode = -1,
                                      const std::string& errorUrl = {});
    static void Track_AudioChange(const std::string& str);
    static void Track_Language_Change(const std::string& language);

    // ---- Meta-game events ----
    static void Track_Coins_Get(int coinAll, int coinNum, const std::string& cType, const std::string& name,
                                bool isDouble);
    // The scene comes before the amount, the reverse of Diamond_Use. Spending 100 of 500 in scene
    // 14 is 500, 14, 100 here and 500, 100, 14 there, and the compiler accepts either order.
    static void Track_Coins_Use(int coinAll, int scene, int coinNum, const std::string& cType, const std::string& name);
    static void Diamond_Use(int coinAll, int coinNum, int scene, const std::string& cType, const std::string& name);
    // The last two parameters convert to each other silently, so a scene and a flag in the wrong
    // order still compile: scene 14 would become true and the flag would become scene 1 or 0.
    static void Unclock_Suc(const std::string& name, const std::string& cType, int scene, bool isNew);
    static void Unclock_Fail(const std::string& name, const std::string& cType, int scene, bool isNew);

    // Unlocked roles (skin) or vehicles, leaving out entries named "-1".
    static int GetSkinCount(bool skin);
    // Unlocked themes, leaving out the default theme "-1".
    static int GetSceneCount();
    static void Track_Skin_Get(int type, const RoleAssets& role, const std::string& page, const std::string& skinType);
    static void Track_Skin_Use(int type, const RoleAssets& role, const std::string& page, const std::string& skinType,
                               const std::string& cType);
    static void Track_Skin_End();
    static void Track_Skin_Show(const std::string& skin, const std::string& tp, const std::string& page);
    static void Track_Skin_Choose(const std::string& skin, const std::string& tp, const std::string& page);
    static void Track_Skin_Unlock_Click(const std::string& skin, const std::string& tp, const std::string& page);
    static void Track_Scene_Show(const std::string& scene);
    static void Track_Scene_Choose(const std::string& scene);
    static void Track_Scene_Unlock_Click(const std::string& scene);
    static void Track_Scene_Get(const std::string& scene, const std::string& ctype);
    static void Track_Scene_Use(const std::string& scene);

    // The five song events share this parameter order, so one set of values can serve a song from
    // being shown to being played. The last three are all strings, and a mix-up among them goes
    // unnoticed.
    static void Track_Song_Show(int Song_id, const std::string& Song_Name, const std::string& Ctype,
                                const std::string& Lock_Status);
    static void Track_Song_Click(int Song_id, const std::string& Song_Name, const std::string& Ctype,
                                 const std::string& Lock_Status);
    static void Track_Song_Play_Click(int Song_id, const std::string& Song_Name, const std::string& Ctype,
                                      const std::string& Lock_Status);
    static void Track_Song_Play(int Song_id, const std::string& Song_Name, const std::string& Ctype,
                                const std::string& Lock_Status);
    static void Track_Song_Play_Failed(int Song_id, const std::string& Song_Name, const std::string& Ctype,
                                       const std::string& Lock_Status);

    static void LuckySpin_In(const std::string& CType, int Step, int DailyStep, int Ads_Step);
    static void LuckySpin_Quit(const std::string& CType, int Step, int DailyStep, int Ads_Step);
    // Takes one more text than LuckySpin_In and LuckySpin_Quit, and takes it first, so their
    // argument list cannot be reused unchanged.
    static void LuckySpin_Roll(const std::string& CtypeDetail, const std::string& CType, int Step, int DailyStep,
                               int Ads_Step);

    static void Track_DailyChallenge_Open(const std::string& cType);
    static void Track_DailyChallenge_Close(int starNumber, const std::string& cType);
    static void Track_DailyChallenge_End(int starNumber, int maxStarNumber);

    static void Track_Flop_Page_Open(int num);
    static void Track_Flop_Click(int num);
    static void Track_Rate_Us_Open();
    static void Track_Rate_Us_Close(int starNum);
    static void Track_LoginUI(int days, int bonus, const std::string& ctype);
    static void Track_Login_Bonus(int bonus, const std::string& ctype);
    static void Push_Ads_Show(const std::string& AdsType, int DailyNum, int DailyNum_Ads, const std::string& CType);

    static void Track_Funish_In();
    static void Track_Seat_Unlock(int floor, const std::string& seat, const std::string& ctype);
    static void Track_Floor_Unlock(int floor, const std::string& ctype);
    static void Track_Funish_End(int floor, const std::string& seat, int funishNum);

    static void Track_Ads_Show(const std::string& adsType);

    // ---- Ad events ----
    static void Track_Ads_Splash(const std::string& adsType, const std::string& adfrom, const std::string& format,
                                 double revenue, const std::string& ctype);
    // Both arguments are text. A bool does not convert to a string, so the caller has to put the
    // showing state into words.
    static void Track_Ads_Splash_Stage(const std::string& ad_progress_detail,
                                       const std::string& full_screen_ad_showing);
    static void Track_Ads_Banner(int BannerID);
    // The format comes before the ads type here and in Track_Ads_Load, but after it in
    // Track_Ads_Native and the interstitial events. Both are strings, so check the order when
    // copying a call.
    static void Track_Ads_Request(const std::string& ad_format, const std::string& adsType, const std::string& ad_from,
                                  const std::string& ad_progress, const std::string& ad_unit_name);
    static void Track_Ads_Load(const std::string& ad_format, const std::string& AdsType, int Ads_Duration,
                               const std::string& ad_from, const std::string& ad_progress,
                               const std::string& errormessage, const std::string& precision,
                               const std::string& curreny, double ad_revenue, const std::string& ad_unit_name,
                               const std::string& ad_unit_id, const std::string& ad_source);
    // Takes the revenue twice, as text and as a number; nothing in the signature ties the two, so
    // the caller must derive both from the same amount.
    static void Track_Ad_Revenue_Postback(const std::string& Ad_format, const std::string& ad_source,
                                          const std::string& adsType, const std::string& adFrom,
                                          const std::string& ad_unit_id, const std::string& precision,
                                          const std::string& currency, const std::string& revenue, double ad_revenue);
    static void Track_Ads_Native(const std::string& adsType, const std::string& adFormat, const std::string& adSource,
                                 const std::string& precision, const std::string& currency, double adRevenue,
                                 const std::string& adUnitName, int cd, const std::string& adFrom,
                                 const std::string& ctype);
    // The arguments of Track_Ads_Native in the same order, followed by a part and a distance that
    // match the members of those names in MaxNativeAgent::MaxNativeAdData.
    static void Track_Ads_Native_Click(const std::string& adsType, const std::string& adFormat,
                                       const std::string& adSource, const std::string& precision,
                                       const std::string& currency, double adRevenue, const std::string& adUnitName,
                                       int cd, const std::string& adFrom, const std::string& ctype,
                                       const std::string& part, float distance);
    static void Track_Max_Region_Back(const std::string& Max_Country_Code, int Duration);

    // ---- Ad requests of the screens ----
    static void Track_Ads_Click(const std::string& adsType, int adsNumAll, int adsNumNow,
                                const std::string& ad_progress, const std::string& ad_progress_detail);
    // Starts with the same three arguments as Track_Ads_Click and Track_Ads_Return. The two counts
    // are neighbouring ints, the overall one first.
    static void Track_Ads_Suc(const std::string& adsType, int adsNumAll, int adsNumNow, const std::string& Ad_format,
                              const std::string& AdFrom, const std::string& ad_unit_name,
                              const std::string& ad_progress_detail, double ad_revenue, const std::string& ctype);
    static void Track_Ads_Return(const std::string& adsType, int adsNumAll, int adsNumNow, const std::string& ctype);
    static void Track_Ads_Interstitial_Stage(const std::string& adsType, const std::string& ad_progress,
                                             const std::string& ad_progress_detail);
    // Has the same nine parameters in the same order as Track_Ads_Interstitial, so a caller can
    // gather the values once for both.
    static void Track_Ads_Interstitial_Pre(const std::string& adsType, const std::string& adFormat,
                                           const std::string& AdFrom, const std::string& ad_source,
                                           const std::string& precision, const std::string& curreny, double ad_revenue,
                                           const std::string& ad_unit_id, const std::string& ctype);
    static void Track_Ads_Interstitial(const std::string& adsType, const std::string& AdFormat,
                                       const std::string& AdFrom, const std::string& ad_source,
                                       const std::string& precision, const std::string& curreny, double ad_revenue,
                                       const std::string& ad_unit_id, const std::string& ctype);

    // ---- Attribution milestones ----
    static void AppsFlyerTrack_AdRewardAD();
    static void AppsFlyerTrack_AdRewardADNumber();
    static void AppsFlyerTrack_InsertionADs();
    static void AppsFlyerTrack_InsertionADsNumber();
    static void AppsFlyerTrack_Level(int victoryNumber);
    static void AppsFlyerTrack_LevelNumber(int id);
    static void AppsFlyerTrack_levelwin();
    static void AppsFlyerTrack_CoinsGetdouble();
    static void AppsFlyerTrack_Skin(const std::string& name);
    static void AppsFlyerTrack_Skinuse(const std::string& name);
    // Takes the revenue as text, so the caller decides how the number is formatted.
    static void Af_iaa_revenue(const std::string& value);

private:
    // One event: a new property map, handed to the service with the current super properties.
    static void Send(std::string_view event, const services::Properties& properties = {});
    // Carries a name and no properties, unlike Send, so a number or a skin name sent this way has
    // to be part of the event name.
    static void SendAttribution(std::string_view event);
    // Changes the map without registering it; the public setters follow it with
    // RegisterDynamicSuperProperties, and a new setter should do the same.
    static void SetSuper(const std::string& key, services::Value value);
    // The start of every operation: the static state starts afresh at each launch.
    static void Hook();
};
