/*
 * Serves the kit's sprites by name from a JSON atlas in the content folder. The atlas is read on
 * the first lookup; a sprite's texture is loaded when first asked for, or ahead of time through
 * Preload, and the finished sprite is cached. A name that cannot be served gets a shared
 * placeholder, cached in the same way. Reset empties everything, so the next lookup reads the
 * atlas again.
 */
#include "content/kit/Art.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/assets/ContentPath.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLoader.h"
#include "engine/ui/Sprite.h"

namespace content::kit {

namespace {
constexpr const char* kAtlas = "art/atlas.json";
}

Art& Art::Get() { return engine::SystemInstance<Art>(); }

void Art::Reset() {
    atlasRead_ = false;
    root_.clear();
    entries_.clear();
    loaded_.clear();
    preloading_.clear();
    failures_.clear();
    placeholder_.reset();
}

void Art::LoadAtlas() {
    // Set before the read, so that a missing or damaged atlas is tried and logged once and not at
    // every lookup. Only Reset allows another try.
    atlasRead_ = true;
    root_ = engine::Application::contentPath();
    const std::string path = root_ + "/" + kAtlas;
    std::ifstream in(path);
    if (!in) {
        engine::log::Error("kit art: no atlas at {}", path);
        return;
    }
    try {
        const nlohmann::json atlas = nlohmann::json::parse(in);
        for (const auto& [name, sprite] : atlas.at("sprites").items()) {
            Entry e;
            e.file = sprite.at("file").get<std::string>();
            e.pixelsPerUnit = sprite.value("pixelsPerUnit", 1.0f);
            // Zero or a negative scale falls back to 1.
            if (!(e.pixelsPerUnit > 0)) e.pixelsPerUnit = 1;
            if (const auto b = sprite.find("border"); b != sprite.end()) {
                // The order is left, bottom, right, top; a side the atlas leaves out counts as 0.
                e.border = {b->value("left", 0.0f), b->value("bottom", 0.0f), b->value("right", 0.0f),
                            b->value("top", 0.0f)};
            }
            entries_.emplace(name, std::move(e));
        }
    } catch (const std::exception& error) {
        // The error may come halfway through the list. Dropping what was read so far makes the
        // atlas all or nothing, and every sprite asked for afterwards becomes a placeholder.
        entries_.clear();
        engine::log::Error("kit art: the atlas {} is damaged: {}", path, error.what());
    }
}

// Tells only whether the atlas lists the name; the file behind it may still fail to load.
bool Art::Has(std::string_view name) {
    if (!atlasRead_) LoadAtlas();
    return entries_.find(name) != entries_.end();
}

// Each tone is a separate atlas entry, named with an underscore and the tone's scheme name at the
// end. A tone without an entry gives the placeholder, not the plain sprite.
std::shared_ptr<engine::ui::Sprite> Art::Sprite(std::string_view name, Tone tone) {
    std::string full(name);
    full += '_';
    full += SchemeName(tone);
    return Sprite(full);
}

std::shared_ptr<engine::ui::Sprite> Art::Sprite(std::string_view name) {
    if (!atlasRead_) LoadAtlas();
    // Placeholders are found here too, so a name that failed once is not tried again before Reset.
    if (const auto found = loaded_.find(name); found != loaded_.end()) return found->second;
    const std::string key(name);
    const auto entry = entries_.find(name);
    if (entry == entries_.end()) return Placeholder(key, "not in the atlas");

    // The atlas names files below the content folder; one that leads elsewhere is refused.
    engine::TextureLoad load;
    // A background load is used up here: its result is taken out and its entry erased, and from
    // then on the sprite lives in loaded_. A load that failed in the background is reported below
    // like a direct one.
    if (const auto early = preloading_.find(name); early != preloading_.end()) {
        load = early->second->Take();
        preloading_.erase(early);
    } else {
        std::string reason;
        const auto file = engine::ResolveBelow(root_, entry->second.file, &reason);
        if (!file) return Placeholder(key, reason);
        load = engine::TextureLoader::LoadFile(file->string());
    }
    if (!load) return Placeholder(key, load.error);
    load.texture->name = key;
    auto sprite = engine::ui::Sprite::Create(load.texture, entry->second.border);
    sprite->pixelsPerUnit = entry->second.pixelsPerUnit;
    loaded_.emplace(key, sprite);
    return sprite;
}

void Art::Preload(std::string_view name) {
    if (!atlasRead_) LoadAtlas();
    // Keeps a repeated call from starting a second load of the same file.
    if (loaded_.contains(name) || preloading_.contains(name)) return;
    const auto entry = entries_.find(name);
    // Nothing is logged for an unknown name; Sprite does that if the name is really asked for.
    if (entry == entries_.end()) return;
    // A file outside the content folder is left to Sprite, which refuses it with its reason.
    std::string reason;
    const auto file = engine::ResolveBelow(root_, entry->second.file, &reason);
    if (!file) return;
    preloading_.emplace(std::string(name), engine::TextureLoader::LoadFileInBackground(file->string()));
}

std::shared_ptr<engine::ui::Sprite> Art::Placeholder(const std::string& name, const std::string& reason) {
    engine::log::Error("kit art: {} drawn as a placeholder: {}", name, reason);
    failures_.insert(name);
    if (!placeholder_) {
        // Adding 0.5 rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128, and 1.0 stays 255.
        const auto channel = [](float v) { return static_cast<std::uint8_t>(v * 255.0f + 0.5f); };
        const std::uint8_t rgba[4] = {channel(kPlaceholder.r), channel(kPlaceholder.g), channel(kPlaceholder.b), 255};
        std::vector<std::uint8_t> pixels(2 * 2 * 4);
        // Repeats the four bytes through all 16, which makes four equal, opaque pixels.
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = rgba[i % 4];
        placeholder_ = engine::Texture::FromPixels(2, 2, std::move(pixels));
        placeholder_->name = "kit placeholder";
    }
    // Remembered, so that the failure is logged once and every user shares the one sprite.
    auto sprite = engine::ui::Sprite::Create(placeholder_);
    loaded_.emplace(name, sprite);
    return sprite;
}

}  // namespace content::kit
