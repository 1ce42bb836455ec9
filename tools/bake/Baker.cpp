/*
 * Runs the bake as one pass over the sources, driven by two sets of stamps: previous_ from the
 * last run and next_ filled by this one. Each output path is claimed first, then its key is
 * compared with the previous stamp, and the output is either carried over or made and recorded by
 * Write. Drawings also leave an entry in sprites_, from which the atlas is written once they are
 * done. What previous_ lists and next_ does not is then stale, so RemoveStale has to follow
 * everything that makes outputs. Faults in single sources gather in summary_ while the rest goes
 * on, and the catalogue is written only when there are none.
 */
#include "Baker.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "ArtManifest.h"
#include "BakeSupport.h"
#include "JsonCheck.h"
#include "Raster.h"
#include "SvgRasterizer.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/ContentPath.h"
#include "engine/assets/FileIo.h"
#include "engine/assets/Sha256.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

constexpr const char* kArtFolder = "art";
constexpr const char* kManifest = "art.json";
constexpr const char* kAtlas = "art/atlas.json";
constexpr const char* kStampFile = "bake-stamps.json";

// Exact, so that the digest changes with any change of scale.
std::string Number(double value) {
    char text[32];
    // Seventeen significant digits tell any two different doubles apart, and the longest such
    // text, 24 characters, fits the buffer.
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

}  // namespace

std::vector<std::string> FilesBelow(const fs::path& folder, const std::string& extension) {
    std::vector<std::string> found;
    std::error_code ec;
    // A folder that does not exist gives an empty list, not an error.
    if (!fs::is_directory(folder, ec)) return found;
    for (const auto& f : fs::recursive_directory_iterator(folder)) {
        if (f.is_regular_file() && f.path().extension() == extension) {
            found.push_back(fs::relative(f.path(), folder).generic_string());
        }
    }
    // Directory iteration has no fixed order. Sorting makes runs repeatable, and BakeArt needs it
    // for its binary search.
    std::sort(found.begin(), found.end());
    return found;
}

std::string ReadFile(const fs::path& file) {
    std::string error;
    auto bytes = engine::ReadWholeFile(file, &error);
    if (!bytes) throw std::runtime_error(error);
    return std::move(*bytes);
}

// Puts each part's length before it, so that moving text from one part to the next changes the
// digest: "ab", "c" joins to "2:ab1:c", but "a", "bc" to "1:a2:bc".
std::string KeyOf(std::initializer_list<std::string_view> parts) {
    std::string joined;
    for (std::string_view part : parts) {
        joined += std::to_string(part.size());
        joined += ':';
        joined += part;
    }
    return engine::Sha256Hex(joined);
}

Baker::Baker(BakeOptions options, std::ostream& log) : options_(std::move(options)), log_(log) {}

BakeSummary Baker::Run() {
    previous_ = BakeStamps::Load(options_.cache / kStampFile);
    try {
        BakeArt();
        for (const CopyRule& rule : options_.copies) CopyJson(rule);
        BakeSongs();
        // With no art folder there is no atlas to write, and RemoveStale then takes away the one
        // an earlier run made.
        if (hasArt_) WriteAtlas();
        // Must come before Save, since it may still add records to next_ through Retry.
        RemoveStale();
        next_.Save(options_.cache / kStampFile);
    } catch (const std::exception& e) {
        // Only the content or cache folder itself can fail here: one source's fault is reported as it is met.
        Fail(options_.content.string(), e.what());
        return summary_;
    }
    // The stale files are gone by now, so the catalogue is made from the folder as this run leaves
    // it.
    if (summary_.ok()) {
        std::string error;
        if (!engine::WriteCatalogForFolder(options_.content, "", options_.catalogId, options_.version, &error)) {
            Fail((options_.content / engine::kCatalogFolder).string(), error);
        }
    }
    return summary_;
}

void Baker::BakeArt() {
    const fs::path art = options_.assets / kArtFolder;
    std::error_code ec;
    if (!fs::is_directory(art, ec)) return;
    hasArt_ = true;

    ArtManifest manifest;
    if (fs::exists(art / kManifest)) {
        try {
            manifest = ArtManifest::Parse(ReadFile(art / kManifest));
        } catch (const std::exception& e) {
            Fail(Shown(art / kManifest), e.what());
            // Nothing of the art is known now, nor where its pictures went: nothing is judged stale
            // this time, and the next run sorts it out.
            keepUnmade_ = true;
            // Keeps Run from writing an atlas with no sprites over the good one.
            hasArt_ = false;
            return;
        }
    }
    const std::vector<std::string> drawings = FilesBelow(art, ".svg");
    for (const auto& [name, entry] : manifest.entries) {
        // A manifest entry without a drawing is reported, but the drawings that do exist are still
        // baked.
        if (!std::binary_search(drawings.begin(), drawings.end(), name + ".svg")) {
            Fail(Shown(art / kManifest), "drawing \"" + name + "\" has no file " + name + ".svg");
        }
    }
    for (const std::string& file : drawings) {
        // Cuts the four characters of ".svg": "kit/button.svg" becomes "kit/button", the form the
        // manifest's entries use.
        const std::string name = file.substr(0, file.size() - 4);
        const fs::path svg = art / file;
        std::string bytes;
        try {
            bytes = ReadFile(svg);
        } catch (const std::exception& e) {
            Fail(Shown(svg), e.what());
            continue;
        }
        BakeDrawing(svg, name, bytes, manifest);
    }
}

