/*
 * Reads single values for the reports, fetching the player state anew on each call and keeping
 * nothing between calls.
 */
#include "game/analytics/PlayerReads.h"

#include "game/core/StoredText.h"
#include "game/data/GameCacheData.h"
#include "game/startup/GameManager.h"

namespace PlayerReads {

GameCacheData* Store() { return GameCacheData::Instance.Get(); }

bool IsDayNew() {
    // Depends on the boot driver, not on the player state, so it can answer while Store() is null.
    const auto* manager = Tonvale::Qorr::GameManager::Instance.Get();
    return manager && manager->isDayNew;
}

std::string CurrentSong() {
    GameCacheData* store = Store();
    return store ? store->PlayerPlayMusicID() : std::string();
}

int LevelId(const std::string& song) {
    const GameCacheData* store = Store();
    // Two things can be absent, the player state and the song's row; both give 0.
    const datatable_level* row = store ? store->GetMusicInfoItem(song) : nullptr;
    return row ? row->id : 0;
}

int SongEntries(const std::string& song) {
    const GameCacheData* store = Store();
    return store ? store->GetLevelStartSum(song) : 0;
}

std::string SkinUse() {
    const GameCacheData* store = Store();
    // Without the player state the separator alone is returned, so the text keeps its two-part
    // shape.
    return store ? store->GetSelectedRole() + "_" + store->GetSelectedVehicle() : std::string("_");
}

std::string PlayType() {
    const GameCacheData* store = Store();
    return store ? store->playLevelType : std::string();
}

int SceneNumber() {
    GameCacheData* store = Store();
    const RoleAssets* theme = store ? store->GetSelectedThemeAssets() : nullptr;
    // A theme named "3" gives 3; a name that does not parse as a number gives 0, the same as no
    // theme.
    return theme ? StoredText::ParseInt(theme->Name).value_or(0) : 0;
}

}  // namespace PlayerReads
