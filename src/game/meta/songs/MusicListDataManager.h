#pragma once
// Builds the records of the song search's cells from song table rows.

#include <string>

#include "game/meta/songs/SongRecords.h"

class MusicListDataManager {
public:
    MusicItemData CreateData(const datatable_level& info, const std::string& ctype) const;
    static bool GetIsGold(MusicUnlockType type) { return type == MusicUnlockType::GoldOrAdvertising; }
    int GetScoreNumber(const std::string& musicId) const;
    int GetMusicStarCount(const std::string& id) const;
};
