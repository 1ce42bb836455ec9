/*
 * Holds the CPU side of a texture and the queue of UI draw lists. The constructor settles the size
 * and the storage, and both factories go through it.
 */
#include "engine/render/Texture.h"

#include <stdexcept>

#include "engine/render/UiDrawList.h"

namespace engine {

Texture::Texture(int width, int height, bool renderTarget)
    : width_(width < 1 ? 1 : width), height_(height < 1 ? 1 : height), renderTarget_(renderTarget) {
    // Uses the clamped members, not the arguments: 0 by 5 becomes 1 by 5, which is 20 bytes, and
    // FromPixels checks against that.
    if (!renderTarget_) pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<std::uint8_t> pixels) {
    auto t = std::make_shared<Texture>(width, height, false);
    if (pixels.size() != t->pixels_.size()) throw std::invalid_argument("texture pixels do not match its size");
    t->pixels_ = std::move(pixels);
    return t;
}

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height) {
    return std::make_shared<Texture>(width, height, true);
}

namespace {
std::vector<const UiDrawList*>& Queue() {
    static std::vector<const UiDrawList*> queue;
    return queue;
}
}  // namespace

// The queue keeps bare pointers and owns nothing, so a list must outlive its stay here, until
// Clear.
void UiDrawQueue::Submit(const UiDrawList* list) { Queue().push_back(list); }
const std::vector<const UiDrawList*>& UiDrawQueue::lists() { return Queue(); }
void UiDrawQueue::Clear() { Queue().clear(); }

}  // namespace engine
