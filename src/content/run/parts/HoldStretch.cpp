/*
 * Each late update reads the marks' z in this object's own space and lays the unit-long strips
 * between them by position and z scale.
 */
#include "content/run/parts/HoldStretch.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace content::run {

namespace {

float LocalZ(engine::Transform& frame, engine::GameObject& mark) {
    return frame.InverseTransformPoint(mark.transform().position()).z;
}

void Span(engine::GameObject& part, float from, float to) {
    const float length = to - from;
    // A span that is tiny or runs backwards is hidden rather than scaled to nothing or mirrored,
    // and shows again once it is long enough.
    part.SetActive(length > 0.01f);
    if (length <= 0.01f) return;
    engine::Transform& t = part.transform();
    t.SetLocalPosition({t.localPosition().x, t.localPosition().y, from});
    t.SetLocalScale({1, 1, length});
}

}  // namespace

void HoldStretch::LateUpdate() {
    if (!start || !end) return;
    engine::Transform& frame = transform();
    // A hold popping in has no size yet; its strip waits for it.
    if (frame.lossyScale().z < 1e-4f) return;
    const float from = LocalZ(frame, *start), to = LocalZ(frame, *end);
    if (strip) Span(*strip, from, to);
    // The clamp keeps the lit part within the strip; without a cursor its length is zero, which
    // hides it.
    if (lit) Span(*lit, from, cursor ? std::clamp(LocalZ(frame, *cursor), from, to) : from);
}

}  // namespace content::run
