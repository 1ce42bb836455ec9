// The meta-game around the run: currencies, unlocks, the shop, songs in panels, offers, the cat house.

#include <algorithm>
#include <array>

#include "game/analytics/AnalyticsUtility.h"
#include "game/analytics/PlayerReads.h"
#include "game/core/LogManager.h"
#include "game/data/GameCacheData.h"
#include "game/data/RoleAssets.h"

namespace {

using services::Properties;

// Turns moments of the meta-game into named events: each tracking method builds a property list
// and hands it to Send, and the skin, scene and song previews also write a log line. Events of one
// family share a builder, so their keys stay the same across show, choose and click. The catalogue
// counts and the current song are read from the player state at the moment of the call, and come
// out as 0 and "" when that state is absent. Whole numbers pass through a widening helper, so that
// they enter the property list as 64-bit integers.
std::int64_t Int(int v) { return v; }

// Picks both the list and the unlock getter in Unlocked; a new value needs a branch in each of the
// two selections there, or it falls through to the themes.
enum class Catalogue { Roles, Vehicles, Themes };

// Entries of a catalogue whose unlock flag is set; with `skipDefault` the entry "-1" is left out.
int Unlocked(Catalogue which, bool skipDefault) {
    GameCacheData* store = PlayerReads::Store();
    if (!store) return 0;
    // The three lists hold the same element type, so one loop serves them all. The reference
    // avoids copying a whole catalogue for each event.
    const std::vector<RoleAssets>& list = which == Catalogue::Roles      ? store->Roles
                                          : which == Catalogue::Vehicles ? store->Vehicles
                                                                         : store->themes;
    int count = 0;
    for (const RoleAssets& item : list) {
        // With entries "-1", "0" and "1" whose flags are 1, 1 and 0, the count is 1 when the
        // default is skipped and 2 when it is not.
        if (skipDefault && item.Name == "-1") continue;
        // The getter has to match the list chosen above, since a name is looked up only among the
        // flags of its own kind.
        const int flag = which == Catalogue::Roles      ? store->GetRoleUnlock(item.Name)
                         : which == Catalogue::Vehicles ? store->GetVehicleUnlock(item.Name)
                                                        : store->GetThemeUnlock(item.Name);
        // Any non-zero flag counts as unlocked, not just 1.
        if (flag != 0) ++count;
    }
    return count;
}

// How a role or vehicle was gained, as the "Skin_Get" report words it.
std::string GainKind(const RoleAssets& role, const std::string& page) {
    // Three sources are tried in order: the store page, then a page whose name is itself the
    // answer, then the role's own unlock type. A trial overrides them all at the end. A Lottery
    // role gives "AD" from page "Store", "Level" from page "Level" and "Ticket" from a page
    // outside the list.
    std::string kind;
    // These words are page names and report values at once, so changing one changes both what is
    // matched and what is sent. The match is exact, including case.
    static constexpr std::array<std::string_view, 6> kPageWords{"Package",   "Level",  "Chris",
                                                                "Loginfree", "Ticket", "Funish"};
    if (page == "Store") {
        // In the store only Gold is told apart; every other unlock type is reported as "AD", even
        // those that the switch below words differently.
        kind = role.UnlockType == RoleUnlockType::Gold ? "Gold" : "AD";
    } else if (std::find(kPageWords.begin(), kPageWords.end(), page) != kPageWords.end()) {
        kind = page;
    } else {
        // Reached only when the page says nothing about the gain. Several unlock types share a
        // word, so the type can't be recovered from the report.
        switch (role.UnlockType) {
            case RoleUnlockType::Gold: kind = "Gold"; break;
            case RoleUnlockType::Advertising:
            case RoleUnlockType::GameNumber: kind = "AD"; break;
            case RoleUnlockType::Reward:
            case RoleUnlockType::Login: kind = "Loginfree"; break;
            case RoleUnlockType::Lottery: kind = "Ticket"; break;
            case RoleUnlockType::Monopoly:
            case RoleUnlockType::PlayDice: kind = "Chris"; break;
            // An unlisted type leaves the kind empty, and the event is still sent with an empty
            // "CType".
            default: break;
        }
    }
    const GameCacheData* store = PlayerReads::Store();
    // Runs last so that a role on trial is reported as "Trial" whatever page or unlock type it
    // has. Both the name and the stored marker must agree; one alone changes nothing.
    if (store && store->onTrialName == role.Name && store->NewRoleOnTrialData.Get() == 1) kind = "Trial";
    return kind;
}

// The band of a challenge star count: 0 below 3, 1 up to 5, 2 up to 8, 3 above.
int StarBand(int stars) {
    // The tests run upwards, so each needs only its upper limit: 5 stars give 1, 6 give 2 and 9
    // give 3. A negative count falls into band 0.
    if (stars < 3) return 0;
    if (stars <= 5) return 1;
    if (stars <= 8) return 2;
    return 3;
}

// "Name" is the song the player state holds as current, while "Song_id" and "Song_Name" describe
// the song the panel is about; the two can differ.
Properties SongProperties(int id, const std::string& songName, const std::string& ctype, const std::string& lock) {
    return {{"Name", PlayerReads::CurrentSong()},
            {"Song_id", Int(id)},
            {"Song_Name", songName},
            {"Ctype", ctype},
            {"Lock_Status", lock}};
}

// Log counterpart of SongProperties, without the current song. Id 12, name "A", type "B" and lock
// "1" after the operation name give "op  12 A B 1", with two spaces after the operation.
std::string SongLine(std::string_view op, int id, const std::string& songName, const std::string& ctype,
                     const std::string& lock) {
    return std::string(op) + "  " + std::to_string(id) + " " + songName + " " + ctype + " " + lock;
}

// "SceneAll" is the number of unlocked themes without the default entry, not the size of the
// catalogue.
Properties SceneProperties(const std::string& scene) {
    return {
        {"Name", PlayerReads::CurrentSong()}, {"Scene", scene}, {"SceneAll", Int(AnalyticsUtility::GetSceneCount())}};
}

// Counts the themes afresh instead of taking the number from the sent properties, so the two agree
// only while no theme is unlocked between the send and the log.
std::string SceneLine(std::string_view op, const std::string& scene) {
    return std::string(op) + "  " + scene + " " + std::to_string(AnalyticsUtility::GetSceneCount());
}

// Only the exact text "Run" makes "SkinNum" count roles; any other type, the empty one included,
// counts vehicles.
Properties SkinShown(const std::string& skin, const std::string& tp, const std::string& page) {
    return {{"Name", PlayerReads::CurrentSong()},
            {"SkinNum", Int(AnalyticsUtility::GetSkinCount(tp == "Run"))},
            {"SkinType", tp},
            {"Skin", skin},
            {"Page", page}};
}

// Uses the same "Run" test as SkinShown; the two must change together, or the log and the event
// would count different catalogues.
std::string SkinLine(std::string_view op, const std::string& skin, const std::string& tp) {
    return std::string(op) + "  " + skin + "  " + tp + " " +
           std::to_string(AnalyticsUtility::GetSkinCount(tp == "Run"));
}

// Shared by the enter and quit events. The roll event carries one more key and builds its own
// list.
Properties LuckySpin(const std::string& type, int step, int dailyStep, int adsStep) {
    return {{"CType", type}, {"Step", Int(step)}, {"DailyStep", Int(dailyStep)}, {"Ads_Step", Int(adsStep)}};
}

}  // namespace

