/*
 * Packs many small textures into a few shared pages, so that UI drawing can stay on one GL texture
 * for longer. BeginFrame drops what has died, then PlaceAll finds or makes a place for each wanted
 * texture and level, copying pixels only when they are new or changed. Room comes from returned
 * slots, then from shelves, then from a new page; when that fails, entries unused in this frame
 * are evicted, and as a last resort the pages start over. The entries hold textures weakly, so the
 * atlas keeps none alive.
 */
#include "engine/render/UiAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Texture.h"

namespace engine::gpu {

namespace {
// The white block in each page's corner, in pixels; its centre is far enough from its edge that
// filtering reads only white.
constexpr int kWhiteSide = 8;
// Shelves are made in steps of this many pixels, so that texts of about one height share them.
constexpr int kShelfStep = 8;
// Frames between two fresh starts of the pages, so that a frame that cannot fit all it draws does
// not copy everything again each frame.
constexpr std::uint64_t kFramesBetweenResets = 60;
}  // namespace

UiAtlas::~UiAtlas() {
    // Texture names belong to the context that made them; in a newer context the same numbers may
    // name other textures.
    if (!Live(generation_)) return;
    for (const Page& page : pages_) glDeleteTextures(1, &page.texture);
}

// A page has one filter setting and its entries have neighbours, so nearest filtering and
// repeating cannot be honoured there. The byte count is checked because EditPixels hands out a
// vector that can be resized, and Copy reads by width and height.
bool UiAtlas::Accepts(const Texture& texture) {
    return !texture.isRenderTarget() && texture.filter == Texture::Filter::Linear &&
           texture.wrap == Texture::Wrap::Clamp && texture.width() > 0 && texture.height() > 0 &&
           texture.width() <= kMaxSide && texture.height() <= kMaxSide &&
           texture.pixels().size() == static_cast<size_t>(texture.width()) * static_cast<size_t>(texture.height()) * 4;
}

Vec2 UiAtlas::whiteUv() { return Vec2(kWhiteSide * 0.5f / kPageSize); }

void UiAtlas::BeginFrame() {
    ++frame_;
    if (!pages_.empty() && !Live(generation_)) {
        // A new context: the old pages are gone with the old one.
        pages_.clear();
        // With the pages gone, the entries and free slots hold page numbers that lead nowhere.
        Clear();
    }
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.texture.expired()) {
            Free(it->second.slot);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

// Fills places in the order of wanted; a texture that is refused or finds no room keeps a default
// Place. Hits are handled before misses, so that they carry this frame's number before any
// eviction can run.
void UiAtlas::PlaceAll(const std::vector<Want>& wanted, std::vector<Place>& places) {
    bool startedOver = false;
    for (;;) {
        places.assign(wanted.size(), Place{});
        std::vector<size_t> misses;
        for (size_t i = 0; i < wanted.size(); ++i) {
            const auto& [texture, mask, level] = wanted[i];
            if (!texture || !Accepts(*texture)) continue;
            auto it = entries_.find({texture.get(), level});
            // The key is an address, which a later texture may reuse, so the weak pointer has to
            // confirm that it is the same object.
            if (it == entries_.end() || it->second.texture.lock() != texture) {
                misses.push_back(i);
                continue;
            }
            Entry& e = it->second;
            // A texture's size is fixed at construction, so changed pixels fit the slot they
            // already have.
            if (e.version != texture->version() || e.alphaMask != mask) {
                Copy(wanted[i], e.slot);
                e.version = texture->version();
                e.alphaMask = mask;
            }
            e.usedInFrame = frame_;
            places[i] = PlaceOf(e);
        }
        bool full = false, evicted = false;
        for (size_t i : misses) {
            const auto& [texture, mask, level] = wanted[i];
            auto it = entries_.find({texture.get(), level});
            if (it != entries_.end() && it->second.texture.lock() == texture) {
                places[i] = PlaceOf(it->second);  // met earlier in this frame
                continue;
            }
            if (it != entries_.end()) {
                // A texture gone and another made at its address.
                Free(it->second.slot);
                entries_.erase(it);
            }
            // Gives the same size as the repeated halving in Level: 5 by 1 at level 1 is 2 by 1,
            // and no side falls below 1.
            const int levelWidth = std::max(1, texture->width() >> level);
            const int levelHeight = std::max(1, texture->height() >> level);
            const int width = levelWidth + 2 * kPadding, height = levelHeight + 2 * kPadding;
            Slot slot;
            bool ok = Allocate(width, height, slot);
            // One eviction per round is enough: a second would find only entries used in this
            // frame.
            if (!ok && !evicted) {
                Evict();
                evicted = true;
                ok = Allocate(width, height, slot);
            }
            if (!ok) {
                full = true;
                continue;
            }
            Entry& e = entries_[{texture.get(), level}];
            e.texture = texture;
            e.version = texture->version();
            e.alphaMask = mask;
            e.width = levelWidth;
            e.height = levelHeight;
            e.slot = slot;
            e.usedInFrame = frame_;
            Copy(wanted[i], slot);
            places[i] = PlaceOf(e);
        }
        // Room lost to pieces between entries: start the pages over, once in a while.
        if (!full || startedOver || (lastReset_ != 0 && frame_ < lastReset_ + kFramesBetweenResets)) return;
        startedOver = true;
        lastReset_ = frame_;
        ++resets_;
        // This voids the places found in this round, so the next round assigns them all afresh.
        Clear();
    }
}

// Points inside the padding and uses the entry's own size, as a reused slot can be larger than the
// picture in it.
UiAtlas::Place UiAtlas::PlaceOf(const Entry& entry) const {
    const float page = kPageSize;
    return {entry.slot.page, Vec2(entry.slot.x + kPadding, entry.slot.y + kPadding) / page,
            Vec2(entry.width, entry.height) / page};
}

bool UiAtlas::Allocate(int width, int height, Slot& slot) {
    // A room given back that fits without wasting more than it holds.
    const int area = width * height;
    auto best = free_.end();
    for (auto it = free_.begin(); it != free_.end(); ++it) {
        // An entry of 20 by 10 takes a returned slot of up to 400 pixels in area; one of 25 by 20
        // is passed over.
        if (it->width < width || it->height < height || it->width * it->height > 2 * area) continue;
        if (best == free_.end() || it->width * it->height < best->width * best->height) best = it;
    }
    if (best != free_.end()) {
        // The slot is taken whole, not split, so its full size comes back when it is freed.
        slot = *best;
        free_.erase(best);
        return true;
    }
    // A height of 13 rounds up to 16, and the first pass then accepts shelves up to 24 tall.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t p = 0; p < pages_.size(); ++p) {
            Page& page = pages_[p];
            Shelf* fit = nullptr;
            for (Shelf& shelf : page.shelves) {
                if (shelf.height < height || shelf.x + width > kPageSize) continue;
                // On the first pass, only shelves not much taller than the entry.
                if (pass == 0 && shelf.height > shelfHeight + shelfHeight / 2) continue;
                if (!fit || shelf.height < fit->height) fit = &shelf;
            }
            // A new shelf is preferred to a badly fitting one; the second pass, reached only when
            // no page can be added, takes any shelf tall enough.
            if (!fit && pass == 0 && page.top + shelfHeight <= kPageSize) {
                page.shelves.push_back({page.top, shelfHeight, 0});
                page.top += shelfHeight;
                fit = &page.shelves.back();
            }
            if (!fit) continue;
            // The slot records the shelf's full height, so that once freed it can serve a taller
            // entry.
            slot = {static_cast<int>(p), fit->x, fit->y, width, fit->height};
            fit->x += width;
            return true;
        }
        // The recursion ends because AddPage refuses at kMaxPages.
        if (pass == 0 && AddPage()) return Allocate(width, height, slot);
    }
    return false;
}

