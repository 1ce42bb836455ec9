// The attribution milestones: named events by which the attribution service's campaigns learn
// what the player did. Counters are raised before the milestone check, so the first rewarded
// video is milestone 1.

#include <algorithm>
#include <initializer_list>

#include "game/analytics/AnalyticsUtility.h"
#include "game/analytics/PlayerReads.h"
#include "game/core/StoredText.h"
#include "game/data/GameCacheData.h"

namespace {

// Milestone n: every one up to 20, then the listed ones. A count that never rose (no player state,
// or a nonsense stored value) is no milestone.
bool IsMilestone(int n, std::initializer_list<int> later) {
    return n >= 1 && (n <= 20 || std::find(later.begin(), later.end(), n) != later.end());
}

// Raises the stored counter and gives its new value; 0 without the player state.
int Raise(engine::Stored<int> GameCacheData::*counter) {
    GameCacheData* store = PlayerReads::Store();
    if (!store) return 0;
    const int value = StoredText::Plus((store->*counter).Get(), 1);
    (store->*counter).Set(value);
    return value;
}

int Read(engine::Stored<int> GameCacheData::*counter) {
    const GameCacheData* store = PlayerReads::Store();
    return store ? (store->*counter).Get() : 0;
}

}  // namespace

void AnalyticsUtility::AppsFlyerTrack_AdRewardAD() {
    if (!isEscalationAF) return;
    Raise(&GameCacheData::AdRewardADNumber);
    SendAttribution("af_AdRewardAD");
    AppsFlyerTrack_AdRewardADNumber();
}

void AnalyticsUtility::AppsFlyerTrack_AdRewardADNumber() {
    const int n = Read(&GameCacheData::AdRewardADNumber);
    if (isEscalationAF && IsMilestone(n, {25, 40, 80})) SendAttribution("af_AdRewardAD_" + std::to_string(n));
}

void AnalyticsUtility::AppsFlyerTrack_InsertionADs() {
    if (!isEscalationAF) return;
    Raise(&GameCacheData::InsertionADsNumber);
    SendAttribution("af_InsertionADs");
    AppsFlyerTrack_InsertionADsNumber();
}

void AnalyticsUtility::AppsFlyerTrack_InsertionADsNumber() {
    const int n = Read(&GameCacheData::InsertionADsNumber);
    if (isEscalationAF && IsMilestone(n, {25, 30, 35, 40, 50, 80, 100, 150})) {
        SendAttribution("af_InsertionADs_" + std::to_string(n));
    }
}

void AnalyticsUtility::AppsFlyerTrack_Level(int victoryNumber) {
    SendAttribution("af_Level");
    AppsFlyerTrack_LevelNumber(victoryNumber);
}

void AnalyticsUtility::AppsFlyerTrack_LevelNumber(int id) {
    if (isEscalationAF && IsMilestone(id, {25, 30, 35, 40, 45, 50, 70, 80, 90})) {
        SendAttribution("af_Level_" + std::to_string(id));
    }
}

void AnalyticsUtility::AppsFlyerTrack_levelwin() {
    if (isEscalationAF) SendAttribution("af_levelwin");
}

void AnalyticsUtility::AppsFlyerTrack_CoinsGetdouble() {
    if (isEscalationAF) SendAttribution("af_CoinsGetdouble");
}

void AnalyticsUtility::AppsFlyerTrack_Skin(const std::string& name) {
    if (isEscalationAF) SendAttribution("af_skin" + name);
    AppsFlyerTrack_Skinuse(name);
}

void AnalyticsUtility::AppsFlyerTrack_Skinuse(const std::string& name) {
    const GameCacheData* store = PlayerReads::Store();
    if (isEscalationAF && (!store || store->GetUseSkinNumber(name) == 0)) SendAttribution("af_skinuse");
}

void AnalyticsUtility::Af_iaa_revenue(const std::string& value) { SendAttribution("af_iaa_revenue" + value); }
