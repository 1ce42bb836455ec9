#pragma once
// Shared pages that the UI pass copies small pictures into (texts, sprites, icons), so that
// neighbouring graphics with different textures draw in one call. Internal to the renderer.
//
// A mipmapped picture drawn at about a half, a quarter, ... of its size goes in as that level of
// its mipmaps, filtered from the level as the GPU would.
//
// Pages hold premultiplied RGBA; a text's coverage goes in as white (a, a, a, a), so texts and
// pictures draw with one shader. Each entry is framed by a copy of its own edge pixels, so that
// bilinear filtering at its border reads what clamping its own texture would.

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Gl.h"

namespace engine {
class Texture;
}

namespace engine::gpu {

class UiAtlas {
public:
    static constexpr int kPageSize = 2048;
    // One page holds the busiest screen; a second would only fill with pictures of screens gone,
    // 16 MB that a long session never gives back.
    static constexpr int kMaxPages = 1;
    // Pictures larger than this on either side draw from their own texture.
    static constexpr int kMaxSide = 512;
    static constexpr int kPadding = 2;

    // Where an entry sits: a uv (u, v) in its own texture is origin + (u, v) * size on the page.
    struct Place {
        int page = -1;  // -1: not in the atlas
        Vec2 origin{0.0f};
        Vec2 size{0.0f};
    };

    // A texture wanted this frame, at one of its mipmap levels (0: the picture itself).
    struct Want {
        std::shared_ptr<Texture> texture;
        bool alphaMask = false;
        int level = 0;
    };

    UiAtlas() = default;
    UiAtlas(const UiAtlas&) = delete;
    UiAtlas& operator=(const UiAtlas&) = delete;
    ~UiAtlas();

    // Whether a texture may go into a page: small, with its pixels at hand, sampled linearly and
    // clamped, and not a render target. Pages have no mipmaps: the caller keeps a mipmapped texture
    // out where it is drawn smaller than its pixels.
    static bool Accepts(const Texture& texture);

    // Starts a frame: entries whose texture is gone give their room back.
    void BeginFrame();
    // Finds a place for each texture in `wanted`, copying pixels that are
    // new or changed; `places` gets one answer each. When the pages are full, room of pictures this
    // frame does not draw is taken back, and at worst the pages start over; what still does not fit
    // gets page -1.
    void PlaceAll(const std::vector<Want>& wanted, std::vector<Place>& places);

    GLuint pageTexture(int page) const { return pages_[static_cast<size_t>(page)].texture; }
    // A uv on the page that reads plain white, for graphics without a texture.
    static Vec2 whiteUv();

    int pageCount() const { return static_cast<int>(pages_.size()); }
    // How often the pages started over, and the entries in them: for tests.
    int resets() const { return resets_; }
    size_t entryCount() const { return entries_.size(); }
    // Texels copied into the pages since the atlas was made, borders included: for tests.
    std::uint64_t texelsCopied() const { return texelsCopied_; }

private:
    struct Slot {
        int page = -1;
        int x = 0, y = 0, width = 0, height = 0;  // with the padding
    };
    struct Shelf {
        int y = 0, height = 0, x = 0;
    };
    struct Page {
        GLuint texture = 0;
        std::vector<Shelf> shelves;
        int top = 0;
    };
    struct Entry {
        std::weak_ptr<Texture> texture;
        std::uint64_t version = 0;
        bool alphaMask = false;
        int width = 0, height = 0;  // of its level
        Slot slot;
        std::uint64_t usedInFrame = 0;
    };

    // False when no page has room.
    bool Allocate(int width, int height, Slot& slot);
    bool AddPage();
    void Free(const Slot& slot);
    void Copy(const Want& want, const Slot& slot);
    // The pixels of a mipmap level, each a 2x2 mean of the level above.
    const std::vector<std::uint8_t>& Level(const Texture& texture, int level, int& width, int& height);
    Place PlaceOf(const Entry& entry) const;
    // Forgets every entry; the pages stay allocated.
    void Clear();
    // Takes back the room of entries not used in this frame.
    void Evict();

    unsigned generation_ = 0;
    std::vector<Page> pages_;
    std::vector<Slot> free_;
    std::map<std::pair<const Texture*, int>, Entry> entries_;
    std::vector<std::uint8_t> scratch_, level_, halved_;
    std::uint64_t frame_ = 0, lastReset_ = 0;
    int resets_ = 0;
    std::uint64_t texelsCopied_ = 0;
};

}  // namespace engine::gpu