// ---- Currencies and song unlocks ----

void AnalyticsUtility::Track_Coins_Get(int coinAll, int coinNum, const std::string& cType, const std::string& name,
                                       bool isDouble) {
    // "IsDouble" goes out as a boolean, unlike the amounts beside it, which are integers.
    Send("Coins_Get", {{"CoinAll", Int(coinAll)},
                       {"CoinNum", Int(coinNum)},
                       {"CType", cType},
                       {"Name", name},
                       {"IsDouble", isDouble}});
}

// Here the scene comes before the amount, while Diamond_Use takes the amount first. All three are
// plain ints, so the compiler won't notice a call with the two swapped.
void AnalyticsUtility::Track_Coins_Use(int coinAll, int scene, int coinNum, const std::string& cType,
                                       const std::string& name) {
    Send("Coins_Use", {{"CoinAll", Int(coinAll)},
                       {"CoinNum", Int(coinNum)},
                       {"Scene", Int(scene)},
                       {"CType", cType},
                       {"Name", name}});
}

// Sends the same keys as Coins_Use, with the diamond total under "CoinAll" too; only the event
// name tells the currencies apart.
void AnalyticsUtility::Diamond_Use(int coinAll, int coinNum, int scene, const std::string& cType,
                                   const std::string& name) {
    Send("Diamond_Use", {{"CoinAll", Int(coinAll)},
                         {"CoinNum", Int(coinNum)},
                         {"Scene", Int(scene)},
                         {"CType", cType},
                         {"Name", name}});
}

