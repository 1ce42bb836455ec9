// The authoring aids of the elements, drawn over the level while gizmo drawing is on: where each
// element's judgement band lies, where a moving element starts and stops, where the role revives
// and how a pad launches it.

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Gizmos.h"
#include "game/run/authoring/AidColors.h"
#include "game/run/elements/Jump.h"
#include "game/run/elements/Pickable.h"

using engine::Gizmos;
using engine::Vec3;

namespace {

constexpr Vec3 kMarkerCube{0.5f};
// Half the length of the judgement band along z.
constexpr float kBandHalfLength = 0.7f;
// The launch preview takes this many steps a unit along the pad's forward axis.
constexpr float kPreviewStepsPerUnit = 10;

}  // namespace

void BaseElement::DrawEditorView() {
    const engine::Color before = Gizmos::color;
    const engine::Transform& t = transform();
    Gizmos::color = aid::Green;
    if (updateType == ElementUpdateType::MoveForwardWithBall) {
        Gizmos::DrawCube(t.TransformPoint({0, 0, mfendPos}), kMarkerCube);
    } else if (updateType == ElementUpdateType::Move) {
        Gizmos::DrawCube(t.TransformPoint(mstartPos), kMarkerCube);
        Gizmos::color = aid::Red;
        Gizmos::DrawCube(t.TransformPoint({0, 0, -begin}), {4, 0.1f, 0.1f});
        Gizmos::color = aid::White;
        Gizmos::DrawCube(t.TransformPoint({0, 0, -end}), {4, 0.1f, 0.1f});
        Gizmos::color = aid::Green;
    }
    const Vec3 p = t.position();
    for (const float side : {-perfectRange, perfectRange}) {
        Gizmos::DrawLine({p.x + side, p.y, p.z - kBandHalfLength}, {p.x + side, p.y, p.z + kBandHalfLength});
    }
    if (cubeType == CubeType::PickableContinuous && isBreak) {
        if (const auto* pick = dynamic_cast<const Pickable*>(this); pick && pick->endBreak) {
            Gizmos::color = aid::Red;
            Gizmos::DrawLine(p, pick->endBreak->transform().position());
        }
    }
    Gizmos::color = before;
}

void Tile::DrawEditorView() {
    BaseElement::DrawEditorView();
    if (!CanRevive()) return;
    const engine::Color before = Gizmos::color;
    Gizmos::color = aid::Red;
    Gizmos::DrawCube(ReviveWorldPos(), kMarkerCube);
    Gizmos::color = before;
}

void Jump::DrawEditorView() {
    Tile::DrawEditorView();
    const engine::Color before = Gizmos::color;
    if (const engine::Transform* trigger = transform().Find("triggerPoint")) {
        Gizmos::color = aid::Green;
        Gizmos::DrawWireCube(trigger->position(), {1, 0.1f, 0.1f});
    }
    // The arc the role flies, one step at a time.
    const float d = JumpDistance;
    const float h = JumpHeight();
    const int steps = std::max(3, static_cast<int>(std::ceil(d * kPreviewStepsPerUnit)));
    const Vec3 origin = transform().position();
    const Vec3 forward = transform().forward();
    auto at = [&](int i) {
        const float s = static_cast<float>(i) / kPreviewStepsPerUnit;
        const float u = d != 0 ? 2 * s / d - 1 : 1;
        return origin + forward * s + Vec3(0, h * (1 - u * u), 0);
    };
    Gizmos::color = aid::Yellow;
    for (int i = 1; i <= steps; ++i) Gizmos::DrawLine(at(i - 1), at(i));
    Gizmos::color = before;
}
