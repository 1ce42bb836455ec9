#pragma once
// Laid-out and rasterised text kept by string and style, so that a label that returns to an
// earlier value (a score, a timer, a tab) costs a look-up instead of a layout.
//
// Least recently used entries go first once a count or a byte budget is passed; an entry that a
// caller still holds stays. Dropped on Runtime::Reset.

#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/text/TextRenderer.h"

namespace engine::text {

class TextCache {
public:
    static TextCache& Get();

    std::shared_ptr<const RenderedText> Render(std::string_view utf8, const TextStyle& style, Vec2 box);
    TextMetrics Measure(std::string_view utf8, const TextStyle& style, Vec2 box);

    struct Stats {
        long long hits = 0, misses = 0;
        std::size_t entries = 0, bytes = 0;  // rendered entries and their pixels
    };
    Stats stats() const;
    void SetCapacity(std::size_t entries, std::size_t bytes);
    void Clear();

    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

private:
    struct State;
    TextCache();
    ~TextCache();
    std::unique_ptr<State> state_;
};

}  // namespace engine::text
