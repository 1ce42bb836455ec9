/*
 * Keeps vertex and index data in GL buffers and refills them when their source changes.
 * PrepareMesh stores a MeshBuffers in the mesh and uploads again when the mesh's version moves or
 * the context is replaced. Upload can also be called directly for streamed geometry, and it makes
 * its arrays on first use.
 */
#include "engine/render/GpuMesh.h"

#include <cstddef>
#include <memory>

namespace engine::gpu {

void MeshBuffers::Release() {
    if (vao && Live(generation)) {
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ibo);
    }
    vao = vbo = ibo = 0;
}

void MeshBuffers::Upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices, bool stream) {
    // Stale names are forgotten, not deleted, because the current context may have given the same
    // numbers to other objects.
    if (vao && !Live(generation)) vao = vbo = ibo = 0;
    if (!vao) {
        generation = gpu::generation();
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ibo);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        // The index buffer binding is stored in the vertex array, so it is made while vao is
        // bound. That is why the reuse branch below rebinds only vbo.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        const auto stride = static_cast<GLsizei>(sizeof(Vertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
        glEnableVertexAttribArray(3);
        // Normalised bytes: 255 reaches the shader as 1.0.
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, color)));
    } else {
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
    }
    const GLenum usage = stream ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), usage);
    indexCount = static_cast<GLsizei>(indices.size());
    // Unbinding keeps a later index buffer binding from altering this vertex array.
    glBindVertexArray(0);
}

MeshBuffers* PrepareMesh(Mesh& mesh) {
    if (!Ready() || mesh.indices.empty()) return nullptr;
    auto* record = static_cast<MeshBuffers*>(mesh.gpu.get());
    if (!record || record->generation != generation()) {
        mesh.gpu = std::make_shared<MeshBuffers>();
        record = static_cast<MeshBuffers*>(mesh.gpu.get());
    }
    // The vao test covers a new record, whose version of 0 could equal the mesh's.
    if (!record->vao || record->version != mesh.version()) {
        // An index past the vertices would make the driver read beyond the buffer.
        for (std::uint32_t i : mesh.indices) {
            // With 4 vertices the highest valid index is 3. The version is not recorded on this
            // path, so the check runs again at the next call.
            if (i >= mesh.vertices.size()) return nullptr;
        }
        record->Upload(mesh.vertices, mesh.indices, false);
        record->version = mesh.version();
    }
    return record;
}

}  // namespace engine::gpu
