#pragma once
// The baked levels as the bench sees them: which is densest, and a longer one made from it.

#include <string>

struct MapData;

namespace bench {

struct Density {
    std::string song;  // the level's key, the map's file stem
    int notes = 0;
    double seconds = 0;  // the finish's song time
    int elements = 0;
    double notesPerSecond() const { return seconds > 0 ? notes / seconds : 0; }
};

// The level with the most notes a second among the baked maps in `content`; throws when there is none.
Density DensestLevel(const std::string& content);

// The map played `times` over along the track: each copy after the first starts where the one
// before finished, the finish of all but the last becoming a pad that launches into the next copy.
MapData RepeatedMap(const MapData& map, int times);

// Fills the empty `folder` with `content` (its files linked where they can be, else copied) whose
// map of `song` is played `times` over, with the catalogue updated to match.
void ContentWithLongLevel(const std::string& content, const std::string& song, int times, const std::string& folder);

}  // namespace bench