// Success and failure carry the same three keys, so the outcome is readable only from the event
// name.
void AnalyticsUtility::Unclock_Suc(const std::string& name, const std::string& cType, int scene, bool /*isNew*/) {
    Send("Unclock_Suc", {{"Name", name}, {"CType", cType}, {"Scene", Int(scene)}});
}

void AnalyticsUtility::Unclock_Fail(const std::string& name, const std::string& cType, int scene, bool /*isNew*/) {
    Send("Unclock_Fail", {{"Name", name}, {"CType", cType}, {"Scene", Int(scene)}});
}

// ---- Roles, vehicles and themes ----

int AnalyticsUtility::GetSkinCount(bool skin) { return Unlocked(skin ? Catalogue::Roles : Catalogue::Vehicles, true); }
// Leaves out the entry "-1", so a player who has unlocked nothing but the default is reported with
// 0 scenes.
int AnalyticsUtility::GetSceneCount() { return Unlocked(Catalogue::Themes, true); }

// Type 0 counts roles and any other value counts vehicles. The default entry is included here, so
// with "-1" unlocked the number is one higher than GetSkinCount gives. Flags are read during the
// call: the new item is part of "SkinNum" only if its unlock was stored beforehand.
void AnalyticsUtility::Track_Skin_Get(int type, const RoleAssets& role, const std::string& page,
                                      const std::string& skinType) {
    Send("Skin_Get", {{"SkinNum", Int(Unlocked(type != 0 ? Catalogue::Vehicles : Catalogue::Roles, false))},
                      {"CType", GainKind(role, page)},
                      {"Skin", role.Name},
                      {"Page", page},
                      {"SkinType", skinType},
                      {"Name", PlayerReads::CurrentSong()}});
}

// Counts in the same way as Skin_Get, but "CType" is the caller's own text and does not go through
// GainKind.
void AnalyticsUtility::Track_Skin_Use(int type, const RoleAssets& role, const std::string& page,
                                      const std::string& skinType, const std::string& cType) {
    Send("Skin_Use", {{"SkinNum", Int(Unlocked(type != 0 ? Catalogue::Vehicles : Catalogue::Roles, false))},
                      {"CType", cType},
                      {"Skin", role.Name},
                      {"Page", page},
                      {"SkinType", skinType},
                      {"Name", PlayerReads::CurrentSong()}});
}

void AnalyticsUtility::Track_Skin_End() { Send("Skin_End", {{"Name", PlayerReads::CurrentSong()}}); }

// The show, choose and unlock-click events differ only in name. Each walks the catalogue twice,
// once for the event and once for the log line.
void AnalyticsUtility::Track_Skin_Show(const std::string& skin, const std::string& tp, const std::string& page) {
    Send("Skin_Show", SkinShown(skin, tp, page));
    LogManager::Log(SkinLine("Track_Skin_Show", skin, tp));
}

void AnalyticsUtility::Track_Skin_Choose(const std::string& skin, const std::string& tp, const std::string& page) {
    Send("Skin_Choose", SkinShown(skin, tp, page));
    LogManager::Log(SkinLine("Track_Skin_Choose", skin, tp));
}

void AnalyticsUtility::Track_Skin_Unlock_Click(const std::string& skin, const std::string& tp,
                                               const std::string& page) {
    Send("Skin_Unlock_Click", SkinShown(skin, tp, page));
    LogManager::Log(SkinLine("Track_Skin_Unlock_Click", skin, tp));
}

// The scene is passed as text and sent unchanged; nothing checks that it belongs to the theme
// catalogue.
void AnalyticsUtility::Track_Scene_Show(const std::string& scene) {
    Send("Scene_Show", SceneProperties(scene));
    LogManager::Log(SceneLine("Track_Scene_Show", scene));
}

void AnalyticsUtility::Track_Scene_Choose(const std::string& scene) {
    Send("Scene_Choose", SceneProperties(scene));
    LogManager::Log(SceneLine("Track_Scene_Choose", scene));
}

