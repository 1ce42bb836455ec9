/*
 * Keeps the bake's record of outputs as JSON, one entry for each path, under a format number. Load
 * gives either the whole list or an empty one, and Save replaces the file in a single atomic
 * write, so a half-read or half-written list is never used.
 */
#include "BakeStamps.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/assets/FileIo.h"

namespace bake {

namespace {
constexpr int kFormat = 1;
}

BakeStamps BakeStamps::Load(const std::filesystem::path& file) {
    BakeStamps stamps;
    std::string error;
    const auto text = engine::ReadWholeFile(file, &error);
    if (!text) return stamps;
    try {
        const auto root = nlohmann::json::parse(*text);
        // Stamps of another format count as none, which makes the outputs again rather than
        // reading their fields wrongly.
        if (root.at("format").get<int>() != kFormat) return stamps;
        for (const auto& [path, s] : root.at("outputs").items()) {
            stamps.outputs[path] = {s.at("key").get<std::string>(), s.at("sha256").get<std::string>(),
                                    s.value("width", 0), s.value("height", 0)};
        }
    } catch (const nlohmann::json::exception&) {
        // The fault may lie after some good entries; those go too, so the result does not depend
        // on where reading stopped.
        stamps.outputs.clear();
    }
    return stamps;
}

void BakeStamps::Save(const std::filesystem::path& file) const {
    nlohmann::ordered_json root;
    root["format"] = kFormat;
    nlohmann::ordered_json list = nlohmann::ordered_json::object();
    for (const auto& [path, s] : outputs) {
        nlohmann::ordered_json entry = {{"key", s.key}, {"sha256", s.sha256}};
        // Outputs that are not pictures have width 0 and get no size; Load reads the missing
        // members back as 0.
        if (s.width > 0) {
            entry["width"] = s.width;
            entry["height"] = s.height;
        }
        list[path] = std::move(entry);
    }
    root["outputs"] = std::move(list);
    std::string error;
    if (!engine::WriteFileAtomically(file, root.dump(1) + "\n", &error)) throw std::runtime_error(error);
}

}  // namespace bake
