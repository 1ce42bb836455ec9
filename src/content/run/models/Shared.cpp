/*
 * Supplies the caches and small building steps that the run's models are made from. SharedMesh,
 * Lit, Flat and Glow turn a request into a text key and go through Cached, which builds on the
 * first request and afterwards returns the same object. Node and Part put the results into the
 * scene, while Assembly, Place, Gradient and ArcStroke shape geometry before it is shared. Nothing
 * is ever removed from the caches, so a key must name everything its build depends on.
 */
#include "content/run/models/Shared.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace content::run {

namespace {

// Keys name the parts and their colours, so equal requests share one object for the whole process.
template <class T>
std::shared_ptr<T> Cached(std::map<std::string, std::shared_ptr<T>, std::less<>>& cache, const std::string& key,
                          const std::function<std::shared_ptr<T>()>& build) {
    // The key alone decides: on a hit `build` is not run, even if it would make something
    // different. A new object is stored only after `build` returns, so a build that throws leaves
    // no entry and the next request tries again.
    if (const auto it = cache.find(key); it != cache.end()) return it->second;
    auto made = build();
    cache.emplace(key, made);
    return made;
}

// Rounds each channel to three decimals, so 0.7001 and 0.7004 both read 0.700 and share the
// material made first. Colours that must stay apart need to differ by more than that.
std::string ColorKey(const Color& c) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f,%.3f,%.3f,%.3f", static_cast<double>(c.r), static_cast<double>(c.g),
                  static_cast<double>(c.b), static_cast<double>(c.a));
    return text;
}

// One map holds the lit, flat and glow materials, which the first word of the key keeps apart. A
// new kind needs a word of its own.
std::map<std::string, std::shared_ptr<engine::Material>, std::less<>>& Materials() {
    static std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<engine::Mesh> SharedMesh(const std::string& key, const std::function<engine::Mesh()>& build) {
    static std::map<std::string, std::shared_ptr<engine::Mesh>, std::less<>> cache;
    return Cached<engine::Mesh>(cache, key, [&] { return std::make_shared<engine::Mesh>(build()); });
}

// Each value set on the material also appears in the key. A further property has to be added in
// both places, or requests that differ only in it would get the same material.
std::shared_ptr<engine::Material> Lit(Color color, float smoothness, Color emission) {
    const std::string key = "lit " + ColorKey(color) + " " + std::to_string(smoothness) + " " + ColorKey(emission);
    return Cached<engine::Material>(Materials(), key, [&] {
        auto m = std::make_shared<engine::Material>(engine::Shader::Lit());
        m->SetColor(color);
        m->SetFloat("_Smoothness", smoothness);
        m->SetColor("_EmissionColor", emission);
        return m;
    });
}

std::shared_ptr<engine::Material> Flat(Color color) {
    return Cached<engine::Material>(Materials(), "flat " + ColorKey(color), [&] {
        auto m = std::make_shared<engine::Material>(engine::Shader::Unlit());
        m->SetColor(color);
        return m;
    });
}

std::shared_ptr<engine::Material> Glow(Color color, float intensity, int shape) {
    const std::string key = "glow " + ColorKey(color) + " " + std::to_string(intensity) + " " + std::to_string(shape);
    return Cached<engine::Material>(Materials(), key, [&] {
        auto m = std::make_shared<engine::Material>(engine::Shader::Additive());
        m->SetColor(color);
        m->SetFloat("_Intensity", intensity);
        m->SetFloat("_GlowShape", static_cast<float>(shape));
        return m;
    });
}

engine::GameObject& Node(engine::Transform& parent, const std::string& name, Vec3 at) {
    auto& go = engine::GameObject::Create(name, &parent);
    go.transform().SetLocalPosition(at);
    return go;
}

engine::MeshRenderer& Part(engine::Transform& parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                           std::shared_ptr<engine::Material> material, Vec3 at) {
    return Node(parent, name, at).AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
}

// The matrices act from right to left: scale, then turn, then move. With scale 2, a quarter turn
// about z and `at` (5, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (5, 2,
// 0).
engine::Mat4 Place(Vec3 at, engine::Quat turn, Vec3 scale) {
    return glm::translate(engine::Mat4(1.0f), at) * glm::mat4_cast(turn) * glm::scale(engine::Mat4(1.0f), scale);
}

engine::Mat4 Place(Vec3 at, Vec3 degrees, Vec3 scale) { return Place(at, engine::EulerToQuat(degrees), scale); }

// Colours a copy, so the same `part` can be added many times in different colours. It returns the
// assembly itself so that calls can be chained.
Assembly& Assembly::Add(const engine::Mesh& part, const Color& color, const engine::Mat4& place) {
    engine::Mesh coloured = part;
    coloured.SetColor(color);
    mesh_.Append(coloured, place);
    return *this;
}

// Measures the mesh's extent along `axis` first, then blends by each vertex's place in it: on a
// mesh from -1 to 3, a vertex at 0 gets a quarter of the way to `high`.
void Gradient(engine::Mesh& mesh, Color low, Color high, int axis) {
    float lo = 1e9f, hi = -1e9f;
    for (const engine::Vertex& v : mesh.vertices) {
        lo = std::min(lo, v.position[axis]);
        hi = std::max(hi, v.position[axis]);
    }
    for (engine::Vertex& v : mesh.vertices) {
        // The lower limit on the divisor covers a mesh that is flat along the axis: each
        // difference is then 0 and every vertex gets `low`.
        v.color = engine::PackColor(engine::Lerp(low, high, (v.position[axis] - lo) / std::max(1e-4f, hi - lo)));
    }
    mesh.MarkChanged();
}

// Walks the outer edge forwards and the inner edge back, so the points form one loop that does not
// cross itself; the first point is not repeated at the end. The default 12 segments give 26
// points. `segments` must be at least 1, and `width` less than twice `radius` to keep the inner
// edge on its own side of the centre.
std::vector<Vec2> ArcStroke(float radius, float width, float from, float to, int segments) {
    std::vector<Vec2> outline;
    const float outer = radius + width * 0.5f, inner = radius - width * 0.5f;
    for (int i = 0; i <= segments; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
        outline.emplace_back(std::cos(a) * outer, std::sin(a) * outer);
    }
    for (int i = segments; i >= 0; --i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
        outline.emplace_back(std::cos(a) * inner, std::sin(a) * inner);
    }
    return outline;
}

}  // namespace content::run
