#pragma once
// The entries of the song lists: a row of the song list panel (`RowData`) and a cell of the song
// search (`MusicItemData`), each a snapshot of one song taken when its list was built.

#include <string>

#include "game/data/datatable_level.h"

// Which of the two row builders made a row.
enum class InitMusicItemType { Home = 0, Settlement = 1 };

// The song table's id bands.
namespace SongBands {
inline bool Ordinary(int id) { return id < 900; }
inline bool Special(int id) { return id >= 900 && id <= 9999; }
inline bool Activity(int id) { return id >= 10000 && id <= 19999; }
inline bool Event(int id) { return id >= 10000 && id <= 49999; }
inline bool Reward(int id) { return id >= 50000; }
}  // namespace SongBands

class Data {
public:
    virtual ~Data() = default;
};
class HeaderData : public Data {};
class RoleData : public Data {};

class RowData : public Data {
public:
    int indexId = 0;
    std::string id;
    std::string musicName;
    std::string authorName;
    int starNumber = 0;
    int scoreNumber = 0;
    LabelType labelType = LabelType::None;
    DifficultyType difficultyType = DifficultyType::None;
    MusicUnlockType musicUnlockType = MusicUnlockType::None;
    bool isGold = false;
    int tokenNumber = 0;
    std::string iconSprite;
    int ad = 0;
    InitMusicItemType initMusicItemType = InitMusicItemType::Home;
    std::string ctype;
};

struct MusicItemData {
    int indexId = 0;
    std::string id;
    std::string musicName;
    std::string authorName;
    LabelType labelType = LabelType::None;
    DifficultyType difficultyType = DifficultyType::None;
    MusicUnlockType musicUnlockType = MusicUnlockType::None;
    bool isGold = false;
    int tokenNumber = 0;
    std::string iconSprite;
    int ad = 0;
    std::string ctype;
};
