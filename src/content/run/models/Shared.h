#pragma once
// What the run's models are made of: meshes and materials built once and shared by every copy of a
// template (a level holds hundreds of elements), and the small steps that put a part on an object.
//
// Shared meshes and materials are never changed after they are built: whatever animates a colour
// or a float does it on a renderer's own copy (Renderer::material()).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace content::run {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// The mesh built under `key`, made by `build` the first time it is asked for.
std::shared_ptr<engine::Mesh> SharedMesh(const std::string& key, const std::function<engine::Mesh()>& build);

// Lit plastic, the look of every toy-like part; `emission` adds a glow of its own.
std::shared_ptr<engine::Material> Lit(Color color, float smoothness = 0.45f, Color emission = {0, 0, 0, 1});
// Unlit, coloured by the mesh's vertex colours times `color`: skies, gradients, far scenery.
std::shared_ptr<engine::Material> Flat(Color color = {1, 1, 1, 1});
// Light added over what is behind: neon lines, halos and rings that read as glowing without bloom.
// `shape` 0 is flat, 1 a bright core across a ribbon, 2 a soft disc.
std::shared_ptr<engine::Material> Glow(Color color, float intensity = 1, int shape = 0);

// A child object named `name` under `parent` at local `at`.
engine::GameObject& Node(engine::Transform& parent, const std::string& name, Vec3 at = Vec3(0.0f));
// A child drawing a shared mesh with a material.
engine::MeshRenderer& Part(engine::Transform& parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                           std::shared_ptr<engine::Material> material, Vec3 at = Vec3(0.0f));

// Where a part sits in its model: moved to `at`, turned, then scaled, in that order outward.
engine::Mat4 Place(Vec3 at, engine::Quat turn = engine::Quat(1, 0, 0, 0), Vec3 scale = Vec3(1.0f));
engine::Mat4 Place(Vec3 at, Vec3 degrees, Vec3 scale = Vec3(1.0f));

// Parts put together into one mesh, which draws in one call however many parts it has; each part
// keeps its own colour in its vertices (a material's colour multiplies them all). On the software
// rasteriser a draw call costs about as much as filling a pad, so every model is one or a few.
class Assembly {
public:
    Assembly& Add(const engine::Mesh& part, const Color& color, const engine::Mat4& place);
    engine::Mesh Take() { return std::move(mesh_); }

private:
    engine::Mesh mesh_;
};

// Vertex colours from `low` to `high` along one local axis of the mesh (0 x, 1 y, 2 z).
void Gradient(engine::Mesh& mesh, Color low, Color high, int axis = 1);
// A flat band of an arc in the xy plane, `width` across, from angle `from` to `to` (radians,
// counter-clockwise from +x): the outline of a stroke for shapes::Extrude.
std::vector<Vec2> ArcStroke(float radius, float width, float from, float to, int segments = 12);

}  // namespace content::run
