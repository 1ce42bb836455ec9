#pragma once
// What the analytics reports read from the player state and the boot driver, each at the moment
// of sending. Without the instance a read gives the key's default, so a report made between two
// levels or before the boot is still complete.

#include <string>

class GameCacheData;

namespace PlayerReads {

// Null while the launch scene's player state is not there.
GameCacheData* Store();
// The player's first calendar day; false without the boot driver.
bool IsDayNew();
// The current song id, "" without the player state.
std::string CurrentSong();
// The id of the song's row; 0 for an unknown song.
int LevelId(const std::string& song);
// Entries into the song so far ("Times").
int SongEntries(const std::string& song);
// The selected role and vehicle joined by "_" ("SkinUse").
std::string SkinUse();
// The play type of the level entered last ("InType").
std::string PlayType();
// The theme in effect (the current song's forced theme, else the selection) as its number; 0
// when it has no number.
int SceneNumber();

}  // namespace PlayerReads
