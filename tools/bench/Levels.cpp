/*
 * Prepares level content for benchmarks. One part scans the level maps for the one with the most
 * notes per second; the other makes a copy of a content folder in which one song's map is repeated
 * several times end to end. The song name found by the first is the file stem that the second
 * expects. The copy shares unchanged files with the source through hard links where it can, so
 * files that differ are removed before they are written.
 */
#include "Levels.h"

#include <filesystem>
#include <stdexcept>

#include "engine/assets/Catalog.h"
#include "engine/assets/FileIo.h"
#include "engine/assets/Sha256.h"
#include "game/run/map/MapData.h"

namespace bench {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMapFolder = "Assets/_Resources/Level/Data";

// A note is an element the role lands on or takes to the song's beat.
bool IsNote(CubeType kind) {
    switch (kind) {
        case CubeType::Jump:
        case CubeType::JumpAccent:
        case CubeType::Partner:
        case CubeType::Pickable:
        case CubeType::PickableContinuous:
        case CubeType::Hold:
        case CubeType::FollowMid:
        case CubeType::FollowEnd: return true;
        default: return false;
    }
}

std::string ReadOrThrow(const fs::path& path) {
    std::string error;
    auto text = engine::ReadWholeFile(path, &error);
    if (!text) throw std::runtime_error(path.string() + ": " + error);
    return *text;
}

void WriteOrThrow(const fs::path& path, const std::string& bytes) {
    std::string error;
    if (!engine::WriteFileAtomically(path, bytes, &error)) throw std::runtime_error(path.string() + ": " + error);
}

// The start matches by prefix and the finish by its exact name; the first match wins. The result
// points into `map.elements`, so it holds only while that list is unchanged.
const ElementData* Named(const MapData& map, bool start) {
    for (const ElementData& e : map.elements) {
        if (start ? e.name.rfind("Start", 0) == 0 : e.name == "Finish") return &e;
    }
    return nullptr;
}

}  // namespace

Density DensestLevel(const std::string& content) {
    Density best;
    std::error_code ec;
    // With an error code, a folder that cannot be opened gives an empty loop, and the throw at the
    // end reports it.
    for (const auto& entry : fs::directory_iterator(fs::path(content) / kMapFolder, ec)) {
        if (entry.path().extension() != ".asset") continue;
        const auto map = MapData::Parse(ReadOrThrow(entry.path()));
        const ElementData* finish = map ? Named(*map, false) : nullptr;
        // Maps that do not parse, have no finish or finish at time 0 are passed over; the last
        // would leave no length to divide by. A file that cannot be read still throws.
        if (!finish || finish->musicTime <= 0) continue;
        Density d;
        d.song = entry.path().stem().string();
        d.seconds = finish->musicTime;
        d.elements = static_cast<int>(map->elements.size());
        for (const ElementData& e : map->elements) d.notes += IsNote(e.cubeType) ? 1 : 0;
        // On a tie the first one met stays.
        if (d.notesPerSecond() > best.notesPerSecond()) best = d;
    }
    if (best.song.empty()) throw std::runtime_error("no level maps in " + content + "/" + kMapFolder);
    return best;
}

// Lays `times` copies of the run end to end, with one start at the front and one finish at the
// back. A map of 100 elements repeated 3 times gives 298, as the second and third copies drop
// their start.
MapData RepeatedMap(const MapData& map, int times) {
    const ElementData* start = Named(map, true);
    const ElementData* finish = Named(map, false);
    if (!start || !finish) throw std::runtime_error("the map has no start or no finish");
    // A plain pad to stand in for the inner finishes: the map's own, else the start's template.
    const ElementData* pad = start;
    for (const ElementData& e : map.elements) {
        if (e.cubeType == CubeType::Jump && e.name == "Jump" && e.updateType == ElementUpdateType::None) {
            pad = &e;
            break;
        }
    }
    // Levels start and end at the first speed, so a copy shifted by the run's length keeps z and
    // song time in step.
    const float length = finish->pos.z - start->pos.z;
    // A run 120 long at speed 12 takes 10 seconds, so the third copy is shifted by 240 in z and 20
    // seconds in time.
    const float period = length / map.forwardSpeed;

    // Copies the whole map first so that its other fields carry over; only the elements are
    // rebuilt.
    MapData out = map;
    out.elements.clear();
    for (int k = 0; k < times; ++k) {
        const float dz = length * static_cast<float>(k), dt = period * static_cast<float>(k);
        for (const ElementData& e : map.elements) {
            // Compared by address, so only the very element found above is dropped. The previous
            // copy's finish pad already stands at this spot.
            if (k > 0 && &e == start) continue;
            ElementData copy = e;
            if (&e == finish && k + 1 < times) {
                // Launches as the start pad does, into the next copy's first note.
                copy = *pad;
                copy.name = "Jump";
                // Sideways position and height come from the start, z from the finish. These are
                // first-copy values; the shift below moves them like any other element's.
                copy.pos = glm::vec3(start->pos.x, start->pos.y, finish->pos.z);
                copy.jumpDistance = start->jumpDistance;
                copy.musicTime = finish->musicTime;
                copy.holdMusicTime = finish->musicTime;
                copy.cameraType = finish->cameraType;
                copy.EditorInitPosition = copy.pos;
            }
            copy.pos.z += dz;
            copy.EditorInitPosition.z += dz;
            copy.musicTime += dt;
            copy.holdMusicTime += dt;
            // Hold points are absolute z positions and have to move with their element.
            for (float& z : copy.holdPointList) z += dz;
            out.elements.push_back(std::move(copy));
        }
    }
    return out;
}

// `folder` must not already hold these files: the link would fail, and so would the fallback copy,
// which does not overwrite.
void ContentWithLongLevel(const std::string& content, const std::string& song, int times, const std::string& folder) {
    const fs::path from = fs::path(content).lexically_normal();
    const fs::path to = folder;
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / fs::relative(entry.path(), from);
        // The walk reaches a directory before its contents, so it exists by the time its files are
        // linked.
        if (entry.is_directory()) {
            fs::create_directories(target);
            continue;
        }
        std::error_code ec;
        fs::create_hard_link(entry.path(), target, ec);
        // Linking can fail, for instance across file systems, and then the bytes are copied.
        if (ec) fs::copy_file(entry.path(), target);
    }

    const std::string address = std::string(kMapFolder) + "/" + song + ".asset";
    const auto map = MapData::Parse(ReadOrThrow(from / address));
    if (!map) throw std::runtime_error(address + " is not a valid map");
    const std::string json = RepeatedMap(*map, times).ToJson();
    // The target may be a hard link to the source's map. Removing it first detaches the copy, so
    // the source keeps its own bytes.
    fs::remove(to / address);
    WriteOrThrow(to / address, json);

    // The packaged catalogue names each file's size and digest.
    for (const auto& entry : fs::directory_iterator(to / engine::kCatalogFolder)) {
        std::string error;
        auto catalog = engine::Catalog::Parse(ReadOrThrow(entry.path()), &error);
        if (!catalog) throw std::runtime_error(entry.path().string() + ": " + error);
        const auto it = catalog->entries.find(address);
        // Catalogues that do not list this map stay as they are.
        if (it == catalog->entries.end()) continue;
        // Size and digest are taken from the same string that was written to the map file, so
        // entry and file agree.
        it->second.size = static_cast<std::int64_t>(json.size());
        it->second.sha256 = engine::Sha256Hex(json);
        // The catalogue may be a hard link as well, so it is detached in the same way.
        fs::remove(entry.path());
        WriteOrThrow(entry.path(), catalog->ToJson());
    }
}

}  // namespace bench
