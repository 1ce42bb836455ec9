/*
 * Keeps the cover's mask as pixels in memory and stamps a brush into it. Each Update refreshes the
 * material, turns the pointer into a mask point, and stamps once for a new press or along a line
 * from last_ for a held one. ScratchLine takes the same path from given screen points. Mask points
 * and brush sizes are in mask pixels with y running down, while screen and rectangle coordinates
 * run up, so ToMaskPoint does the flip.
 */
#include "engine/ui/scratch/ScratchSurface.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

namespace {

// The brush without a texture of its own, in the surface's units.
constexpr float kDefaultBrush = 64;
// Stamps along a stroke, a fraction of the brush's width apart, so that a fast drag leaves no gaps.
constexpr float kStampSpacing = 0.25f;

RectTransform* RectOf(GameObject* object) { return object ? object->GetComponent<RectTransform>() : nullptr; }

}  // namespace

// Replaces the mask object, so the material is fed again at the end. The height follows the
// surface's shape: 256 across a 400 by 300 surface gives 192 rows.
void ScratchSurface::CreateRenderTexture() {
    const Vec2 size = SurfaceSize();
    const int width = std::max(1, maskWidth);
    const float aspect = size.x > 0 ? size.y / size.x : 1.0f;
    const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * aspect)));
    mask_ = Texture::FromPixels(width, height, std::vector<std::uint8_t>(static_cast<size_t>(width * height) * 4, 255));
    mask_->name = "ScratchMask";
    FeedMaterial();
}

std::uint64_t ScratchSurface::maskVersion() const { return mask_ ? mask_->version() : 0; }

// Without a rectangle the surface counts as 1 by 1, like the world quad, so its mask is square.
Vec2 ScratchSurface::SurfaceSize() {
    if (RectTransform* rect = RectOf(surfaceObject.Get())) return rect->rect().size();
    return Vec2(1.0f);
}

void ScratchSurface::Update() {
    if (isDisabled) return;
    if (!mask_) CreateRenderTexture();
    // A stroke held over from before must not be joined to the new one, or a line would run from
    // the old last_.
    if (isFirstFrame) {
        isFirstFrame = false;
        holding_ = false;
    }
    // Fed before the pointer is tested, so the mask stays in place over a moving cover even when
    // nobody presses.
    FeedMaterial();
    const Vec2 pointer = Input::mousePosition();
    Vec2 at;
    // Failing here ends the stroke. A pointer that leaves the surface and comes back starts with a
    // single stamp instead of a line across the gap.
    if (!Input::GetMouseButton(0) || !Rubbing(pointer) || !ToMaskPoint(pointer, at)) {
        holding_ = false;
        return;
    }
    if (holding_) {
        StampLine(last_, at);
    } else {
        Stamp(at);
    }
    last_ = at;
    holding_ = true;
}

bool ScratchSurface::Rubbing(Vec2 screen) {
    // A surface on a canvas rubs only where nothing covers it.
    RectTransform* rect = RectOf(surfaceObject.Get());
    return !rect || EventSystem::Get().Reaches(rect->gameObject(), screen);
}

bool ScratchSurface::ToMaskPoint(Vec2 screen, Vec2& maskPoint) {
    // ScratchLine can arrive before the first Update, and the result below is scaled by the mask's
    // size.
    if (!mask_) CreateRenderTexture();
    Vec2 fraction;
    if (RectTransform* rect = RectOf(surfaceObject.Get())) {
        Vec2 local;
        if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screen, local)) return false;
        const Rect r = rect->rect();
        if (r.width <= 0 || r.height <= 0) return false;
        // Measures y from the top edge: with r.y = -50 and height 100, local.y = 25 gives (-50 +
        // 100 - 25) / 100 = 0.25.
        fraction = {(local.x - r.x) / r.width, (r.y + r.height - local.y) / r.height};
    } else {
        Transform* surface = surfaceObject ? &surfaceObject->transform() : nullptr;
        if (!surface || !camera) return false;
        const Ray ray = camera->ScreenPointToRay(screen);
        const Vec3 origin = surface->InverseTransformPoint(ray.origin);
        // The difference of two transformed points drops the transform's position but keeps its
        // rotation and scale, giving the ray's direction in the quad's own space.
        const Vec3 direction = surface->InverseTransformPoint(ray.origin + ray.direction) - origin;
        // The quad lies at z = 0. A ray running along that plane has no single hit and would
        // divide by almost zero; a negative t below means the plane is behind the ray's start.
        if (std::abs(direction.z) < 1e-6f) return false;
        const float t = -origin.z / direction.z;
        if (t < 0) return false;
        const Vec3 hit = origin + direction * t;
        fraction = {hit.x + 0.5f, 0.5f - hit.y};
    }
    if (fraction.x < 0 || fraction.x > 1 || fraction.y < 0 || fraction.y > 1) return false;
    // A fraction of exactly 1 passes, so the point can equal the mask's width or height, one past
    // the last pixel; Stamp clips its box to the mask.
    maskPoint = fraction * Vec2(static_cast<float>(mask_->width()), static_cast<float>(mask_->height()));
    return true;
}

void ScratchSurface::ScratchLine(Vec2 fromScreen, Vec2 toScreen) {
    Vec2 from, to;
    const bool fromOn = ToMaskPoint(fromScreen, from);
    const bool toOn = ToMaskPoint(toScreen, to);
    // With one end off the surface, only the other end gets a stamp; the line is not followed to
    // the edge.
    if (fromOn && toOn) {
        StampLine(from, to);
    } else if (fromOn || toOn) {
        Stamp(fromOn ? from : to);
    }
}

