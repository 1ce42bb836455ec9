/*
 * Tells whether an animation state changes anything by flattening the animator's object tree into
 * floats before and after a partial play and comparing the two lists exactly.
 */
#include "RunFixture.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace run_test {

namespace {

// Depth first, ten floats per object and two more with a renderer, so two snapshots of an
// unchanged tree line up.
std::vector<float> Pose(GameObject& root) {
    std::vector<float> out;
    const auto visit = [&](auto&& self, Transform& t) -> void {
        for (const Vec3& v : {t.localPosition(), t.localEulerAngles(), t.localScale()})
            out.insert(out.end(), {v.x, v.y, v.z});
        out.push_back(t.gameObject().activeSelf() ? 1.0f : 0.0f);
        if (auto* r = t.gameObject().GetComponent<Renderer>()) {
            out.push_back(r->material().GetFloat("Alpha"));
            out.push_back(r->material().GetFloat("_Intensity"));
        }
        for (Transform* child : t.children()) self(self, *child);
    };
    visit(visit, root.transform());
    return out;
}

}  // namespace

bool StateMoves(Animator& animator, const std::string& state) {
    // A switched-off animator takes no state, so it cannot show one.
    if (!animator.isActiveAndEnabled() || !animator.HasState(state)) return false;
    animator.Play(state, 0, 0.0f);
    const std::vector<float> before = Pose(animator.gameObject());
    // The floor keeps the steps below above zero for a state of zero length.
    const float length = std::max(animator.GetCurrentStateInfo(0).length, 0.1f);
    // Four steps of 0.12 add up to 48% of the length, 0.96 s of a 2 s state, short of the end,
    // where a loop may match its start.
    for (int i = 0; i < 4; ++i) animator.Advance(length * 0.12f);
    return Pose(animator.gameObject()) != before;
}

}  // namespace run_test
