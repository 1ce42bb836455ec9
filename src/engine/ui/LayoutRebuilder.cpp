/*
 * Walks a hierarchy once to list its enabled layout sources and controllers, parents first, then
 * makes four passes over the lists: widths measured, widths set, heights measured, heights set.
 * The lists hold raw pointers, so the components in them must outlive the run. Size queries are
 * separate: they read the sources on a single object and let priority choose between their
 * answers.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

void Collect(GameObject& go, std::vector<LayoutSource*>& sources, std::vector<LayoutController*>& controllers) {
    if (!go.activeInHierarchy()) return;
    // Where this object's controllers begin; the partition below starts here so that the
    // ancestors' entries keep their places.
    const size_t first = controllers.size();
    for (const auto& c : go.components()) {
        const std::uint32_t kinds = KindsOf(*c);
        // enabled() is enough here, since the hierarchy was checked on entry and an inactive
        // object drops its whole subtree.
        if (!(kinds & (kLayoutSource | kLayoutController)) || !c->enabled()) continue;
        if (kinds & kLayoutSource) sources.push_back(dynamic_cast<LayoutSource*>(c.get()));
        if (kinds & kLayoutController) controllers.push_back(dynamic_cast<LayoutController*>(c.get()));
    }
    // Stable, so controllers of the same kind still run in component order.
    std::stable_partition(controllers.begin() + static_cast<std::ptrdiff_t>(first), controllers.end(),
                          [](const LayoutController* c) { return c->controlsSelf(); });
    for (Transform* child : go.transform().children()) Collect(child->gameObject(), sources, controllers);
}

// Highest priority wins and ties take the larger value. With 50 at priority 0, -1 at priority 1
// and 80 at priority 0, the result is 80.
template <class Get>
float Property(RectTransform& rect, float fallback, Get get) {
    float value = fallback;
    int best = INT_MIN;
    for (const auto& c : rect.gameObject().components()) {
        if (!(KindsOf(*c) & kLayoutSource) || !c->isActiveAndEnabled()) continue;
        auto* s = dynamic_cast<LayoutSource*>(c.get());
        const int priority = s->layoutPriority();
        if (priority < best) continue;
        const float v = get(*s);
        // Must come before best is raised, or a source with no opinion would shut out lower
        // priorities that have one.
        if (v < 0) continue;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

void LayoutRebuilder::Rebuild(RectTransform& root) {
    std::vector<LayoutSource*> sources;
    std::vector<LayoutController*> controllers;
    Collect(root.gameObject(), sources, controllers);
    Run(sources, controllers);
}

void LayoutRebuilder::Run(const std::vector<LayoutSource*>& sources,
                          const std::vector<LayoutController*>& controllers) {
    // With nothing to set rectangles, the sources are not recalculated either.
    if (controllers.empty()) return;
    // Gathered parents first, so the reverse has every child before its parent.
    for (auto s = sources.rbegin(); s != sources.rend(); ++s) (*s)->CalculateLayoutInputHorizontal();
    for (LayoutController* c : controllers) c->SetLayoutHorizontal();
    for (auto s = sources.rbegin(); s != sources.rend(); ++s) (*s)->CalculateLayoutInputVertical();
    for (LayoutController* c : controllers) c->SetLayoutVertical();
}

float LayoutUtility::GetMinSize(RectTransform& rect, int axis) {
    return Property(rect, 0, [axis](LayoutSource& s) { return axis == 0 ? s.minWidth() : s.minHeight(); });
}

float LayoutUtility::GetPreferredSize(RectTransform& rect, int axis) {
    const float preferred =
        Property(rect, 0, [axis](LayoutSource& s) { return axis == 0 ? s.preferredWidth() : s.preferredHeight(); });
    // Never below the minimum: a minimum of 120 with a preferred 80 gives 120.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(RectTransform& rect, int axis) {
    return Property(rect, 0, [axis](LayoutSource& s) { return axis == 0 ? s.flexibleWidth() : s.flexibleHeight(); });
}

}  // namespace engine::ui
