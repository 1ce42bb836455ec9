#pragma once
// What the UI toolkit hands the renderer each frame: triangles in screen pixels
// (origin bottom left, y up) grouped by texture, material and clip rectangle, drawn after the scene
// cameras.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Material;
class Texture;

struct UiVertex {
    Vec2 position{0.0f};
    Vec2 uv{0.0f};
    Color color;  // straight alpha; multiplied by the texture
};

struct UiDrawCommand {
    std::shared_ptr<Texture> texture;     // none draws plain colour
    Vec4 clip{-1e9f, -1e9f, 1e9f, 1e9f};  // x0, y0, x1, y1 in screen pixels
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    // For text: the texture holds coverage in alpha only and is tinted by the vertex colour.
    bool alphaMask = false;
    // Draws with this material's shader and properties instead of the UI's own; the texture goes to
    // its _MainTex.
    std::shared_ptr<Material> material;
};

struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiDrawCommand> commands;
    int sortingOrder = 0;  // lists draw from low to high

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

// The lists drawn this frame. The UI builds and submits them once a frame, when the renderer asks for
// them (Build) or in the draw phase, whichever comes first.
class UiDrawQueue {
public:
    static void Submit(const UiDrawList* list);
    static const std::vector<const UiDrawList*>& lists();
    static void Clear();

    using Builder = void (*)();
    static void SetBuilder(Builder build) { builder() = build; }
    static void Build() {
        if (Builder build = builder()) build();
    }

private:
    static Builder& builder() {
        static Builder build = nullptr;
        return build;
    }
};

}  // namespace engine
