// The song catalogue, the current and the next song, song unlocks and the songs offered by the
// meta-game. Withdrawn rows ("disable") are never offered.

#include <algorithm>

#include "engine/core/Random.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/core/DayStamp.h"
#include "game/core/StoredText.h"
#include "game/data/DataCfg.h"
#include "game/data/GameCacheData.h"
#include "game/startup/GameManager.h"

namespace {

// The first row in catalogue order that `better` prefers, among those that pass `keep`.
template <class Keep, class Better>
const datatable_level* Lowest(const std::vector<datatable_level>& rows, Keep keep, Better better) {
    // Stays null when no row passes `keep`. The result points into `rows`, so it holds only while
    // that vector is neither changed nor destroyed.
    const datatable_level* best = nullptr;
    for (const auto& row : rows) {
        // With a strict `better`, a tie keeps the row found earlier.
        if (keep(row) && (!best || better(row, *best))) best = &row;
    }
    return best;
}

bool ById(const datatable_level& a, const datatable_level& b) { return a.id < b.id; }

}  // namespace

// Returns a name that can be played, and changes state on the way: an unknown or withdrawn name
// raises isMusicDisable and makes the tutorial song the stored current song. This happens for any
// name passed in, so lookups through GetMusicInfo can switch the current song too.
std::string GameCacheData::MusicInfoHandle(const std::string& name) {
    // Without a loaded catalogue every name would look unknown and the player's stored song would
    // be overwritten, so the name passes through and isMusicDisable keeps its last value.
    if (allMusicInfoDic.empty()) return name;
    isMusicDisable = false;
    if (const auto it = allMusicInfoDic.find(name); it != allMusicInfoDic.end() && !it->second.disable) return name;
    isMusicDisable = true;
    playerPlayMusicID().Set(GuideMusicName);
    return GuideMusicName;
}

std::string GameCacheData::PlayerPlayMusicID() { return MusicInfoHandle(playerPlayMusicID().Get()); }

void GameCacheData::PlayerPlayMusicID(const std::string& value) { playerPlayMusicID().Set(value); }

const datatable_level* GameCacheData::GetMusicInfo(const std::string& name) {
    const auto it = allMusicInfoDic.find(MusicInfoHandle(name));
    // The name has already been replaced by the tutorial song if it was unknown, so null means
    // that the dictionary is empty or lacks the tutorial song as well.
    return it == allMusicInfoDic.end() ? nullptr : &it->second;
}

const datatable_level* GameCacheData::GetMusicInfoItem(std::string_view id) const {
    for (const auto& row : allMusicInfoItmes) {
        if (row.musicPath == id) return &row;
    }
    return nullptr;
}

const datatable_level* GameCacheData::GetPlayMusicInfoItem() {
    const std::string current = PlayerPlayMusicID();
    // Searches the full level table rather than allMusicInfoItmes, which GetMusicInfoItem uses.
    for (const auto& [id, row] : DataCfg::datatable_levels) {
        if (row.musicPath == current) return &row;
    }
    return nullptr;
}

void GameCacheData::SetPlayMusic(const std::string& nameId) {
    // The outgoing song has to be recorded before the next line overwrites it.
    LastNameID.Set(PlayerPlayMusicID());
    playerPlayMusicID().Set(nameId);
    starCrownCount = 0;
}

void GameCacheData::SetNextMusicInfo(std::string name) {
    starCrownCount = 0;
    const std::string current = PlayerPlayMusicID();
    LastNameID.Set(current);
    latelyLevelId.Set(current);
    // An empty name means the song that NextMusicInfo chose earlier, so that method has to run
    // before this one is called without a name.
    if (name.empty()) name = nextPlayMusicInfoItemID;
    playerPlayMusicID().Set(name);
}

void GameCacheData::SetLastMusicID() { LastNameID.Set(PlayerPlayMusicID()); }

std::string GameCacheData::LatelyLevelId() {
    const std::string stored = latelyLevelId.Get();
    // The text "null" stands for no recent level; the current song is given instead.
    return stored == "null" ? PlayerPlayMusicID() : stored;
}

