/*
 * Adds up unscaled time while enabled and switches its own object off at the limit.
 */
#include "content/kit/PassingTip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace content::kit {

void PassingTip::Update() {
    shown_ += engine::Time::unscaledDeltaTime();
    if (shown_ >= seconds) gameObject().SetActive(false);
}

}  // namespace content::kit
