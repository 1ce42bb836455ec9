/*
 * Combines the enabled groups from an object up to its root: alphas multiply, so 0.5 under 0.5
 * gives 0.25, and a single false flag wins.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ComponentKinds.h"

namespace engine::ui {

CanvasGroup::Effect CanvasGroup::On(const GameObject& object) {
    Effect e;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (const auto& c : t->gameObject().components()) {
            if (!(KindsOf(*c) & kCanvasGroup) || !c->enabled()) continue;
            const auto* g = static_cast<const CanvasGroup*>(c.get());
            e.alpha *= g->alpha;
            e.interactable = e.interactable && g->interactable;
            e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
            // Takes effect only after this object's components are all counted, so their order
            // does not matter.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return e;
}

}  // namespace engine::ui