// Makes one picture for each colour scheme of the drawing, and its atlas entry. One look that
// fails does not stop the others.
void Baker::BakeDrawing(const fs::path& svg, const std::string& name, const std::string& bytes,
                        const ArtManifest& manifest) {
    const ArtEntry entry = manifest.EntryFor(name);
    std::vector<std::pair<std::string, std::string>> looks;  // sprite name, CSS
    // Without schemes the drawing is baked once under its own name. With them only the suffixed
    // names are made: "button" with scheme "mint" gives "button_mint" and no plain "button".
    if (entry.schemes.empty()) looks.emplace_back(name, "");
    for (const std::string& scheme : entry.schemes) {
        looks.emplace_back(name + "_" + scheme, manifest.schemes.at(scheme));
    }

    for (const auto& [sprite, css] : looks) {
        const std::string output = manifest.OutputFor(sprite);
        if (!Claim(output, Shown(svg))) continue;
        // Holds what the pixels depend on. The slice is left out on purpose of the key's meaning:
        // borders are worked out anew in each run and reach only the atlas, so changing one does
        // not draw the picture again.
        const std::string key = KeyOf({std::to_string(kToolVersion), LIBRSVG_VERSION, Number(entry.scale), css, bytes});
        Stamp stamp;
        if (const Stamp* kept = UpToDate(output, key)) {
            stamp = *kept;
            // The stamp also carries the picture's size, so the atlas entry below needs no
            // decoding of the PNG.
            next_.outputs[output] = stamp;
            ++summary_.upToDate;
        } else {
            try {
                const Raster raster = SvgRasterizer::Rasterize({bytes, css, entry.scale});
                stamp = Write(output, EncodePng(raster), {key, "", raster.width, raster.height});
            } catch (const std::exception& e) {
                Fail(Shown(svg), e.what());
                Retry(output);
                continue;
            }
        }

        Sprite info{output, stamp.width, stamp.height, entry.scale, std::nullopt};
        if (entry.slice) {
            const SliceInsets& s = *entry.slice;
            // The manifest gives insets in drawing units, the atlas in pixels: 40 units at scale 2
            // become 80.
            const auto px = [&](double units) { return static_cast<int>(std::lround(units * entry.scale)); };
            info.border = std::array<int, 4>{px(s.left), px(s.bottom), px(s.right), px(s.top)};
            const auto& b = *info.border;
            // Something must remain between opposite borders. With 80 pixels left and right, a
            // picture 240 wide keeps 80 to stretch, while one 160 wide keeps none and is refused.
            if (b[0] + b[2] >= stamp.width || b[1] + b[3] >= stamp.height) {
                Fail(Shown(options_.assets / kArtFolder / kManifest),
                     "drawing \"" + name + "\": the slice leaves nothing to stretch: its borders (" +
                         std::to_string(b[0] + b[2]) + " and " + std::to_string(b[1] + b[3]) +
                         " pixels) reach across the " + std::to_string(stamp.width) + "x" +
                         std::to_string(stamp.height) + " picture");
                // The picture is already written and stamped here; only its atlas entry is left
                // out. As the check does not depend on the stamp, an up-to-date picture is
                // reported again in the next run.
                continue;
            }
        }
        sprites_[sprite] = std::move(info);
    }
}

void Baker::CopyJson(const CopyRule& rule) {
    const fs::path from = options_.assets / rule.from;
    for (const std::string& file : FilesBelow(from, ".json")) {
        const fs::path source = from / file;
        // An empty target puts the files directly in the content folder.
        const std::string output = rule.to.empty() ? file : rule.to + "/" + file;
        if (!Claim(output, Shown(source))) continue;
        try {
            const std::string bytes = ReadFile(source);
            const std::string key = KeyOf({std::to_string(kToolVersion), bytes});
            if (const Stamp* kept = UpToDate(output, key)) {
                next_.outputs[output] = *kept;
                ++summary_.upToDate;
                continue;
            }
            // Runs only for bytes without a matching stamp: a stamp with this key is recorded only
            // after the check has passed. A stricter check therefore needs a new kToolVersion to
            // reach sources that have not changed.
            CheckJson(bytes);
            Write(output, bytes, {key, "", 0, 0});
        } catch (const std::exception& e) {
            Fail(Shown(source), e.what());
            Retry(output);
        }
    }
}

