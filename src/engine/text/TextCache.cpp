#include "engine/text/TextCache.h"

#include <cstring>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/Runtime.h"

namespace engine::text {

namespace {

template <class T>
void Append(std::string& key, const T& value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, sizeof(T));
}

// Colours change the picture only when an outline bakes them in.
std::string KeyOf(std::string_view text, const TextStyle& s, Vec2 box, bool rendered) {
    std::string key;
    key.reserve(text.size() + s.family.size() + s.language.size() + 96);
    Append(key, text.size());
    key += text;
    Append(key, s.family.size());
    key += s.family;
    Append(key, s.language.size());
    key += s.language;
    Append(key, s.weight);
    Append(key, s.italic);
    Append(key, s.size);
    Append(key, s.horizontalAlign);
    Append(key, s.verticalAlign);
    Append(key, s.lineSpacing);
    Append(key, s.wrap);
    Append(key, s.bestFit);
    if (s.bestFit) {
        Append(key, s.minSize);
        Append(key, s.maxSize);
    }
    Append(key, s.direction);
    Append(key, box);
    Append(key, rendered);
    if (rendered && s.outlineWidth > 0) {
        Append(key, s.outlineWidth);
        Append(key, s.color);
        Append(key, s.outlineColor);
    }
    return key;
}

// A map with a recency list; the front is the newest.
template <class V>
class Lru {
public:
    V* Find(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->second;
    }
    void Put(std::string key, V value) {
        order_.emplace_front(key, std::move(value));
        index_[std::move(key)] = order_.begin();
    }
    // Drops the oldest entries that `keep` does not hold on to until `tooMuch` is no longer true.
    template <class TooMuch, class Keep, class OnDrop>
    void Trim(TooMuch tooMuch, Keep keep, OnDrop onDrop) {
        for (auto it = order_.end(); it != order_.begin() && tooMuch();) {
            --it;
            if (keep(it->second)) continue;
            onDrop(it->second);
            index_.erase(it->first);
            it = order_.erase(it);
        }
    }
    std::size_t size() const { return order_.size(); }
    void Clear() {
        index_.clear();
        order_.clear();
    }

private:
    std::list<std::pair<std::string, V>> order_;
    std::unordered_map<std::string, typename std::list<std::pair<std::string, V>>::iterator> index_;
};

// Labels on screen ask for their picture each frame and stay, whatever the budget; the budget is for
// the pictures that no label shows any more, kept for a value that comes back. A counting score
// rarely does, so a few megabytes serve.
constexpr std::size_t kDefaultEntries = 2048;
constexpr std::size_t kDefaultBytes = 4u << 20;
constexpr std::size_t kMeasureEntries = 4096;

}  // namespace

struct TextCache::State final : System {
    Lru<std::shared_ptr<const RenderedText>> rendered;
    Lru<TextMetrics> measured;
    Stats stats;
    std::size_t maxEntries = kDefaultEntries, maxBytes = kDefaultBytes;

    void OnPhase(Phase) override {}
    void Reset() override {
        rendered.Clear();
        measured.Clear();
        stats = {};
        maxEntries = kDefaultEntries;
        maxBytes = kDefaultBytes;
    }
    void Trim() {
        // An entry a caller still holds costs nothing more to keep, and dropping it would draw the
        // label again on its next frame.
        rendered.Trim([&] { return rendered.size() > maxEntries || stats.bytes > maxBytes; },
                      [](const std::shared_ptr<const RenderedText>& r) { return r.use_count() > 1; },
                      [&](const std::shared_ptr<const RenderedText>& r) { stats.bytes -= r->pixels.size(); });
        stats.entries = rendered.size();
        measured.Trim([&] { return measured.size() > kMeasureEntries; }, [](const TextMetrics&) { return false; },
                      [](const TextMetrics&) {});
    }
};

TextCache& TextCache::Get() {
    static TextCache cache;
    return cache;
}

TextCache::TextCache() : state_(std::make_unique<State>()) { Runtime::Get().AddSystem(state_.get()); }
TextCache::~TextCache() = default;

std::shared_ptr<const RenderedText> TextCache::Render(std::string_view utf8, const TextStyle& style, Vec2 box) {
    State& s = *state_;
    std::string key = KeyOf(utf8, style, box, true);
    if (auto* found = s.rendered.Find(key)) {
        ++s.stats.hits;
        return *found;
    }
    ++s.stats.misses;
    auto made = std::make_shared<const RenderedText>(TextRenderer::Get().Render(utf8, style, box));
    s.stats.bytes += made->pixels.size();
    s.rendered.Put(std::move(key), made);
    s.Trim();
    return made;
}

TextMetrics TextCache::Measure(std::string_view utf8, const TextStyle& style, Vec2 box) {
    State& s = *state_;
    std::string key = KeyOf(utf8, style, box, false);
    if (auto* found = s.measured.Find(key)) {
        ++s.stats.hits;
        return *found;
    }
    ++s.stats.misses;
    const TextMetrics m = TextRenderer::Get().Measure(utf8, style, box);
    s.measured.Put(std::move(key), m);
    s.Trim();
    return m;
}

TextCache::Stats TextCache::stats() const { return state_->stats; }

void TextCache::SetCapacity(std::size_t entries, std::size_t bytes) {
    state_->maxEntries = entries;
    state_->maxBytes = bytes;
    state_->Trim();
}

void TextCache::Clear() {
    state_->rendered.Clear();
    state_->measured.Clear();
    state_->stats.entries = state_->stats.bytes = 0;
}

}  // namespace engine::text