// Needs a mask: Stamp checks for one, and StampLine runs only after ToMaskPoint has made it. A
// 64-unit brush on a surface 512 wide with a 256-pixel mask covers 32 mask pixels. The floor of 1
// keeps Stamp from dividing by zero.
Vec2 ScratchSurface::BrushSize() {
    std::shared_ptr<Texture> brush = eraserMaterial ? eraserMaterial->mainTexture() : nullptr;
    const Vec2 units = brush && !brush->pixels().empty()
                           ? Vec2(static_cast<float>(brush->width()), static_cast<float>(brush->height()))
                           : Vec2(kDefaultBrush);
    const Vec2 surface = SurfaceSize();
    const float perUnit = surface.x > 0 ? static_cast<float>(mask_->width()) / surface.x : 1.0f;
    return glm::max(units * brushScale * perUnit, Vec2(1.0f));
}

float ScratchSurface::BrushAlpha(Vec2 fraction) {
    std::shared_ptr<Texture> brush = eraserMaterial ? eraserMaterial->mainTexture() : nullptr;
    if (!brush || brush->pixels().empty()) {
        // A disc, full in its inner half and fading to its edge.
        const float r = glm::length(fraction - Vec2(0.5f)) * 2;
        // With r the distance from the centre, 0 to 1 at the rim: 0.5 still gives 1, 0.75 gives
        // 0.5, and 1 gives 0.
        return std::clamp((1 - r) * 2, 0.0f, 1.0f);
    }
    // The clamp brings fraction 1, which would index one past the end, back to the last column.
    const int x = std::clamp(static_cast<int>(fraction.x * static_cast<float>(brush->width())), 0, brush->width() - 1);
    const int y =
        std::clamp(static_cast<int>(fraction.y * static_cast<float>(brush->height())), 0, brush->height() - 1);
    return static_cast<float>(brush->pixels()[(static_cast<size_t>(y) * brush->width() + x) * 4 + 3]) / 255.0f;
}

void ScratchSurface::Stamp(Vec2 centre) {
    if (!mask_) return;
    const Vec2 size = BrushSize();
    const Vec2 low = centre - size * 0.5f;
    const int x0 = std::max(0, static_cast<int>(std::floor(low.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(low.y)));
    const int x1 = std::min(mask_->width() - 1, static_cast<int>(std::ceil(low.x + size.x)));
    const int y1 = std::min(mask_->height() - 1, static_cast<int>(std::ceil(low.y + size.y)));
    // A brush wholly off the mask leaves before the pixels are opened for editing.
    if (x0 > x1 || y0 > y1) return;
    std::vector<std::uint8_t>& pixels = mask_->EditPixels();
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Vec2 f = (Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - low) / size;
            if (f.x < 0 || f.x > 1 || f.y < 0 || f.y > 1) continue;
            const float a = BrushAlpha(f);
            if (a <= 0) continue;
            std::uint8_t* px = &pixels[(static_cast<size_t>(y) * mask_->width() + x) * 4];
            const float cover = static_cast<float>(px[3]);
            // Works on what is already there, so overlapping stamps add up. At cover 200 and brush
            // alpha 0.25, erasing leaves 150 and restoring gives 213.75, stored as 214.
            const float next = mode == ScratchMode::Erase ? cover * (1 - a) : cover + (255 - cover) * a;
            const auto value = static_cast<std::uint8_t>(std::clamp(std::lround(next), 0L, 255L));
            px[0] = px[1] = px[2] = px[3] = value;
        }
    }
}

void ScratchSurface::StampLine(Vec2 from, Vec2 to) {
    const Vec2 size = BrushSize();
    const float step = std::max(1.0f, std::min(size.x, size.y) * kStampSpacing);
    const float length = glm::length(to - from);
    const int steps = std::max(1, static_cast<int>(std::ceil(length / step)));
    // Starts at 1 because a held stroke has already stamped its from point. A 32-pixel brush steps
    // by 8, so a 20-pixel stroke takes 3 stamps, the last exactly on to. A stroke of no length
    // still stamps once.
    for (int i = 1; i <= steps; ++i) Stamp(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
}

float ScratchSurface::CoverAlphaAt(Vec2 fraction) {
    RectTransform* rect = RectOf(surfaceObject.Get());
    Image* image = rect ? rect->gameObject().GetComponent<Image>() : nullptr;
    // A cover without a sprite counts as opaque everywhere.
    if (!image || !image->sprite) return 1.0f;
    // Sprites measure from their bottom left.
    return image->sprite->AlphaAt({fraction.x, 1 - fraction.y});
}

void ScratchSurface::FeedMaterial() {
    if (!surfaceMaterial) return;
    surfaceMaterial->SetTexture("_MaskTex", mask_);
    RectTransform* rect = RectOf(surfaceObject.Get());
    const Rect screen = rect ? RectTransformUtility::ScreenRect(*rect) : Rect{};
    // Sent on each call because the rectangle can move. With x = 100 and width 200, a fragment at
    // 150 samples the mask at u = 0.25.
    surfaceMaterial->SetVector("_MaskRect", Vec4(screen.x, screen.y, screen.width, screen.height));
}

}  // namespace engine::ui
