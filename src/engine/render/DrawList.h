#pragma once
// What one camera draws in one pass: the view, and the draws that renderers add to it.
// Internal to the renderer and the renderers.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

class Camera;
class Material;

struct CameraView {
    Camera* camera = nullptr;
    Mat4 view{1.0f}, projection{1.0f}, viewProjection{1.0f};
    Vec3 position{0.0f};
    Vec3 forward{0.0f, 0.0f, 1.0f};
    // World directions of the picture's right and up, for things that face the camera.
    Vec3 right{1.0f, 0.0f, 0.0f}, up{0.0f, 1.0f, 0.0f};
    bool orthographic = false;
    // Planes of the view volume, normals pointing in.
    std::array<Vec4, 6> planes{};

    // Culls with `culling` (world to clip), the view-projection when none is given.
    void Build(Camera& camera, const Mat4& view, const Mat4& projection, const Mat4* culling = nullptr);
    bool Visible(const Bounds& world) const;
};

struct DrawItem {
    Material* material = nullptr;
    std::uint64_t materialKey = 0;  // the material's content key when added
    // A static mesh, or none for a range of the pass's own vertices.
    Mesh* mesh = nullptr;
    std::uint32_t firstIndex = 0, indexCount = 0;
    Mat4 model{1.0f};
    int queue = 0;
    int sortingOrder = 0;
    float distance = 0;     // from the camera, for sorting
    bool mirrored = false;  // a negative scale turns the winding
};

class DrawList {
public:
    explicit DrawList(const CameraView& view) : view(view) {}
    const CameraView& view;

    void AddMesh(Mesh& mesh, Material& material, const Mat4& model, int sortingOrder);
    // World-space triangles; `sortPoint` orders them among blended draws.
    void AddDynamic(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices, Material& material,
                    int sortingOrder, const Vec3& sortPoint);
    std::vector<DrawItem> items;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Room for reordering `items` (MergeDraws); holds nothing between uses.
    std::vector<DrawItem> spare;
};

// A rectangle spanned by `right` and `up` (full sides) around `centre`, placed by `pivot` (fractions
// from its bottom left), facing against `right` x `up`; uv (0,0) at its top left unless flipped.
void AppendQuad(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices, const Vec3& centre,
                const Vec3& right, const Vec3& up, const Vec2& pivot, std::uint32_t color, bool flipV = false);

// Both sides of a world box, for culling and bounds.
Bounds TransformBounds(const Bounds& local, const Mat4& model);

}  // namespace engine