// Picks the song to follow the current one and leaves it in nextPlayMusicInfoItemID; it may also
// unlock that song. The rotation holds the ordinary songs in catalogue order: not withdrawn, id up
// to 899 and no gold price.
void GameCacheData::NextMusicInfo() {
    std::vector<std::string> rotation;
    for (const auto& row : allMusicInfoItmes) {
        if (!row.disable && row.id <= 899 && row.gold == 0) rotation.push_back(row.musicPath);
    }
    const std::string current = PlayerPlayMusicID();
    const datatable_level* currentRow = GetMusicInfoItem(current);
    // A current song from outside the ordinary range has no place in the rotation, so play goes
    // back to the remembered ordinary song, or to the tutorial song when "-1" says there is none.
    if (!currentRow || currentRow->id >= 900 || currentRow->gold != 0) {
        const std::string ordinary = GetNextOrdinaryMusic.Get();
        nextPlayMusicInfoItemID = ordinary != "-1" ? ordinary : GuideMusicName;
        return;
    }
    // Has to come before the calls to front() and the random draw below, which need at least one
    // entry.
    if (rotation.empty()) {
        nextPlayMusicInfoItemID = GuideMusicName;
        return;
    }
    const auto found = std::find(rotation.begin(), rotation.end(), current);
    const size_t i = found == rotation.end() ? 0 : static_cast<size_t>(found - rotation.begin());

    const bool allUnlocked = std::all_of(rotation.begin(), rotation.end(),
                                         [&](const std::string& path) { return GetMusicUnlock(path) != 0; });
    // With nothing left to unlock, the order is dropped for a random draw, which can land on the
    // current song again.
    if (allUnlocked) {
        nextPlayMusicInfoItemID =
            rotation[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(rotation.size())))];
        return;
    }
    // A locked song chosen as next is unlocked at once, so that it can be played, then reported
    // and marked with the red point.
    const auto unlockOnTheWay = [&](const std::string& path) {
        nextPlayMusicInfoItemID = path;
        SetMusicUnlock(path, 1);
        AnalyticsUtility::Unclock_Suc(
            path, "WinNext", 2, Tonvale::Qorr::GameManager::Instance && Tonvale::Qorr::GameManager::Instance->isDayNew);
        MusicUnlockRedPoint.Set(1);
    };
    const auto isVideoSong = [&](const std::string& path) {
        const datatable_level* row = GetMusicInfoItem(path);
        return row && row->ad == 1;
    };
    if (i + 1 < rotation.size()) {
        // Takes the first later song that is either unlocked or a video song. If the songs after
        // the current one are locked without video, locked with video and unlocked, the second is
        // unlocked and taken, and the third is not reached.
        for (size_t k = i + 1; k < rotation.size(); ++k) {
            const std::string& path = rotation[k];
            if (GetMusicUnlock(path) == 1) {
                nextPlayMusicInfoItemID = path;
                return;
            }
            if (isVideoSong(path)) {
                unlockOnTheWay(path);
                return;
            }
        }
        nextPlayMusicInfoItemID = rotation.front();
        return;
    }
    // The current song is the last one, so the whole rotation is searched from the start, this
    // time for locked video songs only; unlocked ones are passed over.
    for (const auto& path : rotation) {
        if (GetMusicUnlock(path) == 0 && isVideoSong(path)) {
            unlockOnTheWay(path);
            return;
        }
    }
    nextPlayMusicInfoItemID = rotation.front();
}

const datatable_level* GameCacheData::GetNextMusicInfo() { return GetMusicInfo(nextPlayMusicInfoItemID); }

// Goes back to the song recorded before the current one was set.
void GameCacheData::SetChallengeLevelMextMusic() { nextPlayMusicInfoItemID = LastNameID.Get(); }

void GameCacheData::SetGuideNextMusic() {
    const std::string current = PlayerPlayMusicID();
    size_t i = 0;
    for (size_t k = 0; k < allMusicInfoItmes.size(); ++k) {
        if (!allMusicInfoItmes[k].disable && allMusicInfoItmes[k].musicPath == current) {
            i = k;
            break;
        }
    }
    // After the last entry there is none to follow; the tutorial's successor is then the first.
    const size_t next = i + 1 < allMusicInfoItmes.size() ? i + 1 : 0;
    // Fails only for an empty catalogue, where `next` is 0 and there is no row to read.
    if (next < allMusicInfoItmes.size()) GetGuideNextMusic.Set(allMusicInfoItmes[next].musicPath);
}

void GameCacheData::UnlockAllMusic() {
    // The tutorial song's own unlock mark serves as the sign that the free songs were already
    // handed out.
    if (GetMusicUnlock(GuideMusicName) != 0) return;
    for (const auto& row : allMusicInfoItmes) {
        if (row.musicUnlockType == 0) SetMusicUnlock(row.musicPath, 1);
    }
}

void GameCacheData::DebugAllMusic() {
    for (const auto& row : allMusicInfoItmes) SetMusicUnlock(row.musicPath, 1);
}

std::vector<datatable_level> GameCacheData::GetSpecialMusicInfos() {
    std::vector<datatable_level> out;
    for (const auto& row : allMusicInfoItmes) {
        // Ids 900 to 9999 form the special group. The rows are copied, so the result does not
        // depend on the catalogue staying unchanged.
        if (!row.disable && row.id >= 900 && row.id <= 9999 && GetMusicUnlock(row.musicPath) == 0) out.push_back(row);
    }
    return out;
}

const datatable_level* GameCacheData::GetActivitesMusicInfo() {
    return Lowest(
        allMusicInfoItmes,
        [&](const datatable_level& r) {
            // Lets in ids 10000 to 19999 at any price, and lower ids only with a gold price: id
            // 850 passes at 300 gold but not at 0. As the lowest id wins, priced songs below 10000
            // go first.
            return !r.disable && r.id <= 19999 && (r.id >= 10000 || r.gold != 0) && GetMusicUnlock(r.musicPath) == 0;
        },
        ById);
}

