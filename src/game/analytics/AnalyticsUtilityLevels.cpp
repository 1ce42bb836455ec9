// The session and the player's way through the songs.

#include <algorithm>

#include "engine/core/Clock.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/analytics/PlayerReads.h"
#include "game/core/StoredText.h"
#include "game/data/GameCacheData.h"
#include "game/data/StarLadder.h"
#include "game/run/BaseGameController.h"
#include "game/startup/GameManager.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/screens/InternalUIController.h"

namespace {

using services::Properties;

// Gives whole numbers the 64-bit type that the events and super properties use here, so an int is
// never passed on in its own width.
std::int64_t Int(int v) { return v; }

// The HUD's energy while the UI root and its HUD are there; the HUD is not made for a report.
int HudEnergy() {
    // Serves Track_Level_Quit, which gets no energy from its caller; the victory, fail and miss
    // events send the value they are given. The root is checked before its HUD because either can
    // be absent.
    const auto* root = InternalUIRootUIPanel::Instance.Get();
    const auto* hud = root ? root->internalUIController.Get() : nullptr;
    return hud ? hud->energy : 0;
}

// The stars the current run's progress has reached; 0 without a run.
int RunStars() {
    // Reads the live run, so Track_Level_Quit has to be called before the run is torn down;
    // afterwards Star would be 0 whatever the player had reached.
    const auto* run = BaseGameController::theCtrl.Get();
    return run ? StarLadder::Stars(run->currentGameData.Progress) : 0;
}

int ThreeStarSongs() {
    // Asked anew for each use and sent as levelwin at login, on entering a level, on victory and
    // on failure. The value is the one the player state holds at that moment, so stars saved after
    // the call are not in it.
    GameCacheData* store = PlayerReads::Store();
    return store ? store->GetThreeStarNumber() : 0;
}

}  // namespace

void AnalyticsUtility::Track_Login(bool isNew, bool isfirstlogin, const std::string& logType, int pushID,
                                   int loginDay) {
    GameMode("Normal");
    GameCacheData* store = PlayerReads::Store();
    // The super properties from here on are set before Login is sent, so they are in place for
    // that event and not only for the ones after it.
    SetSuper("levelwin", Int(ThreeStarSongs()));
    // Login only reports the total of level entries; Track_Level_In raises it. With 7 stored,
    // login sets 7 and the next entry sets 8.
    SetSuper("levelin", Int(store ? store->GameLevelInSumNumber.Get() : 0));
    SetSuper("IsNew", isNew);
    // Exactly 1 means No_Ads. Another stored value, or no player state, gives Normal. The same
    // text goes to the user property and to the super property, so the two cannot disagree after a
    // login.
    const std::string adsStatus = store && store->AdDisableData.Get() == 1 ? "No_Ads" : "Normal";
    UserSet_Ads_Status(adsStatus);
    SetSuper("Ads_Status", adsStatus);
    SetSuper("Stars", Int(store ? store->GetStarNumber() : 0));
    SetSuper("Scene", Int(PlayerReads::SceneNumber()));
    RegisterDynamicSuperProperties();
    Send("Login", {{"Isfirstlogin", isfirstlogin},
                   {"LogType", logType},
                   {"PushID", Int(pushID)},
                   {"LoginDay", Int(loginDay)},
                   {"Quit_Type", store ? store->Quit_Type.Get() : std::string("other")}});
}

void AnalyticsUtility::Track_Loading(int time, const std::string& ctype) {
    // Without the player state or the GameManager the event is dropped entirely, unlike most
    // methods here, which send it with 0 or empty values.
    if (!PlayerReads::Store() || !Tonvale::Qorr::GameManager::Instance) return;
    // The comparison is exact and case-sensitive. "LevelIn" reports the current song and its level
    // id; any other ctype is reported as Name "Login" with Levelid 0, and the song is not looked
    // up.
    const bool level = ctype == "LevelIn";
    const std::string song = level ? PlayerReads::CurrentSong() : "Login";
    Send("Loading", {{"duration", Int(time)},
                     {"Ctype", ctype},
                     {"Name", song},
                     {"Levelid", Int(level ? PlayerReads::LevelId(song) : 0)}});
}

void AnalyticsUtility::Track_Leave_Game(bool /*isLevel*/, int duration, const std::string& name, int type,
                                        const std::string& page, bool /*isNew*/, bool isFirstLeave) {
    Send("Leave_Game", {{"Duration", Int(duration)},
                        {"Name", name},
                        {"Type", Int(type)},
                        {"IsFirstLeave", isFirstLeave},
                        {"Leave_Page", page}});
}