void AnalyticsUtility::Track_Scene_Unlock_Click(const std::string& scene) {
    Send("Scene_Unlock_Click", SceneProperties(scene));
    LogManager::Log(SceneLine("Track_Scene_Unlock_Click", scene));
}

// Takes the common scene keys and appends "CType", so a key added to SceneProperties reaches this
// event as well. The log line leaves the type out.
void AnalyticsUtility::Track_Scene_Get(const std::string& scene, const std::string& ctype) {
    Properties props = SceneProperties(scene);
    props.emplace_back("CType", ctype);
    Send("Scene_Get", props);
    LogManager::Log(SceneLine("Track_Scene_Get", scene));
}

// Builds its own list because it carries "IsTry", fixed to false, in place of the "SceneAll"
// count.
void AnalyticsUtility::Track_Scene_Use(const std::string& scene) {
    Send("Scene_Use", {{"Name", PlayerReads::CurrentSong()}, {"Scene", scene}, {"IsTry", false}});
    LogManager::Log("Track_Scene_Use  " + scene);
}

// ---- Songs shown and previewed in panels ----

void AnalyticsUtility::Track_Song_Show(int Song_id, const std::string& Song_Name, const std::string& Ctype,
                                       const std::string& Lock_Status) {
    // All five song events pass their arguments to the same two builders in the same order. Three
    // of those arguments are strings, so a swapped pair would compile and only show up in the
    // reports.
    Send("Song_Show", SongProperties(Song_id, Song_Name, Ctype, Lock_Status));
    LogManager::Log(SongLine("Track_Song_Show", Song_id, Song_Name, Ctype, Lock_Status));
}

void AnalyticsUtility::Track_Song_Click(int Song_id, const std::string& Song_Name, const std::string& Ctype,
                                        const std::string& Lock_Status) {
    Send("Song_Click", SongProperties(Song_id, Song_Name, Ctype, Lock_Status));
    LogManager::Log(SongLine("Track_Song_Click", Song_id, Song_Name, Ctype, Lock_Status));
}

void AnalyticsUtility::Track_Song_Play_Click(int Song_id, const std::string& Song_Name, const std::string& Ctype,
                                             const std::string& Lock_Status) {
    Send("Song_Play_Click", SongProperties(Song_id, Song_Name, Ctype, Lock_Status));
    LogManager::Log(SongLine("Track_Song_Play_Click", Song_id, Song_Name, Ctype, Lock_Status));
}

void AnalyticsUtility::Track_Song_Play(int Song_id, const std::string& Song_Name, const std::string& Ctype,
                                       const std::string& Lock_Status) {
    Send("Song_Play", SongProperties(Song_id, Song_Name, Ctype, Lock_Status));
    LogManager::Log(SongLine("Track_Song_Play", Song_id, Song_Name, Ctype, Lock_Status));
}

// Has the same keys as a successful play; no reason for the failure is carried.
void AnalyticsUtility::Track_Song_Play_Failed(int Song_id, const std::string& Song_Name, const std::string& Ctype,
                                              const std::string& Lock_Status) {
    Send("Song_Play_Failed", SongProperties(Song_id, Song_Name, Ctype, Lock_Status));
    LogManager::Log(SongLine("Track_Song_Play_Failed", Song_id, Song_Name, Ctype, Lock_Status));
}

// ---- Lucky spin and daily challenge ----

void AnalyticsUtility::LuckySpin_In(const std::string& CType, int Step, int DailyStep, int Ads_Step) {
    Send("LuckySpin_In", LuckySpin(CType, Step, DailyStep, Ads_Step));
}

void AnalyticsUtility::LuckySpin_Quit(const std::string& CType, int Step, int DailyStep, int Ads_Step) {
    Send("LuckySpin_Quit", LuckySpin(CType, Step, DailyStep, Ads_Step));
}

// The detail text comes first in the parameters, ahead of the type, the reverse of the order in
// which the two are sent.
void AnalyticsUtility::LuckySpin_Roll(const std::string& CtypeDetail, const std::string& CType, int Step, int DailyStep,
                                      int Ads_Step) {
    Send("LuckySpin_Roll", {{"Step", Int(Step)},
                            {"DailyStep", Int(DailyStep)},
                            {"Ads_Step", Int(Ads_Step)},
                            {"CType", CType},
                            {"CtypeDetail", CtypeDetail}});
}

