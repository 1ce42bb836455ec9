/*
 * Makes the materials that darken a canvas except for a hole or a window. Both shaders join a
 * shared part to a body of their own: the body works out how far a point lies outside the clear
 * shape, negative within it, and the shared Cover turns that distance into night tint and rim.
 * Distances are in canvas units, so FeedCanvasUnits has to supply the pixel map before drawing.
 */
#include "content/screens/guide/CoverLooks.h"

#include "content/kit/Palette.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace content::screens::guide {

namespace {

// Must match the uniform's name in the shared shader text.
const char* const kPixelToCanvas = "_PixelToCanvas";

// vWorldPos.xy is the screen pixel; _PixelToCanvas (scale x, scale y, offset x, offset y) takes it
// to canvas units. The cover is the night tint with a thin light rim where it meets the clear part.
const char* const kCommon = R"(
uniform vec4 _Color;
uniform vec4 _RimColor;
uniform vec4 _PixelToCanvas;
vec2 CanvasPoint() { return vWorldPos.xy * _PixelToCanvas.xy + _PixelToCanvas.zw; }
vec4 Cover(float outside, float soft) {
    float shade = smoothstep(0.0, soft, outside);
    float rim = 1.0 - smoothstep(0.0, 6.0, abs(outside - 3.0));
    vec4 c = mix(vec4(0.0), _Color, shade);
    c = mix(c, _RimColor, rim * _RimColor.a);
    c.a *= vColor.a;
    return vec4(c.rgb * c.a, c.a);
}
)";

// The rectangle's corners may come in any order. With corners (100, 50) and (-100, -50), the point
// (130, 0) gives q = (30, -50) and outside = 30, beyond the soft edge of 8 and so fully dark. The
// circle's soft edge is kept at 1 or more, as smoothstep needs two different edges.
const char* const kHole = R"(
uniform float _MaskType;
uniform vec4 _Origin;
void main() {
    vec2 p = CanvasPoint();
    float outside;
    float soft;
    if (_MaskType < 0.5) {
        outside = length(p - _Origin.xy) - _Origin.z;
        soft = max(_Origin.w, 1.0);
    } else {
        vec2 lo = min(_Origin.xy, _Origin.zw);
        vec2 hi = max(_Origin.xy, _Origin.zw);
        vec2 q = max(lo - p, p - hi);
        // An empty rectangle leaves nothing clear.
        outside = (hi.x - lo.x) * (hi.y - lo.y) > 0.0 ? max(q.x, q.y) : 1.0e4;
        soft = 8.0;
    }
    fragColor = Cover(outside, soft);
}
)";

// A window with rounded corners of 24 units.
const char* const kWindow = R"(
uniform vec4 _Center;
uniform float _SliderX;
uniform float _SliderY;
void main() {
    vec2 extent = vec2(_SliderX, _SliderY);
    float r = min(24.0, min(extent.x, extent.y));
    vec2 q = abs(CanvasPoint() - _Center.xy) - extent + vec2(r);
    float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    fragColor = Cover(outside, 8.0);
}
)";

// The shared text goes first because the body calls its functions. The colours are shader
// defaults, so both covers look alike unless a material sets its own.
std::shared_ptr<engine::Shader> Make(const char* name, const char* body) {
    auto shader = engine::Shader::Create(name, std::string(kCommon) + body, engine::BlendMode::Transparent);
    using Kind = engine::PropertyValue::Kind;
    const engine::Color night = kit::palette::Night.WithAlpha(0.78f);
    const engine::Color rim = kit::palette::White.WithAlpha(0.55f);
    shader->SetDefault("_Color", {Kind::Color, engine::Vec4(night.r, night.g, night.b, night.a), nullptr});
    shader->SetDefault("_RimColor", {Kind::Color, engine::Vec4(rim.r, rim.g, rim.b, rim.a), nullptr});
    return shader;
}

}  // namespace

std::shared_ptr<engine::Material> HoleMaterial() {
    // Built on the first call and then shared by the materials of later calls.
    static const std::shared_ptr<engine::Shader> shader = Make("GuideHole", kHole);
    auto material = std::make_shared<engine::Material>(shader);
    // Fully covered until a hole is cut.
    material->SetFloat("_MaskType", 1);
    // Equal corners enclose no area, which the shader treats as fully outside. A circle of radius
    // 0 would still draw its rim around the origin.
    material->SetVector("_Origin", engine::Vec4(0.0f));
    return material;
}

std::shared_ptr<engine::Material> WindowMaterial() {
    static const std::shared_ptr<engine::Shader> shader = Make("GuideWindow", kWindow);
    return std::make_shared<engine::Material>(shader);
}

void FeedCanvasUnits(engine::ui::Graphic& graphic) {
    engine::ui::Canvas* canvas = graphic.canvas();
    if (!canvas || !graphic.material) return;
    engine::ui::RectTransform& rect = canvas->rectTransform();
    const auto corners = rect.GetWorldCorners();
    const engine::Vec2 pixels = engine::Vec2(corners[2]) - engine::Vec2(corners[0]);
    // A canvas without extent would make the scale below divide by zero; the material then keeps
    // its former map.
    if (pixels.x <= 0 || pixels.y <= 0) return;
    const engine::ui::Rect units = rect.rect();
    const engine::Vec2 scale = units.size() / pixels;
    // Chosen so that the canvas's lower left pixel lands on units.min(). For 540 x 960 pixels from
    // (0, 0) and 1080 x 1920 units centred on 0, the scale is 2 and the offset (-540, -960), so
    // pixel (270, 480) maps to (0, 0).
    const engine::Vec2 offset = units.min() - engine::Vec2(corners[0]) * scale;
    const engine::Vec4 map{scale.x, scale.y, offset.x, offset.y};
    // This runs before each draw, so the material is written only when the map has changed.
    if (graphic.material->GetVector(kPixelToCanvas) != map) graphic.material->SetVector(kPixelToCanvas, map);
}

}  // namespace content::screens::guide
