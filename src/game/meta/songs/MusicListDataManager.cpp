/*
 * Turns song table rows into search records and reads a song's best score and stars from the
 * store. CreateData sets neither of those two; MusicListItem asks for them at each fill, so a
 * record kept for long doesn't show an old score.
 */
#include "game/meta/songs/MusicListDataManager.h"

#include "game/data/GameCacheData.h"

MusicItemData MusicListDataManager::CreateData(const datatable_level& info, const std::string& ctype) const {
    MusicItemData data;
    const auto unlockType = static_cast<MusicUnlockType>(info.musicUnlockType);
    data.indexId = info.id;
    data.id = info.musicPath;
    data.musicName = info.musicName;
    data.authorName = info.artName;
    data.labelType = static_cast<LabelType>(info.labelType);
    data.difficultyType = static_cast<DifficultyType>(info.difficultyType);
    data.musicUnlockType = unlockType;
    data.isGold = GetIsGold(unlockType);
    // Gold of 300 becomes 0 unless the song's kind is GoldOrAdvertising.
    data.tokenNumber = data.isGold ? info.gold : 0;
    data.iconSprite = info.headSprite;
    data.ad = info.ad;
    data.ctype = ctype;
    return data;
}

int MusicListDataManager::GetScoreNumber(const std::string& musicId) const {
    GameCacheData* store = GameCacheData::Instance.Get();
    // Without a store the score reads as 0, like that of a song never played.
    return store ? store->GetMaxScore(musicId) : 0;
}

int MusicListDataManager::GetMusicStarCount(const std::string& id) const {
    GameCacheData* store = GameCacheData::Instance.Get();
    return store ? store->GetMusicStarCrownCount(id) : 0;
}
