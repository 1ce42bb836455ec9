/*
 * Samples a cubic Bezier curve into a line renderer's points. Start finds the renderer and sets
 * its sorting order once; DrawCurve then refills the points from the control points' current world
 * positions.
 */
#include "game/run/authoring/BezierEditor.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"

using engine::Vec3;

void BezierEditor::Start() {
    if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
    if (lineRenderer) lineRenderer->sortingOrder = layerOrder;
}

Vec3 BezierEditor::CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec3 BezierEditor::CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

// A null renderer or control point returns before the clear, so the previous curve stays as it
// was. With _segmentNum 101 the loop writes 100 points; with 1 or less the line ends up empty.
void BezierEditor::DrawCurve() {
    engine::LineRenderer* line = lineRenderer.Get();
    if (!line || controlPoint.size() < 4) return;
    Vec3 p[4];
    for (size_t i = 0; i < 4; ++i) {
        if (!controlPoint[i]) return;
        p[i] = controlPoint[i]->transform().position();
    }
    line->points.clear();
    for (int i = 1; i < _segmentNum; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(_segmentNum);
        line->points.push_back(CalculateCubicBezierPoint(t, p[0], p[1], p[2], p[3]));
    }
}
