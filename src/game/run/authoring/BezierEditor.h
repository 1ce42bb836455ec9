#pragma once
// Level authoring aid: a cubic curve through four control points, shown by a line renderer and
// redrawn every frame, so that moving a control point reshapes it at once.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class LineRenderer;
class GameObject;
}  // namespace engine

enum class BezierType : int { None = 0, StraighLine = 1, TwoBezier = 2, ThreeBezier = 3 };

class BezierEditor : public engine::Component {
public:
    BezierType bezierType = BezierType::None;
    std::vector<engine::Ref<engine::GameObject>> controlPoint;  // entries 0 to 3 are used
    engine::Ref<engine::LineRenderer> lineRenderer;
    int layerOrder = 0;
    int _segmentNum = 101;

    // Cubic, through p0 and p3 with p1 and p2 pulling.
    static engine::Vec3 CalculateCubicBezierPoint(float t, engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2,
                                                  engine::Vec3 p3);
    // Quadratic, through p0 and p2 with p1 pulling.
    static engine::Vec3 CalculateCubicBezierPoint(float t, engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2);
    // The inner points of the curve, t = 1 / _segmentNum to (_segmentNum - 1) / _segmentNum; the two
    // ends, which sit on control points 0 and 3, are left out.
    void DrawCurve();

protected:
    void Start() override;
    void Update() override { DrawCurve(); }
};
