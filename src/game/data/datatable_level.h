/*
 * The row keeps difficultyType, musicUnlockType and labelType as plain int rather than as the
 * enums declared above it, so comparing one with an enumerator takes a cast, and nothing here
 * holds the number to the enum's values: an unlisted one is stored as it comes.
 */
#pragma once
// One song of the level table and its level. `musicPath` is the song's key everywhere.

#include <string>
#include <vector>

enum class DifficultyType { None = 0, Difficulty = 1, Expert = 2 };
enum class MusicUnlockType {
    None = 0,
    Gold = 1,
    Advertising = 2,
    GoldOrAdvertising = 3,
    DiamondOrAdvertising = 4,
    Diamond = 5
};
enum class LabelType { None = 0, Hot = 1, New = 2 };

struct datatable_level {
    int id = 0;
    int group = 0;
    std::string musicName;
    std::string artName;
    std::string musicPath;
    std::string headSprite;
    std::string scene;
    float baseSpeed = 0;
    int difficultyType = 0;
    int gold = 0;
    int ad = 0;
    int musicUnlockType = 0;
    bool builtin = false;
    bool disable = false;
    int labelType = 0;
    int musicType = 0;
    int newSortId = 0;
    bool isPopuler = false;
    int endOrder = 0;
    std::string forceTheme;
    std::vector<float> speedAdd;
};