const datatable_level* GameCacheData::GetIntermalStartActivitesMusicInfo() {
    return Lowest(
        allMusicInfoItmes,
        [&](const datatable_level& r) {
            // Unlike GetActivitesMusicInfo, this leaves out the priced songs below 10000 and goes
            // by newSortId instead of id.
            return !r.disable && r.id >= 10000 && r.id <= 19999 && GetMusicUnlock(r.musicPath) == 0;
        },
        [](const datatable_level& a, const datatable_level& b) { return a.newSortId < b.newSortId; });
}

const datatable_level* GameCacheData::GetSettlementMusic() {
    return Lowest(
        allMusicInfoItmes,
        [&](const datatable_level& r) { return !r.disable && r.id >= 60000 && GetMusicUnlock(r.musicPath) == 0; },
        ById);
}

const datatable_level* GameCacheData::GetLuckySpinMusic() {
    // The song of the fourth login day is held back from the wheel, so that the two rewards do not
    // give the same song.
    const std::string loginSong = landRewards.empty() ? std::string() : landRewards.front().FourDay.musicName;
    return Lowest(
        allMusicInfoItmes,
        [&](const datatable_level& r) {
            // There is no upper limit, so the settlement songs from 60000 on qualify too, but the
            // lowest id puts those from 50000 first.
            return !r.disable && r.id >= 50000 && r.musicPath != loginSong && GetMusicUnlock(r.musicPath) == 0;
        },
        ById);
}

bool GameCacheData::IsOfferable(const datatable_level& row) {
    // The same group as the rotation in NextMusicInfo, narrowed to songs that are still locked.
    return !row.disable && row.id <= 899 && row.gold == 0 && GetMusicUnlock(row.musicPath) == 0;
}

// The flag tells whether a song was found; the pointer is null exactly when it is false.
std::pair<const datatable_level*, bool> GameCacheData::GetRandomNotUnlockedMusic() {
    std::vector<const datatable_level*> candidates;
    for (const auto& row : allMusicInfoItmes) {
        if (IsOfferable(row)) candidates.push_back(&row);
    }
    if (candidates.empty()) return {nullptr, false};
    // A lone candidate is returned before the last pick is removed, since removing it could leave
    // nothing to draw from.
    if (candidates.size() == 1) return {candidates.front(), true};
    // Drops the song offered last time, so that the same one does not come up twice in a row while
    // there are others.
    if (pushMusicData) {
        const auto same = [&](const datatable_level* r) { return r->musicPath == pushMusicData->musicPath; };
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(), same), candidates.end());
    }
    const datatable_level* pick =
        candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    // Kept as a copy, so the memory of the last pick does not depend on the catalogue's storage.
    pushMusicData = *pick;
    return {pick, true};
}

bool GameCacheData::GetMusicCount() {
    // Uses the same test as GetRandomNotUnlockedMusic, so true here means that method finds a
    // song.
    return std::any_of(allMusicInfoItmes.begin(), allMusicInfoItmes.end(),
                       [&](const datatable_level& r) { return IsOfferable(r); });
}

const datatable_level* GameCacheData::GetMusicInifo() {
    std::vector<const datatable_level*> locked;
    for (const auto& row : allMusicInfoItmes) {
        // Every id group and price counts here, unlike in IsOfferable.
        if (!row.disable && GetMusicUnlock(row.musicPath) == 0) locked.push_back(&row);
    }
    if (locked.empty()) return nullptr;
    return locked[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(locked.size())))];
}

const datatable_level* GameCacheData::GetFirstMusicInfoItem() const {
    if (musicInfoDic.empty() || musicInfoDic.front().second.empty()) return nullptr;
    return &musicInfoDic.front().second.front();
}

bool GameCacheData::IsOrdinaryDifficulty(std::string_view id) const {
    // An unknown id gives false, the same as a song of another difficulty.
    const datatable_level* row = GetMusicInfoItem(id);
    return row && row->difficultyType == 0;
}

std::vector<std::string> GameCacheData::GetNewSong() const { return StoredText::Split(newSong.Get(), '+'); }

void GameCacheData::SetNewSong(const std::string& value, int num) {
    // With `num` 0 the song joins the list, otherwise it replaces it: "a" stored and "b" given
    // make "a+b" for 0 and "b" for 1. GetNewSong splits at the same sign.
    newSong.Set(num == 0 ? newSong.Get() + "+" + value : value);
}

std::vector<std::string> GameCacheData::GetNewSongTime() const { return DayStamp::Split(newSongTime.Get()); }

std::vector<std::string> GameCacheData::GetDailySongDeliveryTime() const {
    return DayStamp::Split(dailySongDeliveryTime.Get());
}