void AnalyticsUtility::Track_Level_In(const std::string& name, bool /*isNew*/, const std::string& inType,
                                      const std::string& mode) {
    GameCacheData* store = PlayerReads::Store();
    // Kept in the player state because later events of the same play, such as Level_Start and
    // Level_Victory, get no inType argument and ask PlayerReads::PlayType() for it.
    if (store) store->playLevelType = inType;
    SetSuper("Levelid", Int(PlayerReads::LevelId(name)));
    SetSuper("Name", name);
    int entries = 0;
    if (store) {
        // Raised and stored before anything is sent, so the super property levelin includes this
        // entry. Without the player state nothing is stored and levelin is 0.
        entries = StoredText::Plus(store->GameLevelInSumNumber.Get(), 1);
        store->GameLevelInSumNumber.Set(entries);
    }
    SetSuper("levelin", Int(entries));
    SetSuper("levelwin", Int(ThreeStarSongs()));
    SetSuper("Scene", Int(PlayerReads::SceneNumber()));
    RegisterDynamicSuperProperties();
    GameMode(mode);
    // The current song is replaced only after the super properties have been set; those use the
    // name argument directly and do not depend on this line.
    if (store) store->MusicName.Set(name);

    // LastName comes from LastNameID, a different field from the MusicName just overwritten, so
    // the line above does not turn it into the new song.
    const std::string lastName = store ? store->LastNameID.Get() : std::string();
    const int times = PlayerReads::SongEntries(name);
    const std::string skinUse = PlayerReads::SkinUse();
    // The mark is read before SetFristIn touches it; read afterwards, it would describe this entry
    // instead of the earlier ones. SetFristIn runs only when the mark was 0, and without the
    // player state IsFirst is false and nothing is marked.
    const bool isFirst = store && store->GetFristIn(name) == 0;
    if (isFirst) store->SetFristIn(name);
    const bool dailyFirst = store && store->GetLevelInDailyFirstTime();
    Send("Level_In", {{"Name", name},
                      {"InType", inType},
                      {"LastName", lastName},
                      {"Times", Int(times)},
                      {"SkinUse", skinUse},
                      {"IsDailyFirst", dailyFirst},
                      {"IsFirst", isFirst}});
}

void AnalyticsUtility::Track_Level_Start(const std::string& name, bool /*isNew*/) {
    // Adds nothing to the entry counters, so it relies on Track_Level_In having run first for the
    // play type and the level total.
    Send("Level_Start", {{"Name", name},
                         {"SkinUse", PlayerReads::SkinUse()},
                         {"InType", PlayerReads::PlayType()},
                         {"Times", Int(PlayerReads::SongEntries(name))}});
}

void AnalyticsUtility::Track_Level_Quit(const std::string& name, int type, const std::string& inType) {
    GameCacheData* store = PlayerReads::Store();
    // Leaves the reason for quitting in the player state for code that runs after this event.
    if (store) store->levelQuitvalue = type;
    // Measured from levelInTime, which has to be set when the level is entered. Without the player
    // state the duration is 0. The clamp below must come before the cast, because converting a
    // double that does not fit is undefined in C++; its upper bound is the largest 32-bit int, the
    // range of the other events' durations.
    const double seconds = store ? engine::Clock::Now().SecondsSince(store->levelInTime) : 0.0;
    // Whole seconds, truncated; a clock set back gives 0.
    const auto duration = static_cast<std::int64_t>(std::clamp(seconds, 0.0, 2147483647.0));
    Send("Level_Quit", {{"Name", name},
                        {"Type", Int(type)},
                        {"InType", inType},
                        {"Times", Int(PlayerReads::SongEntries(name))},
                        {"Energy", Int(HudEnergy())},
                        {"Duration", duration},
                        {"Star", Int(RunStars())}});
}

void AnalyticsUtility::Track_Level_Victory(const std::string& name, int star, int scores, int revive, int energy,
                                           bool isEnergy, int duration, int /*missTimes*/, int /*missDouble*/,
                                           bool isFirst) {
    // levelwin is refreshed before the event, so the new stars must be saved before this call if
    // the victory is to count itself.
    SetSuper("levelwin", Int(ThreeStarSongs()));
    RegisterDynamicSuperProperties();
    Send("Level_Victory", {{"Name", name},
                           {"Star", Int(star)},
                           {"Times", Int(PlayerReads::SongEntries(name))},
                           {"Energy", Int(energy)},
                           {"IsEnergy", isEnergy},
                           {"Duration", Int(duration)},
                           {"Scores", Int(scores)},
                           {"Revive", Int(revive)},
                           {"InType", PlayerReads::PlayType()},
                           {"IsFirst", isFirst},
                           {"SkinUse", PlayerReads::SkinUse()}});
}

