#include "engine/render/DrawBatcher.h"

#include <algorithm>
#include <cstdint>
#include <glm/gtc/matrix_inverse.hpp>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace engine {

namespace {

bool Blended(const DrawItem& item) { return item.queue >= queue::kFirstBlended; }

bool Additive(const DrawItem& item) { return item.material->shader()->blend() == BlendMode::Additive; }

// Draws that can share one: the same program, uniforms, textures and face state.
bool Joins(const DrawItem& a, const DrawItem& b) {
    return a.material->shader() == b.material->shader() && a.materialKey == b.materialKey && a.mirrored == b.mirrored &&
           a.material->DrawsLike(*b.material);
}

// A fragment stage that reads the model matrices would see identity once its draws are joined.
bool ReadsObjectSpace(const Shader& shader) {
    const std::string& source = shader.fragmentSource();
    return source.find("uModel") != std::string::npos || source.find("uNormalMatrix") != std::string::npos;
}

// Which run a draw falls in, for sorting equal materials together.
bool RunBefore(const DrawItem& a, const DrawItem& b) {
    const Shader* sa = a.material->shader().get();
    const Shader* sb = b.material->shader().get();
    if (sa != sb) return sa < sb;
    if (a.materialKey != b.materialKey) return a.materialKey < b.materialKey;
    return a.mirrored < b.mirrored;
}

}  // namespace

void SortDraws(std::vector<DrawItem>& items) {
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        const bool blendedA = Blended(a), blendedB = Blended(b);
        if (blendedA != blendedB) return blendedB;
        if (a.queue != b.queue) return a.queue < b.queue;
        if (blendedA) {
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            return a.distance > b.distance;
        }
        if (RunBefore(a, b)) return true;
        if (RunBefore(b, a)) return false;
        return a.distance < b.distance;
    });
    // Additive light only adds (its alpha is zero and blended draws leave depth alone), so a stretch
    // of it gives the same picture in any order.
    auto it = std::find_if(items.begin(), items.end(), Blended);
    while (it != items.end()) {
        if (!Additive(*it)) {
            ++it;
            continue;
        }
        const auto end = std::find_if_not(it, items.end(), Additive);
        std::stable_sort(it, end, RunBefore);
        it = end;
    }
}

int MergeDraws(DrawList& list, std::size_t maxVertices) {
    std::vector<DrawItem>& items = list.items;
    auto mergeable = [&](const DrawItem& item) { return !item.mesh || item.mesh->vertices.size() <= maxVertices; };
    std::vector<DrawItem>& out = list.spare;
    out.clear();
    out.reserve(items.size());
    for (size_t i = 0; i < items.size();) {
        size_t end = i + 1;
        if (mergeable(items[i])) {
            while (end < items.size() && mergeable(items[end]) && Joins(items[i], items[end])) ++end;
        }
        if (end - i > 1 && ReadsObjectSpace(*items[i].material->shader())) end = i + 1;
        if (end - i == 1) {
            out.push_back(items[i++]);
            continue;
        }
        DrawItem joined = items[i];
        joined.mesh = nullptr;
        joined.model = Mat4(1.0f);
        joined.firstIndex = static_cast<std::uint32_t>(list.indices.size());
        for (; i < end; ++i) {
            const DrawItem& item = items[i];
            if (!item.mesh) {
                // Already world-space vertices of the list: their indices again.
                for (std::uint32_t k = 0; k < item.indexCount; ++k) {
                    const std::uint32_t index = list.indices[item.firstIndex + k];
                    list.indices.push_back(index);
                }
                continue;
            }
            const Mesh& mesh = *item.mesh;
            // A mesh indexing past its vertices is left out, as it is when drawn alone.
            const auto count = static_cast<std::uint32_t>(mesh.vertices.size());
            if (std::any_of(mesh.indices.begin(), mesh.indices.end(), [&](std::uint32_t k) { return k >= count; }))
                continue;
            const auto base = static_cast<std::uint32_t>(list.vertices.size());
            const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.model));
            for (const Vertex& v : mesh.vertices) {
                Vertex world = v;
                world.position = Vec3(item.model * Vec4(v.position, 1.0f));
                world.normal = normalMatrix * v.normal;
                list.vertices.push_back(world);
            }
            for (std::uint32_t k : mesh.indices) list.indices.push_back(base + k);
        }
        joined.indexCount = static_cast<std::uint32_t>(list.indices.size()) - joined.firstIndex;
        if (joined.indexCount > 0) out.push_back(joined);
    }
    const auto saved = static_cast<int>(items.size() - out.size());
    items.swap(out);
    out.clear();
    return saved;
}

}  // namespace engine
