#pragma once
// The kit's pictures: sprites by name from the baked atlas (content/art/atlas.json), with their
// slicing borders and pixels per unit.
//
// The atlas is read once, on first use, from the content folder; each picture loads the first time
// it is asked for and is shared after that. A missing atlas or picture is logged once and drawn as a
// plain placeholder, so a broken install shows a flat shape instead of stopping the game.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "content/kit/Palette.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace engine {
class PendingTexture;
class Texture;
}  // namespace engine
namespace engine::ui {
struct Sprite;
}

namespace content::kit {

class Art final : public engine::System {
public:
    static Art& Get();

    // "kit/card"; the placeholder when the atlas lacks it or its picture cannot be read.
    std::shared_ptr<engine::ui::Sprite> Sprite(std::string_view name);
    // A piece baked in a colour scheme: ("kit/button", Mint) is "kit/button_mint".
    std::shared_ptr<engine::ui::Sprite> Sprite(std::string_view name, Tone tone);
    // Named by the atlas (its picture may still fail to load).
    bool Has(std::string_view name);
    // Starts reading a picture on the asset workers, for a screen about to be built: Sprite then
    // takes the decoded picture (waiting for it if need be) instead of reading it in the frame.
    void Preload(std::string_view name);
    // Names that fell back to the placeholder so far.
    const std::set<std::string>& failures() const { return failures_; }
    // What a missing picture is drawn in.
    static constexpr engine::Color kPlaceholder = palette::Violet;

    void OnPhase(engine::Phase) override {}
    void Reset() override;

private:
    template <class T>
    friend T& engine::SystemInstance();
    Art() = default;

    struct Entry {
        std::string file;
        engine::Vec4 border{0.0f};  // left, bottom, right, top, pixels
        float pixelsPerUnit = 1;
    };
    void LoadAtlas();
    std::shared_ptr<engine::ui::Sprite> Placeholder(const std::string& name, const std::string& reason);

    bool atlasRead_ = false;
    std::string root_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::map<std::string, std::shared_ptr<engine::ui::Sprite>, std::less<>> loaded_;
    std::map<std::string, std::shared_ptr<engine::PendingTexture>, std::less<>> preloading_;
    std::set<std::string> failures_;
    std::shared_ptr<engine::Texture> placeholder_;
};

}  // namespace content::kit
