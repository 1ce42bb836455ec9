/*
 * Turns a clock that wraps at `period` into the shine's Percent, which climbs from 0 to 1 and then
 * waits.
 */
#include "content/run/parts/ShineSweep.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/run/visuals/decor/ImageShineMaterialAnimation.h"

namespace content::run {

void ShineSweep::Update() {
    auto* shine = GetComponent<ImageShineMaterialAnimation>();
    if (!shine || period <= 0.0f) return;
    clock_ = std::fmod(clock_ + engine::Time::unscaledDeltaTime(), period);
    // With the default times, 0.35 s gives 0.5, and from 0.7 s to 2.6 s it stays at 1. A sweep of
    // zero or less holds it at 1 without dividing.
    shine->Percent = sweep > 0.0f ? std::min(clock_ / sweep, 1.0f) : 1.0f;
}

}  // namespace content::run