bool UiAtlas::AddPage() {
    if (static_cast<int>(pages_.size()) >= kMaxPages || !Ready()) return false;
    // All pages share one generation, recorded with the first; BeginFrame and the destructor
    // compare against it.
    if (pages_.empty()) generation_ = generation();
    Page page;
    glGenTextures(1, &page.texture);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kPageSize, kPageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const std::vector<std::uint8_t> white(kWhiteSide * kWhiteSide * 4, 255);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWhiteSide, kWhiteSide, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    // The first shelf starts to the right of the white block, so entries up to 8 pixels tall can
    // share its row without overwriting it.
    page.shelves.push_back({0, kWhiteSide, kWhiteSide});
    page.top = kWhiteSide;
    pages_.push_back(std::move(page));
    return true;
}

// Returned slots are not merged with their neighbours, so free room can end up in pieces too small
// to use; the fresh start in PlaceAll is what recovers it.
void UiAtlas::Free(const Slot& slot) {
    if (slot.page >= 0) free_.push_back(slot);
}

void UiAtlas::Evict() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Entries used in this frame stay, as their places may already have been handed out.
        if (it->second.usedInFrame != frame_) {
            Free(it->second.slot);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

// Resets only the bookkeeping: the GL textures and their white blocks remain, and old pixels are
// overwritten as new entries arrive.
void UiAtlas::Clear() {
    entries_.clear();
    free_.clear();
    for (Page& page : pages_) {
        page.shelves.assign(1, {0, kWhiteSide, kWhiteSide});
        page.top = kWhiteSide;
    }
}

// Level 0 returns the texture's own pixels without a copy. Other levels return level_, which the
// next call overwrites.
const std::vector<std::uint8_t>& UiAtlas::Level(const Texture& texture, int level, int& width, int& height) {
    width = texture.width();
    height = texture.height();
    if (level == 0) return texture.pixels();
    level_ = texture.pixels();
    for (int l = 0; l < level; ++l) {
        const int w = std::max(1, width / 2), h = std::max(1, height / 2);
        halved_.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        for (int y = 0; y < h; ++y) {
            // The clamp matters when a side is already 1: both samples then read the same row,
            // instead of one past the end.
            const int y0 = std::min(2 * y, height - 1), y1 = std::min(2 * y + 1, height - 1);
            for (int x = 0; x < w; ++x) {
                const int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
                for (int c = 0; c < 4; ++c) {
                    auto at = [&](int px, int py) {
                        return static_cast<int>(
                            level_[(static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px)) *
                                       4 +
                                   static_cast<size_t>(c)]);
                    };
                    // Adding 2 rounds to nearest: 10, 10, 11 and 11 give 11, where plain division
                    // would give 10. Premultiplied colours can be averaged like this without
                    // weighting by alpha.
                    halved_[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 +
                            static_cast<size_t>(c)] =
                        static_cast<std::uint8_t>((at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1) + 2) / 4);
                }
            }
        }
        level_.swap(halved_);
        width = w;
        height = h;
    }
    return level_;
}