void AnalyticsUtility::Track_DailyChallenge_Open(const std::string& cType) {
    Send("DailyChallenge_Open", {{"CType", cType}, {"Name", PlayerReads::CurrentSong()}});
}

// "StarNum" is the band from StarBand, not the number of stars: 7 stars are sent as 2.
void AnalyticsUtility::Track_DailyChallenge_Close(int starNumber, const std::string& cType) {
    Send("DailyChallenge_Close",
         {{"StarNum", Int(StarBand(starNumber))}, {"Name", PlayerReads::CurrentSong()}, {"CType", cType}});
}

// Both values go through StarBand, so they can be compared only band by band: 4 stars with a best
// of 5 are sent as 1 and 1.
void AnalyticsUtility::Track_DailyChallenge_End(int starNumber, int maxStarNumber) {
    Send("DailyChallenge_End", {{"StarNum", Int(StarBand(starNumber))},
                                {"Name", PlayerReads::CurrentSong()},
                                {"MaxStar", Int(StarBand(maxStarNumber))}});
}

// ---- Card flip, rate-us, login reward and pop-up offers ----

void AnalyticsUtility::Track_Flop_Page_Open(int num) {
    Send("Flop_Page_Open", {{"Num", Int(num)}, {"Name", PlayerReads::CurrentSong()}});
}

void AnalyticsUtility::Track_Flop_Click(int num) {
    Send("Flop_Click", {{"Num", Int(num)}, {"Name", PlayerReads::CurrentSong()}});
}

void AnalyticsUtility::Track_Rate_Us_Open() { Send("Rate_Us_Open", {{"Name", PlayerReads::CurrentSong()}}); }

// Here "StarNum" is the plain number given by the caller, while the daily challenge sends a band
// under the same key.
void AnalyticsUtility::Track_Rate_Us_Close(int starNum) {
    Send("Rate_Us_Close", {{"StarNum", Int(starNum)}, {"Name", PlayerReads::CurrentSong()}});
}

// The login and seat events spell the key "Ctype", the currency and offer events "CType". Keys are
// plain text, so the spelling has to stay as it is for values to land under the same property.
void AnalyticsUtility::Track_LoginUI(int /*days*/, int bonus, const std::string& ctype) {
    Send("LoginUI", {{"Bonus", Int(bonus)}, {"Ctype", ctype}});
}

void AnalyticsUtility::Track_Login_Bonus(int bonus, const std::string& ctype) {
    Send("Login_Bonus", {{"Bonus", Int(bonus)}, {"Ctype", ctype}});
}

// The two daily numbers are both ints and are sent as given; the caller keeps the counts.
void AnalyticsUtility::Push_Ads_Show(const std::string& AdsType, int DailyNum, int DailyNum_Ads,
                                     const std::string& CType) {
    Send("Push_Ads_Show",
         {{"AdsType", AdsType}, {"DailyNum", Int(DailyNum)}, {"DailyNum_Ads", Int(DailyNum_Ads)}, {"CType", CType}});
}

// ---- Cat house ----

void AnalyticsUtility::Track_Funish_In() { Send("Funish_In"); }

// Seats are text while floors are numbers, here and in Funish_End, which lets the two events be
// matched on the same pair.
void AnalyticsUtility::Track_Seat_Unlock(int floor, const std::string& seat, const std::string& ctype) {
    Send("Seat_Unlock", {{"Floor", Int(floor)}, {"Seat", seat}, {"Ctype", ctype}});
}

void AnalyticsUtility::Track_Floor_Unlock(int floor, const std::string& ctype) {
    Send("Floor_Unlock", {{"Floor", Int(floor)}, {"Ctype", ctype}});
}

// Carries no "Ctype", unlike the unlock events, but adds the caller's number under "FunishNum".
void AnalyticsUtility::Track_Funish_End(int floor, const std::string& seat, int funishNum) {
    Send("Funish_End", {{"Floor", Int(floor)}, {"Seat", seat}, {"FunishNum", Int(funishNum)}});
}

// ---- Rewarded-video offers ----

void AnalyticsUtility::Track_Ads_Show(const std::string& adsType) { Send("Ads_Show", {{"AdsType", adsType}}); }
