/*
 * Clamps the material's value to 0 to 1 on its way to the group, so 1.3 arrives as 1; while either
 * reference is unset the group keeps its alpha.
 */
#include "content/screens/OverlayFade.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"

namespace content::screens {

void OverlayFade::LateUpdate() {
    if (source && group) group->alpha = std::clamp(source->material().GetFloat("Alpha"), 0.0f, 1.0f);
}

}  // namespace content::screens