void UiAtlas::Copy(const Want& want, const Slot& slot) {
    const bool alphaMask = want.alphaMask;
    int w = 0, h = 0;
    const std::uint8_t* source = Level(*want.texture, want.level, w, h).data();
    const int width = w + 2 * kPadding, height = h + 2 * kPadding;
    scratch_.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    std::uint8_t* out = scratch_.data();
    for (int y = 0; y < height; ++y) {
        // Clamping repeats the border pixels into the padding, so linear filtering at an edge
        // blends with the picture's own colour and not with a neighbour's.
        const int sy = std::clamp(y - kPadding, 0, h - 1);
        const std::uint8_t* row = source + static_cast<size_t>(sy) * static_cast<size_t>(w) * 4;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* px = row + static_cast<size_t>(std::clamp(x - kPadding, 0, w - 1)) * 4;
            if (alphaMask) {
                // Coverage goes into all four channels: an alpha of 128 is stored as 128, 128,
                // 128, 128, which is premultiplied white, ready to be tinted.
                std::memset(out, px[3], 4);
            } else {
                std::memcpy(out, px, 4);
            }
            out += 4;
        }
    }
    texelsCopied_ += static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    glBindTexture(GL_TEXTURE_2D, pages_[static_cast<size_t>(slot.page)].texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, slot.x, slot.y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, scratch_.data());
}

}  // namespace engine::gpu
