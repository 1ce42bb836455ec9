#pragma once
// A covering picture that a finger rubs away. The cover draws through a mask texture (alpha 1
// where it still shows); while the pointer is held on the surface, a brush erases the mask along
// its path, or restores it. Each frame the surface reads the pointer itself, unless switched off.
//
// A surface on a canvas maps the pointer into its rectangle; one in the world (a quad from -0.5 to
// 0.5 in its transform's x and y) maps it through its camera. Its graphic or renderer carries the
// surface material (see ScratchShaders.h), which the surface feeds with the mask and its place.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
class Material;
class Texture;
}  // namespace engine

namespace engine::ui {

enum class ScratchMode { Erase, Restore };

class ScratchSurface : public Component {
public:
    // For a surface in the world; one on an overlay canvas needs none.
    Ref<Camera> camera;
    // The object whose transform (or rectangle) is the surface.
    Ref<GameObject> surfaceObject;
    // _MainTex holds the brush's shape in its alpha; without one the brush is a soft disc.
    std::shared_ptr<Material> eraserMaterial;
    // Read by the progress tracker: _CutOff, when set, is the cover alpha below which a pixel
    // does not count.
    std::shared_ptr<Material> progressMaterial;
    // Draws the cover through the mask.
    std::shared_ptr<Material> surfaceMaterial;
    // Multiplies the brush texture's size, taken in the surface's units.
    Vec2 brushScale{1.0f, 1.0f};
    ScratchMode mode = ScratchMode::Erase;
    // Set when the mask is new: the next frame starts a fresh stroke.
    bool isFirstFrame = true;
    // Off: no pointer is read and nothing is rubbed.
    bool isDisabled = false;
    // Mask pixels across the surface; its height follows the surface's shape.
    int maskWidth = 256;

    // A new mask with the cover whole again.
    void CreateRenderTexture();
    const std::shared_ptr<Texture>& renderTexture() const { return mask_; }
    // Rubs with the brush from one screen point to another, as a held pointer does between frames.
    // Points off the surface rub nothing.
    void ScratchLine(Vec2 fromScreen, Vec2 toScreen);
    // The mask point (pixels from its top left) under a screen point; false off the surface.
    bool ToMaskPoint(Vec2 screen, Vec2& maskPoint);
    // The cover's alpha at fractions of the surface from its top left; 1 without a picture.
    float CoverAlphaAt(Vec2 fraction);
    // Rises with every change of the mask.
    std::uint64_t maskVersion() const;

protected:
    void Update() override;

private:
    bool Rubbing(Vec2 screen);
    void Stamp(Vec2 maskPoint);
    void StampLine(Vec2 from, Vec2 to);
    // The brush in mask pixels: its size and a lookup of its alpha at fractions of it.
    Vec2 BrushSize();
    float BrushAlpha(Vec2 fraction);
    void FeedMaterial();
    Vec2 SurfaceSize();

    std::shared_ptr<Texture> mask_;
    bool holding_ = false;
    Vec2 last_{0.0f};
};

}  // namespace engine::ui
