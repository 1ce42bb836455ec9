/*
 * Builds the mesh that shows a sprite in its rectangle, and maps screen points back onto the
 * sprite for hit tests. PopulateMesh picks the plain, sliced or filled path; the first two and the
 * straight fills emit quads, while radial fills emit a fan of triangles around a hub. Drawing and
 * hit testing share the same rectangle and border calculations, so a change to either must suit
 * both. Without a sprite the shapes are still built, using the whole texture range.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/MeshBuilder.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

namespace {

// Multiplying by this turns degrees into radians; dividing turns radians into degrees.
constexpr float kDegrees = 3.14159265358979f / 180.0f;

// Where a ray from c at `angle` degrees leaves the rectangle.
Vec2 EdgePoint(const Rect& r, Vec2 c, float angle) {
    // Finds the distance to each side the ray heads for and keeps the nearest. Directions almost
    // parallel to a side are skipped to avoid dividing by zero. From the centre of a 100 by 50
    // rectangle, 45 degrees meets the top after about 35 and the right side after about 71, so the
    // point lies on the top.
    const Vec2 d{std::cos(angle * kDegrees), std::sin(angle * kDegrees)};
    float t = 1e30f;
    if (d.x > 1e-6f) t = std::min(t, (r.x + r.width - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.x - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.y + r.height - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.y - c.y) / d.y);
    return c + d * std::max(0.0f, t);
}

// A sprite fraction along one axis of a sliced image: the borders keep their size, the middle stretches.
float SlicedFraction(float at, float size, float lowUnits, float highUnits, float lowPx, float highPx, float spritePx) {
    if (spritePx <= 0) return 0;
    float px;
    // For a size of 200 with 20-unit borders standing for 10 pixels each of a 50-pixel sprite: at
    // 10 the result is 5 pixels or 0.1, at 100 it is 25 pixels or 0.5, and at 190 it is 45 pixels
    // or 0.9.
    if (at < lowUnits) {
        px = lowUnits > 0 ? at / lowUnits * lowPx : 0;
    } else if (at > size - highUnits) {
        px = spritePx - (highUnits > 0 ? (size - at) / highUnits * highPx : 0);
    } else {
        const float middle = size - lowUnits - highUnits;
        const float t = middle > 0 ? (at - lowUnits) / middle : 0;
        px = lowPx + t * (spritePx - lowPx - highPx);
    }
    return std::clamp(px / spritePx, 0.0f, 1.0f);
}

}  // namespace

std::shared_ptr<Texture> Image::mainTexture() { return sprite ? sprite->texture : nullptr; }

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform& rt = rectTransform();
    // The anchors are brought together first, so that the size delta set next is the whole size
    // and not an addition to a stretched span.
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta(sprite->size());
}

float Image::preferredWidth() { return sprite ? sprite->size().x : 0; }
float Image::preferredHeight() { return sprite ? sprite->size().y : 0; }

Rect Image::DrawnRect() {
    RectTransform& rt = rectTransform();
    Rect r = rt.rect();
    // The height checks also protect the two divisions below from zero.
    if (type != Type::Simple || !preserveAspect || !sprite || sprite->size().y <= 0 || r.height <= 0) return r;
    const float spriteRatio = sprite->size().x / sprite->size().y;
    if (spriteRatio > r.width / r.height) {
        const float h = r.width / spriteRatio;
        // The pivot decides how the freed space is split: a 2:1 sprite in a 100 by 100 rectangle
        // becomes 50 high, and a pivot of 0.5 moves it up by 25.
        r.y += (r.height - h) * rt.pivot().y;
        r.height = h;
    } else {
        const float w = r.height * spriteRatio;
        r.x += (r.width - w) * rt.pivot().x;
        r.width = w;
    }
    return r;
}

// Left, bottom, right, top in units, scaled down together when the rectangle is too small for them.
Vec4 Image::BorderUnits(const Rect& r) const {
    if (!sprite) return Vec4(0.0f);
    // The floor on the multiplier prevents a division by zero when it is set to 0 or less. A
    // 20-pixel border at 10 pixels per unit is 2 units, or 1 with a multiplier of 2.
    Vec4 b = sprite->border / (sprite->pixelsPerUnit * std::max(1e-4f, pixelsPerUnitMultiplier));
    for (int axis = 0; axis < 2; ++axis) {
        const float combined = b[axis] + b[axis + 2];
        const float size = axis == 0 ? r.width : r.height;
        if (combined > size && combined > 0) {
            // Borders of 30 and 10 in a width of 20 shrink to 15 and 5, which leaves a middle of
            // zero width instead of cells that overlap.
            const float ratio = size / combined;
            b[axis] *= ratio;
            b[axis + 2] *= ratio;
        }
    }
    return b;
}

void Image::PopulateMesh(MeshBuilder& mesh, float alpha) {
    const Color c = VertexColor(alpha);
    // Sliced relies on this test, as it uses the sprite without checking it. A sliced image with
    // no sprite or no borders is drawn as a plain one.
    if (type == Type::Sliced && sprite && sprite->border != Vec4(0.0f)) {
        Sliced(mesh, c);
    } else if (type == Type::Filled) {
        Filled(mesh, c);
    } else {
        Simple(mesh, c);
    }
}

void Image::Simple(MeshBuilder& mesh, const Color& c) {
    const Rect r = DrawnRect();
    if (!sprite) {
        mesh.AddQuad(r.min(), r.max(), {0, 1}, {1, 0}, c);
        return;
    }
    mesh.AddQuad(r.min(), r.max(), sprite->Uv({0, 0}), sprite->Uv({1, 1}), c);
}

void Image::Sliced(MeshBuilder& mesh, const Color& c) {
    const Rect r = rectTransform().rect();
    const Vec4 b = BorderUnits(r);
    const Vec2 px = sprite->pixels.size();
    const float xs[4] = {r.x, r.x + b.x, r.x + r.width - b.z, r.x + r.width};
    const float ys[4] = {r.y, r.y + b.y, r.y + r.height - b.w, r.y + r.height};
    // These cuts come from the pixel borders, not from the scaled units, so a corner cell shows
    // its full piece of the sprite even when BorderUnits had to shrink it.
    const float fx[4] = {0, sprite->border.x / px.x, 1 - sprite->border.z / px.x, 1};
    const float fy[4] = {0, sprite->border.y / px.y, 1 - sprite->border.w / px.y, 1};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter && x == 1 && y == 1) continue;
            mesh.AddQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, sprite->Uv({fx[x], fy[y]}),
                         sprite->Uv({fx[x + 1], fy[y + 1]}), c);
        }
    }
}

void Image::Filled(MeshBuilder& mesh, const Color& c) {
    const float f = std::clamp(fillAmount, 0.0f, 1.0f);
    if (f <= 0) return;
    const Rect r = DrawnRect();
    const auto uv = [&](Vec2 fraction) { return sprite ? sprite->Uv(fraction) : Vec2(fraction.x, 1.0f - fraction.y); };
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        Vec2 lo{0, 0}, hi{1, 1};
        // Origin 1 is the right or the top, so an amount of 0.25 keeps the range 0.75 to 1. The
        // texture is cut by the same fractions, which uncovers the sprite rather than squeezing
        // it.
        if (fillOrigin == 1) {
            lo[axis] = 1 - f;
        } else {
            hi[axis] = f;
        }
        mesh.AddQuad(r.min() + lo * r.size(), r.min() + hi * r.size(), uv(lo), uv(hi), c);
        return;
    }
    Radial(mesh, c, r);
}

void Image::Radial(MeshBuilder& mesh, const Color& c, const Rect& r) {
    const float f = std::clamp(fillAmount, 0.0f, 1.0f);
    // Keeps the index within the four-entry tables for other values too: 5 becomes 1.
    const int origin = fillOrigin & 3;
    Vec2 centre;
    float sweep, start;
    // Start angles for a clockwise fill; counter-clockwise starts from the other end of the span.
    if (fillMethod == FillMethod::Radial360) {
        centre = r.center();
        sweep = 360;
        start = std::array<float, 4>{-90, 0, 90, 180}[origin];
    } else if (fillMethod == FillMethod::Radial180) {
        const Vec2 at[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        centre = r.min() + at[origin] * r.size();
        sweep = 180;
        // Angles run counter-clockwise from the right. A clockwise fill from the bottom edge
        // starts at 180, passes up through 90 and ends at 0; the other way round it starts at 0.
        start = std::array<float, 4>{180, 90, 0, -90}[origin];
        if (!fillClockwise) start -= 180;
    } else {
        const Vec2 at[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        centre = r.min() + at[origin] * r.size();
        sweep = 90;
        start = std::array<float, 4>{90, 0, -90, 180}[origin];
        if (!fillClockwise) start -= 90;
    }
    const float turn = fillClockwise ? -1.0f : 1.0f;
    const float span = sweep * f;

    std::vector<Vec2> rim{EdgePoint(r, centre, start)};
    struct Corner {
        float offset;
        Vec2 at;
    };
    std::vector<Corner> corners;
    for (Vec2 k : {r.min(), Vec2(r.x, r.y + r.height), r.max(), Vec2(r.x + r.width, r.y)}) {
        const Vec2 d = k - centre;
        // A corner that is itself the centre has no direction, as happens with Radial90.
        if (glm::length(d) < 1e-4f) continue;
        float offset = turn * (std::atan2(d.y, d.x) / kDegrees - start);
        // fmod keeps the sign of its input, so a full turn is added and the remainder taken again:
        // -90 becomes 270. For a clockwise fill from the top of a square, the upper right corner
        // lies at offset 45 and joins the rim once the amount passes 0.125.
        offset = std::fmod(std::fmod(offset, 360.0f) + 360.0f, 360.0f);
        // Corners that fall on the first or last rim point are left out, as they would add
        // triangles without area.
        if (offset > 1e-3f && offset < span - 1e-3f) corners.push_back({offset, k});
    }
    // The fan joins neighbouring rim points, so they must follow the direction of the fill.
    std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.offset < b.offset; });
    for (const Corner& k : corners) rim.push_back(k.at);
    // At a full 360 degrees this lands on the first rim point again and closes the shape.
    rim.push_back(EdgePoint(r, centre, start + turn * span));

    const auto uv = [&](Vec2 p) {
        const Vec2 fraction = (p - r.min()) / glm::max(r.size(), Vec2(1e-6f));
        return sprite ? sprite->Uv(fraction) : Vec2(fraction.x, 1.0f - fraction.y);
    };
    const std::uint32_t hub = mesh.AddVertex(centre, uv(centre), c);
    std::uint32_t previous = mesh.AddVertex(rim[0], uv(rim[0]), c);
    for (size_t i = 1; i < rim.size(); ++i) {
        const std::uint32_t next = mesh.AddVertex(rim[i], uv(rim[i]), c);
        // Counter-clockwise on the screen, whichever way the fill turns.
        if (fillClockwise) {
            mesh.AddTriangle(hub, next, previous);
        } else {
            mesh.AddTriangle(hub, previous, next);
        }
        previous = next;
    }
}

Vec2 Image::SpriteFraction(Vec2 local) {
    const Rect r = type == Type::Sliced ? rectTransform().rect() : DrawnRect();
    const Vec2 at = local - r.min();
    if (type == Type::Sliced && sprite && sprite->border != Vec4(0.0f)) {
        const Vec4 b = BorderUnits(r);
        const Vec4& px = sprite->border;
        return {SlicedFraction(at.x, r.width, b.x, b.z, px.x, px.z, sprite->pixels.width),
                SlicedFraction(at.y, r.height, b.y, b.w, px.y, px.w, sprite->pixels.height)};
    }
    return at / glm::max(r.size(), Vec2(1e-6f));
}

bool Image::IsRaycastLocationValid(Vec2 screenPoint) {
    if (alphaHitTestMinimumThreshold <= 0 || !sprite) return true;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, local)) return false;
    const Vec2 fraction = SpriteFraction(local);
    // Rejects the margins left by preserveAspect: with a 2:1 sprite centred in a 100 by 100
    // rectangle, a point 10 above the bottom gives (10 - 25) / 50 = -0.3.
    if (fraction.x < 0 || fraction.y < 0 || fraction.x > 1 || fraction.y > 1) return false;
    return sprite->AlphaAt(fraction) >= alphaHitTestMinimumThreshold;
}

}  // namespace engine::ui
