#pragma once
// A sprite drawn whole, nine-sliced or partly filled; plain colour without one.

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

struct Sprite;

class Image : public Graphic, public RaycastFilter, public LayoutSource {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values by method.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum Origin180 { Bottom180 = 0, Left180 = 1, Top180 = 2, Right180 = 3 };
    enum Origin360 { Bottom360 = 0, Right360 = 1, Top360 = 2, Left360 = 3 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;        // Simple: fits the sprite's shape inside the rectangle, at the pivot
    bool fillCenter = true;             // Sliced: draws the middle cell
    float pixelsPerUnitMultiplier = 1;  // Sliced: larger values draw thinner borders
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;  // 0 to 1
    bool fillClockwise = true;
    // A touch counts only where the sprite's alpha reaches this; 0 takes the whole rectangle.
    float alphaHitTestMinimumThreshold = 0;

    // Sizes the rectangle to the sprite.
    void SetNativeSize();

    std::shared_ptr<Texture> mainTexture() override;
    void PopulateMesh(MeshBuilder& mesh, float alpha) override;
    bool IsRaycastLocationValid(Vec2 screenPoint) override;

    float minWidth() override { return 0; }
    float minHeight() override { return 0; }
    float preferredWidth() override;
    float preferredHeight() override;

private:
    Rect DrawnRect();
    Vec4 BorderUnits(const Rect& r) const;
    void Simple(MeshBuilder& mesh, const Color& c);
    void Sliced(MeshBuilder& mesh, const Color& c);
    void Filled(MeshBuilder& mesh, const Color& c);
    void Radial(MeshBuilder& mesh, const Color& c, const Rect& r);
    // Local point to a fraction of the sprite, through the slicing where there is one.
    Vec2 SpriteFraction(Vec2 local);
};

}  // namespace engine::ui
