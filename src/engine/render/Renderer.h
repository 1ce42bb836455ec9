#pragma once
// The base of everything a camera draws: materials, sorting and visibility.
//
// `sharedMaterial` may be shared with other renderers; `material()` gives this renderer its own copy
// on first use, so that changing it changes this object only.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Camera;
class DrawList;

// A component on the same object as a renderer hears when a camera is about to draw it.
class RenderListener {
public:
    virtual ~RenderListener() = default;
    virtual void OnWillRenderObject(Camera& camera) = 0;
};

class Renderer : public Component {
public:
    Renderer();

    // The first material as set, shared or not.
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // This renderer's own copy of its first material, made from the shared one on first use.
    Material& material();
    // Own copies of every material.
    const std::vector<std::shared_ptr<Material>>& materials();

    // Blended renderers draw from low to high, then back to front.
    int sortingOrder = 0;
    // Drawn by some camera in the last frame.
    bool isVisible() const { return visible_; }
    // World-space box around what is drawn.
    virtual Bounds worldBounds() const = 0;

    // Every renderer made so far, destroyed ones included (their handles test false).
    static const std::vector<Ref<Renderer>>& all();

protected:
    friend class RenderSystem;
    // Adds what the camera of `list` should draw.
    virtual void Submit(DrawList& list) = 0;
    // The material when none is set.
    virtual std::shared_ptr<Material> DefaultMaterial() const;
    // The material of slot i (the last one for higher slots), never none.
    Material& MaterialAt(size_t i);

private:
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;
    bool visible_ = false;
};

}  // namespace engine
