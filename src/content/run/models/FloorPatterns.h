#pragma once
// What each theme set draws on the 2D view's floor, over its plain body: ripples in the reef's
// sand, cracks in the lake's ice, bands of sandstone in the canyon; the city's floor stays plain.

#include "content/run/models/RunLooks.h"

namespace engine {
class Transform;
}

namespace content::run {

// Marks lying on a floor `width` wide that runs `length` from the parent's origin along z.
void BuildFloorPattern(engine::Transform& floor, int set, const RunLook& look, float width, float length);

}  // namespace content::run
