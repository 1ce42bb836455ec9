#pragma once
// The analytics facade: one operation per event and user property. Reports go to the local
// reporting stand-in; no caller learns of a failure.
//
// This issue brings the operations that start-up and the player state call; the events of the
// run, the screens and the ads follow with their own issue.

#include <map>
#include <string>
#include <string_view>

#include "services/Reports.h"

class AnalyticsUtility {
public:
    // The dynamic super properties, read again each time they are registered.
    struct DynamicSuperProperties {
        std::map<std::string, services::Value> props;
    };
    static inline DynamicSuperProperties dynamicPops;
    static inline bool isEscalationAF = true;

    static void StartManually();
    static void RegisterDynamicSuperProperties();
    static void SetAudio(const std::string& str);
    static void SetLanguage(const std::string& language);
    static void GameMode(const std::string& mode);
    static void UpdateStars();
    static void UpdateLevel_In();

    static void UserAdd_Coins(int num);
    static void UserAdd_Diamonds(int num);
    static void UserAdd_Stars(int num);
    static void UserAdd_OpenNum();
    static void UserAdd_PlayDays();
    static void UserAdd_NewUserPlayTime(int num);
    static void UserSetOnce_First_LoginTime();
    static void UserSetOnce_FirstVersion();
    static void UserSetOnce_Cpu_type();
    static void UserSet_PhoneModel();
    static void UserSet_OSVersion();
    static void UserSet_NowVersion();
    static void UserSet_last_game_start_time();
    static void UserSet_Language(const std::string& language);
    static void UserSet_NewLastPage(const std::string& page);
    static void UserSet_Scene();

    static void Track_Login(bool isNew, bool isfirstlogin, const std::string& logType, int pushID, int loginDay);
    static void Track_Loading(int time, const std::string& ctype);
    static void Track_Leave_Game(bool isLevel, int duration, const std::string& name, int type, const std::string& page,
                                 bool isNew, bool isFirstLeave);
    static void Track_AudioChange(const std::string& str);
    static void Track_Resource_Update(int state, int type, const std::string& name, long long size,
                                      const std::string& error = {}, long errorCode = -1,
                                      const std::string& errorUrl = {});
    static void Track_Level_In(const std::string& name, bool isNew, const std::string& inType, const std::string& mode);
    static void Track_Level_Quit(const std::string& name, int type, const std::string& inType);
    static void Track_Ads_Banner(int BannerID);
    static void Unclock_Suc(const std::string& name, const std::string& cType, int scene, bool isNew);

    static void AppsFlyerTrack_Skin(const std::string& name);
    static void Af_iaa_revenue(const std::string& value);

private:
    static void Send(std::string_view event, const services::Properties& properties = {});
    static void User(std::string_view operation, const services::Properties& properties);
    static void Attribution(std::string_view event, const services::Properties& properties = {});
    static void SetSuper(const std::string& name, services::Value value);
};
