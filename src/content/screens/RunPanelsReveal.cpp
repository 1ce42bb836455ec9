/*
 * Switching off kills the wait, so each switch-on counts the full delay again.
 */
#include "content/screens/RunPanelsReveal.h"

#include "engine/core/GameObject.h"

namespace content::screens {

void LateReveal::OnEnable() {
    wait_.Kill();
    wait_ = engine::Tween::Wait(*this, seconds).OnComplete([this] {
        if (target) target->SetActive(true);
    });
}

}  // namespace content::screens
