#pragma once
// Turns the sources below an assets folder into a content folder:
//
//   assets/art/**.svg   -> content/art/**.png, drawn as art/art.json says (see ArtManifest.h), which
//                          may send a folder's pictures elsewhere in the content folder, and
//                          content/art/atlas.json with each picture's size and 9-slice border
//   assets/FROM/**.json -> content/TO/**.json for each copy rule, checked first
//   assets/scores/NAME.score -> the song, its timeline, its preview and its level (see Score.h):
//                          content/Assets/_Resources/Level/Music/NAME.ogg and NAME.asset,
//                          content/Assets/_Resources/MusicClip/NAME.mp3 (Ogg bytes under the
//                          address the game asks for), content/Assets/_Resources/Level/Data/NAME.asset
//   assets/sfx/NAME.score  -> one clip per section: content/Assets/_Resources/Sound/SECTION.ogg
//   content/catalogs/ID.json, the catalogue of everything above
//
// The atlas:
//
//   {"format": 1, "sprites": {"kit/button_mint": {"file": "art/kit/button_mint.png",
//     "width": 240, "height": 128, "pixelsPerUnit": 2,
//     "border": {"left": 80, "bottom": 104, "right": 80, "top": 80}}}}     // pixels; sliced ones only
//
// Each output is made again only when what it is made from has changed, and one that is no longer
// made is removed. The same sources give the same bytes.

#include <array>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "BakeStamps.h"

namespace bake {

struct ArtManifest;

struct CopyRule {
    std::string from;  // a folder below the assets folder
    std::string to;    // a folder below the content folder
};

struct BakeOptions {
    std::filesystem::path assets, content;
    std::filesystem::path cache;  // where the stamps are kept; outside the content folder
    std::vector<CopyRule> copies;
    std::string catalogId = "main";
    std::string version = "1";
    std::filesystem::path soundfont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
    bool verbose = false;  // also report each song's and sound's levels
};

struct BakeSummary {
    int made = 0, upToDate = 0, removed = 0;
    std::vector<std::string> errors;  // each one "file: reason"

    bool ok() const { return errors.empty(); }
};

class Baker {
public:
    // Bumped whenever a change to the tool changes what it writes, so that everything is made again.
    static constexpr int kToolVersion = 2;

    Baker(BakeOptions options, std::ostream& log);

    // Bakes everything it can and reports every source that fails, with its reason. Leaves the
    // catalogue as it was when anything fails.
    BakeSummary Run();

private:
    struct Sprite {
        std::string file;
        int width = 0, height = 0;
        double pixelsPerUnit = 1;
        std::optional<std::array<int, 4>> border;  // left, bottom, right, top
    };

    void BakeArt();
    void BakeDrawing(const std::filesystem::path& svg, const std::string& name, const std::string& bytes,
                     const ArtManifest& manifest);
    void CopyJson(const CopyRule& rule);
    void BakeSongs();
    void BakeSong(const std::filesystem::path& score, const std::string& name, float speed);
    void BakeSounds(const std::filesystem::path& score);
    // True, with every output's stamp kept, when all of them are up to date for `key`.
    bool AllUpToDate(const std::vector<std::string>& outputs, const std::string& key);
    std::string SoundfontKey() const;
    void WriteAtlas();
    void RemoveStale();

    // Claims an output path for this run; false, with an error, when another source made it already.
    bool Claim(const std::string& output, const std::string& source);
    // The previous stamp when its key matches and the file still holds what was written.
    const Stamp* UpToDate(const std::string& output, const std::string& key) const;
    // Writes the bytes unless the file holds them already, and records the output.
    Stamp Write(const std::string& output, const std::string& bytes, Stamp stamp);
    void Fail(const std::string& file, const std::string& reason);
    // Keeps a failed output's record, so that it is made again next time.
    void Retry(const std::string& output);
    std::string Shown(const std::filesystem::path& source) const;

    BakeOptions options_;
    std::ostream& log_;
    BakeSummary summary_;
    BakeStamps previous_, next_;
    std::map<std::string, std::string> claimedBy_;  // output -> source
    std::map<std::string, Sprite> sprites_;
    bool hasArt_ = false;
    bool keepUnmade_ = false;  // what this run did not make stays: it cannot tell what is stale
};

}  // namespace bake
