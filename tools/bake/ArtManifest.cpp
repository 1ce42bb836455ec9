/*
 * Reads the art manifest from JSON and answers, for a drawing, how it is baked and where its
 * picture goes. Parsing is strict: wrong types, unknown members and undefined schemes end in a
 * std::runtime_error that names the place, so a caller gets either a fully checked manifest or
 * none. The default scale and the schemes are read before the drawings, because the drawings
 * inherit the one and are checked against the other.
 */
#include "ArtManifest.h"

#include <cmath>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/assets/ContentPath.h"

namespace bake {

using nlohmann::json;

namespace {

// Being marked as not returning, it lets the checks below carry on after a failed test without an
// else or a dummy return.
[[noreturn]] void Malformed(const std::string& why) { throw std::runtime_error(why); }

// Also establishes that the value is an object, so callers can look up members straight
// afterwards.
void OnlyMembers(const json& object, const std::set<std::string>& known, const std::string& where) {
    if (!object.is_object()) Malformed(where + " is not an object");
    for (const auto& [key, value] : object.items()) {
        if (!known.count(key)) Malformed(where + " has an unknown member \"" + key + "\"");
    }
}

double Scale(const json& value, const std::string& where) {
    if (!value.is_number()) Malformed(where + ": \"scale\" is not a number");
    const double scale = value.get<double>();
    // Written as a negated range, so that anything that fails to compare is refused too. 0 is
    // refused, 8 is accepted and 8.5 is refused.
    if (!(scale > 0 && scale <= ArtManifest::kMaxScale)) {
        // The cast to int makes the message say 8 instead of 8.000000.
        Malformed(where + ": \"scale\" must lie above 0 and at most " + std::to_string(int(ArtManifest::kMaxScale)));
    }
    return scale;
}

// A slice is all or nothing: a side that is left out is an error, not a silent 0, while a written
// 0 is allowed.
SliceInsets Slice(const json& value, const std::string& where) {
    const std::string at = where + ": \"slice\"";
    OnlyMembers(value, {"left", "bottom", "right", "top"}, at);
    SliceInsets s;
    const auto side = [&](const char* name) {
        const auto it = value.find(name);
        if (it == value.end()) Malformed(at + " has no \"" + name + "\"");
        if (!it->is_number() || it->get<double>() < 0)
            Malformed(at + ": \"" + name + "\" is not a number of at least 0");
        return it->get<double>();
    };
    s.left = side("left");
    s.bottom = side("bottom");
    s.right = side("right");
    s.top = side("top");
    return s;
}

}  // namespace

ArtManifest ArtManifest::Parse(std::string_view text) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        // Turns the library's exception into the std::runtime_error promised to callers, keeping
        // its text with the position.
        Malformed(e.what());
    }
    OnlyMembers(root, {"scale", "schemes", "folders", "art"}, "the manifest");
    ArtManifest manifest;
    // Without this member the scale stays at 1. It must be settled before the drawings are read,
    // since they copy it.
    if (root.contains("scale")) manifest.scale = Scale(root["scale"], "the manifest");
    if (root.contains("schemes")) {
        const json& schemes = root["schemes"];
        if (!schemes.is_object()) Malformed("\"schemes\" is not an object");
        for (const auto& [name, css] : schemes.items()) {
            if (!css.is_string()) Malformed("scheme \"" + name + "\" is not a string of CSS");
            manifest.schemes[name] = css.get<std::string>();
        }
    }
    if (root.contains("folders")) {
        const json& folders = root["folders"];
        if (!folders.is_object()) Malformed("\"folders\" is not an object");
        for (const auto& [from, to] : folders.items()) {
            const std::string where = "folder \"" + from + "\"";
            if (!engine::IsSafeRelativePath(from)) Malformed(where + " is not a path below the art folder");
            // The type is tested first, because get on a value that is no string would throw the
            // library's own exception, which is not a std::runtime_error.
            if (!to.is_string() || !engine::IsSafeRelativePath(to.get<std::string>())) {
                Malformed(where + " does not lead to a folder below the content folder");
            }
            manifest.folders[from] = to.get<std::string>();
        }
    }
    if (root.contains("art")) {
        const json& art = root["art"];
        if (!art.is_object()) Malformed("\"art\" is not an object");
        for (const auto& [name, value] : art.items()) {
            const std::string where = "drawing \"" + name + "\"";
            if (!engine::IsSafeRelativePath(name)) Malformed(where + " is not a path below the art folder");
            OnlyMembers(value, {"scale", "slice", "schemes"}, where);
            ArtEntry entry;
            // With a manifest scale of 2, a drawing without its own bakes at 2 and one that says 3
            // bakes at 3. The test for presence has to come first, as looking up a missing key in
            // a const object is not allowed.
            entry.scale = value.contains("scale") ? Scale(value["scale"], where) : manifest.scale;
            if (value.contains("slice")) entry.slice = Slice(value["slice"], where);
            if (value.contains("schemes")) {
                const json& list = value["schemes"];
                if (!list.is_array()) Malformed(where + ": \"schemes\" is not an array");
                for (const json& s : list) {
                    // Works only because all schemes were gathered above. Printing the item as
                    // JSON lets the message show a value that is not a string.
                    if (!s.is_string() || !manifest.schemes.count(s.get<std::string>())) {
                        Malformed(where + " uses the undefined scheme " + s.dump());
                    }
                    entry.schemes.push_back(s.get<std::string>());
                }
            }
            manifest.entries[name] = std::move(entry);
        }
    }
    return manifest;
}

ArtEntry ArtManifest::EntryFor(const std::string& name) const {
    const auto it = entries.find(name);
    if (it != entries.end()) return it->second;
    // A drawing that is not listed gets the manifest's scale, not the 1 that a new entry starts
    // with, and has neither slice nor schemes.
    ArtEntry entry;
    entry.scale = scale;
    return entry;
}

// Walks up from the drawing one folder at a time. With "covers" mapped to
// "Assets/_Resources/Icon", the sprite covers/a/b tries covers/a, then covers, and ends as
// Assets/_Resources/Icon/a/b.png.
std::string ArtManifest::OutputFor(const std::string& sprite) const {
    // The deepest folder wins, so that a subfolder can be sent apart from its parent.
    for (std::string folder = sprite; !folder.empty();) {
        // The last part is cut off before the first lookup, so a drawing's own name is not taken
        // for a folder.
        const size_t slash = folder.rfind('/');
        if (slash == std::string::npos) break;
        folder.resize(slash);
        const auto it = folders.find(folder);
        // The remainder still begins with its slash, so none is added between the two parts.
        if (it != folders.end()) return it->second + sprite.substr(folder.size()) + ".png";
    }
    return "art/" + sprite + ".png";
}

}  // namespace bake