void AnalyticsUtility::Track_Level_Fail(const std::string& name, float rate, int type, int score, int /*coins*/,
                                        const std::vector<std::string>& /*miss*/, int revive, int star, int energy,
                                        bool isEnergy, int duration, int /*missTimes*/, int /*missDouble*/) {
    // A failure refreshes levelwin too, in the same order as a victory: set, register, then send.
    SetSuper("levelwin", Int(ThreeStarSongs()));
    RegisterDynamicSuperProperties();
    Send("Level_Fail", {{"Name", name},
                        {"Star", Int(star)},
                        {"Times", Int(PlayerReads::SongEntries(name))},
                        {"Energy", Int(energy)},
                        {"IsEnergy", isEnergy},
                        {"Duration", Int(duration)},
                        {"Rate", rate},
                        {"Type", Int(type)},
                        {"Scores", Int(score)},
                        {"Revive", Int(revive)},
                        {"InType", PlayerReads::PlayType()},
                        {"SkinUse", PlayerReads::SkinUse()}});
}

void AnalyticsUtility::Track_Level_MIss(const std::string& name, int star, int energy, bool isEnergy, int duration,
                                        int rate, int type, bool isDouble, int missTimes, const std::string& inType) {
    // Rate is a whole number here but a float in Level_Fail, and InType comes from the caller
    // instead of PlayerReads::PlayType().
    Send("Level_MIss", {{"Name", name},
                        {"Star", Int(star)},
                        {"Times", Int(PlayerReads::SongEntries(name))},
                        {"Energy", Int(energy)},
                        {"IsEnergy", isEnergy},
                        {"Duration", Int(duration)},
                        {"Rate", Int(rate)},
                        {"Type", Int(type)},
                        {"IsDouble", isDouble},
                        {"MissTimes", Int(missTimes)},
                        {"InType", inType}});
}

void AnalyticsUtility::Track_Level_Revive(const std::string& name, const std::string& type, bool /*isNew*/) {
    Send("Level_Revive", {{"Name", name}, {"ReviveType", type}});
}

void AnalyticsUtility::Track_Settle_Quit(const std::string& name, const std::string& type, const std::string& inType,
                                         bool /*isNew*/) {
    Send("Settle_Quit", {{"Name", name}, {"SqType", type}, {"InType", inType}});
}

void AnalyticsUtility::Star_Get(int coinAll, int coinNum, const std::string& cType, bool /*isNew*/,
                                const std::string& name) {
    Send("Star_Get", {{"CoinAll", Int(coinAll)}, {"CoinNum", Int(coinNum)}, {"CType", cType}, {"Name", name}});
}

void AnalyticsUtility::Track_Home_Click(const std::string& buttonType) {
    Send("Home_Click", {{"Button", buttonType}, {"Name", PlayerReads::CurrentSong()}});
}

void AnalyticsUtility::Track_Resource_Update(int state, int type, const std::string& name, long long size,
                                             const std::string& error, long errorCode, const std::string& errorUrl) {
    // Size and ErrorCode avoid Int(), whose int parameter could not hold a size such as
    // 3000000000. The braces refuse a narrowing conversion at compile time, so a later change of
    // parameter type cannot silently cut the value.
    Send("Resource_Update", {{"State", Int(state)},
                             {"Type", Int(type)},
                             {"Name", name},
                             {"Size", std::int64_t{size}},
                             {"ErrorCode", std::int64_t{errorCode}},
                             {"ErrorMessage", error},
                             {"ErrorUrl", errorUrl}});
}

void AnalyticsUtility::Track_AudioChange(const std::string& str) { Send("AudioChange", {{"After_Audio", str}}); }

void AnalyticsUtility::Track_Language_Change(const std::string& language) {
    // Sent before SetLanguage, so the event leaves before the new language is applied;
    // After_Language already names it. Swapping the two lines would send the change under the new
    // setting.
    Send("Language_Change", {{"After_Language", language}});
    SetLanguage(language);
}