void Baker::WriteAtlas() {
    nlohmann::ordered_json sprites = nlohmann::ordered_json::object();
    // sprites_ is a sorted map, so the same sprites give the same bytes whatever order they were
    // baked in.
    for (const auto& [name, s] : sprites_) {
        nlohmann::ordered_json entry = {
            {"file", s.file}, {"width", s.width}, {"height", s.height}, {"pixelsPerUnit", s.pixelsPerUnit}};
        if (s.border) {
            const auto& b = *s.border;
            entry["border"] = {{"left", b[0]}, {"bottom", b[1]}, {"right", b[2]}, {"top", b[3]}};
        }
        sprites[name] = std::move(entry);
    }
    nlohmann::ordered_json root;
    root["format"] = 1;
    root["sprites"] = std::move(sprites);
    const std::string bytes = root.dump(2) + "\n";
    if (!Claim(kAtlas, "the atlas")) return;
    // The atlas is built in memory each time, so its own text serves as the key.
    const std::string key = KeyOf({bytes});
    if (const Stamp* kept = UpToDate(kAtlas, key)) {
        next_.outputs[kAtlas] = *kept;
        ++summary_.upToDate;
        return;
    }
    Write(kAtlas, bytes, {key, "", 0, 0});
}

void Baker::RemoveStale() {
    for (const auto& [output, stamp] : previous_.outputs) {
        // These paths were read from the stamp file, so their form is checked before one is joined
        // to the content folder and deleted.
        if (next_.outputs.count(output) || !engine::IsSafeRelativePath(output)) continue;
        if (keepUnmade_) {
            Retry(output);
            continue;
        }
        const fs::path file = options_.content / output;
        std::error_code ec;
        // False also when the file is already gone, which then does not count as removed.
        if (!fs::remove(file, ec)) continue;
        ++summary_.removed;
        log_ << "  removed " << output << "\n";
        // Folders left empty go too, up to the content folder.
        for (fs::path dir = file.parent_path(); dir != options_.content && fs::is_empty(dir, ec) && !ec;
             dir = dir.parent_path()) {
            fs::remove(dir, ec);
        }
    }
}

// The first source to ask for a path keeps it; emplace leaves that entry alone, so the error can
// name both sources.
bool Baker::Claim(const std::string& output, const std::string& source) {
    const auto [it, fresh] = claimedBy_.emplace(output, source);
    if (!fresh) Fail(source, "makes " + output + ", which " + it->second + " makes already");
    return fresh;
}

// The pointer leads into previous_, which must not change while a caller holds it. An empty key,
// as Retry leaves it, never matches.
const Stamp* Baker::UpToDate(const std::string& output, const std::string& key) const {
    const auto it = previous_.outputs.find(output);
    if (it == previous_.outputs.end() || it->second.key.empty() || it->second.key != key) return nullptr;
    std::string error;
    const auto bytes = engine::ReadWholeFile(options_.content / output, &error);
    // A matching key only shows that the sources are the same. Hashing the file also catches an
    // output that was edited since.
    if (!bytes || engine::Sha256Hex(*bytes) != it->second.sha256) return nullptr;
    return &it->second;
}

// A file that already holds these bytes is not touched, though it still counts as made. The stamp
// is recorded only after the write succeeded, so a throw leaves no record of an output that was
// not written.
Stamp Baker::Write(const std::string& output, const std::string& bytes, Stamp stamp) {
    const fs::path file = options_.content / output;
    std::string error;
    const auto old = engine::ReadWholeFile(file, &error);
    if (!old || *old != bytes) {
        if (!engine::WriteFileAtomically(file, bytes, &error)) throw std::runtime_error(error);
    }
    stamp.sha256 = engine::Sha256Hex(bytes);
    next_.outputs[output] = stamp;
    ++summary_.made;
    log_ << "  baked " << output << "\n";
    return stamp;
}

void Baker::Fail(const std::string& file, const std::string& reason) {
    // A source copied to two places is reported once.
    std::string error = file + ": " + reason;
    if (std::find(summary_.errors.begin(), summary_.errors.end(), error) == summary_.errors.end()) {
        summary_.errors.push_back(std::move(error));
    }
}

void Baker::Retry(const std::string& output) {
    // Kept with no key: it is made again next time, and removed once its source goes.
    const auto it = previous_.outputs.find(output);
    // An output with no earlier record needs none: without a stamp it is made next time anyway.
    if (it != previous_.outputs.end()) next_.outputs[output] = {"", it->second.sha256, 0, 0};
}

std::string Baker::Shown(const fs::path& source) const { return source.lexically_normal().string(); }

}  // namespace bake
