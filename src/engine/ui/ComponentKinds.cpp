/*
 * Caches the roles of each component, keyed by its address. A lookup compares the component's life
 * token with the stored one and runs the dynamic casts only when the entry is new or belongs to an
 * earlier component at that address.
 */
#include "engine/ui/ComponentKinds.h"

#include <memory>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

struct Entry {
    // Tells a component from a later one at the same address: the weak handle keeps its
    // control block, so a new component's token is always another one.
    std::weak_ptr<Life> life;
    std::uint32_t kinds = 0;
    LayoutRoles layout;
};

std::unordered_map<const Component*, Entry>& Table() {
    static std::unordered_map<const Component*, Entry> table;
    return table;
}

// Compares control blocks rather than pointers, which also works once the weak handle has expired.
bool SameOwner(const std::weak_ptr<Life>& a, const std::shared_ptr<Life>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

// A new kind needs its bit in the header and a test here. The result is cached, so a component
// must be fully constructed when first asked about: during a base constructor the casts do not see
// the derived type.
std::uint32_t Classify(const Component& c) {
    std::uint32_t k = 0;
    if (dynamic_cast<const RectTransform*>(&c)) k |= kRectTransform;
    if (dynamic_cast<const Canvas*>(&c)) k |= kCanvas;
    if (dynamic_cast<const CanvasGroup*>(&c)) k |= kCanvasGroup;
    if (dynamic_cast<const RectMask2D*>(&c)) k |= kRectMask;
    if (dynamic_cast<const Graphic*>(&c)) k |= kGraphic;
    if (dynamic_cast<const RaycastFilter*>(&c)) k |= kRaycastFilter;
    if (dynamic_cast<const LayoutSource*>(&c)) k |= kLayoutSource;
    if (dynamic_cast<const LayoutController*>(&c)) k |= kLayoutController;
    return k;
}

const Entry& EntryOf(const Component& component) {
    auto& table = Table();
    const std::shared_ptr<Life>& token = component.LifeToken();
    auto it = table.find(&component);
    if (it != table.end() && SameOwner(it->second.life, token)) return it->second;
    // Now and then drop the entries of components that are gone.
    static unsigned added = 0;
    // Runs before the new entry is created, so the reference returned below is not affected by the
    // erasing.
    if (++added % 4096 == 0) std::erase_if(table, [](const auto& e) { return e.second.life.expired(); });
    // The stored role pointers are mutable, but are handed out only by LayoutRolesOf, which itself
    // takes a mutable component.
    auto& c = const_cast<Component&>(component);
    Entry& entry = table[&component];
    entry = {token, Classify(component), {dynamic_cast<LayoutSource*>(&c), dynamic_cast<LayoutController*>(&c)}};
    return entry;
}

}  // namespace

std::uint32_t KindsOf(const Component& component) { return EntryOf(component).kinds; }

LayoutRoles LayoutRolesOf(Component& component) { return EntryOf(component).layout; }

void ForgetComponentKinds() { Table().clear(); }

}  // namespace engine::ui
