#pragma once
// Vertex arrays on the current context: one per static mesh, and one refilled per camera for the
// geometry that changes every frame (lines, particles, sprites). Internal to the renderer.

#include <cstdint>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/Mesh.h"

namespace engine::gpu {

struct MeshBuffers {
    unsigned generation = 0;
    GLuint vao = 0, vbo = 0, ibo = 0;
    std::uint64_t version = 0;
    GLsizei indexCount = 0;
    void Release();
    ~MeshBuffers() { Release(); }
    // Makes the arrays when missing and fills them (stream: refilled often).
    void Upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices, bool stream);
};

// Uploads the mesh when it changed; the buffers to draw it with, or none for an empty mesh.
MeshBuffers* PrepareMesh(Mesh& mesh);

}  // namespace engine::gpu
