/*
 * Looks for a single rectangle in the UI that hides the whole screen. UiCoversScreen goes through
 * the commands and drops those that can't qualify, CoversScreen checks six indices at a time for
 * the shape, and Opaque looks at the texture last, as that may mean reading all its pixels. A
 * doubtful case counts as not covering, which costs only a wasted draw.
 */
#include "engine/render/SceneCover.h"

#include <array>
#include <cstdint>

#include "engine/render/Texture.h"
#include "engine/render/UiDrawList.h"

namespace engine {

namespace {

bool Opaque(const std::shared_ptr<Texture>& texture) {
    if (!texture) return true;
    // Render targets keep no pixels here to look at.
    if (texture->isRenderTarget()) return false;
    const std::vector<std::uint8_t>& pixels = texture->pixels();
    if (pixels.empty()) return false;
    // Remembered per texture and edit: a background is looked at once, not every frame.
    struct Seen {
        const Texture* texture = nullptr;
        std::uint64_t version = 0;
        bool opaque = false;
    };
    static std::array<Seen, 8> seen{};
    // The slot to overwrite next; the eight are refilled in turn.
    static size_t next = 0;
    for (const Seen& s : seen) {
        if (s.texture == texture.get() && s.version == texture->version()) return s.opaque;
    }
    bool opaque = true;
    // Steps through the alpha bytes, the fourth of each pixel, and stops at the first below 255.
    for (size_t i = 3; i < pixels.size() && opaque; i += 4) opaque = pixels[i] == 255;
    seen[next] = {texture.get(), texture->version(), opaque};
    next = (next + 1) % seen.size();
    return opaque;
}

// Two triangles over the four corners of one upright rectangle that holds the screen.
bool CoversScreen(const UiDrawList& list, std::uint32_t first, float width, float height) {
    std::array<std::uint32_t, 6> at{};
    for (int k = 0; k < 6; ++k) at[k] = list.indices[first + k];
    // Corner bits: 1 right, 2 top.
    int missing[2] = {0, 0};
    for (int t = 0; t < 2; ++t) {
        int corners = 0;
        for (int k = 0; k < 3; ++k) {
            const UiVertex& v = list.vertices[at[t * 3 + k]];
            if (v.color.a < 1.0f) return false;
            const bool left = v.position.x <= 0, right = v.position.x >= width;
            const bool bottom = v.position.y <= 0, top = v.position.y >= height;
            // Neither or both sides at once means the vertex is no screen corner.
            if (left == right || bottom == top) return false;
            corners |= 1 << ((right ? 1 : 0) | (top ? 2 : 0));
        }
        if (__builtin_popcount(static_cast<unsigned>(corners)) != 3) return false;
        // The corner left out: right-angled corners 0, 1 and 3 give 2, and 0, 3 and 2 give 1. 2 ^
        // 1 is 3, so these two fill the rectangle; 0 and 1 missing would give 1.
        missing[t] = __builtin_ctz(static_cast<unsigned>(~corners & 0xf));
    }
    // Each triangle leaves out one corner: opposite corners make the whole rectangle.
    return (missing[0] ^ missing[1]) == 3;
}

}  // namespace

bool UiCoversScreen(const std::vector<const UiDrawList*>& lists, int width, int height) {
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    for (const UiDrawList* list : lists) {
        if (!list) continue;
        for (const UiDrawCommand& command : list->commands) {
            if (command.material || command.alphaMask) continue;
            if (command.clip.x > 0 || command.clip.y > 0 || command.clip.z < w || command.clip.w < h) continue;
            // Added in 64 bits, so a large start and count can't wrap round and pass the check.
            const std::uint64_t end = static_cast<std::uint64_t>(command.firstIndex) + command.indexCount;
            if (end > list->indices.size()) continue;
            // The texture is judged at most once per command, and only after a rectangle fits.
            bool opaque = false, known = false;
            for (std::uint32_t q = command.firstIndex; q + 6 <= end; q += 6) {
                bool sound = true;
                for (int k = 0; k < 6; ++k) sound = sound && list->indices[q + k] < list->vertices.size();
                if (!sound || !CoversScreen(*list, q, w, h)) continue;
                if (!known) {
                    opaque = Opaque(command.texture);
                    known = true;
                }
                if (opaque) return true;
            }
        }
    }
    return false;
}

}  // namespace engine
