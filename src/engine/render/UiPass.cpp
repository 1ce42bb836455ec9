#include "engine/render/UiPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"
#include "engine/render/UiDrawList.h"

namespace engine::gpu {

namespace {
// Also the vertex stage of materials, so it fills every input the shared fragment prelude declares.
const char* const kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vWorldPos = vec3(aPosition, 0.0);
    vNormal = vec3(0.0, 0.0, -1.0);
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";
const char* const kFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform float uMask;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    if (uMask > 0.5) t = vec4(t.a);
    fragColor = t * vec4(vColor.rgb * vColor.a, vColor.a);
}
)";

// A list whose indices or commands point outside its arrays is skipped whole, not drawn from garbage.
bool ListIsSound(const UiDrawList& list) {
    for (std::uint32_t i : list.indices) {
        if (i >= list.vertices.size()) return false;
    }
    for (const UiDrawCommand& c : list.commands) {
        if (static_cast<std::uint64_t>(c.firstIndex) + c.indexCount > list.indices.size()) return false;
    }
    return true;
}

}  // namespace

UiPass::~UiPass() {
    if (program_ && Live(generation_)) {
        glDeleteProgram(program_);
        glDeleteVertexArrays(1, &vao_);
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
    }
}

UiPass::MaterialProgram* UiPass::ProgramFor(const std::shared_ptr<Shader>& shader) {
    MaterialProgram& entry = materials_[shader.get()];
    if (entry.program && entry.program->generation == generation() && entry.shader.lock() == shader) {
        return entry.program->failed ? nullptr : &entry;
    }
    entry.shader = shader;
    entry.program = std::make_unique<Program>();
    Program& p = *entry.program;
    p.generation = generation();
    std::string error;
    p.name = LinkProgram(kVertex, shader_library::FragmentPrelude() + shader->fragmentSource(), error);
    if (!p.name) {
        p.failed = true;
        log::Error("UI shader {} does not compile: {}", shader->name(), error);
        return nullptr;
    }
    glUseProgram(p.name);
    entry.screen = glGetUniformLocation(p.name, "uScreen");
    p.time = glGetUniformLocation(p.name, "uTime");
    FindSlots(p);
    return &entry;
}

bool UiPass::Prepare() {
    if (program_ && Live(generation_)) return true;
    program_ = 0;
    std::string error;
    const GLuint program = LinkProgram(kVertex, kFragment, error);
    if (!program) {
        log::Error("the UI shader does not compile: {}", error);
        return false;
    }
    program_ = program;
    generation_ = generation();
    screen_ = glGetUniformLocation(program_, "uScreen");
    mask_ = glGetUniformLocation(program_, "uMask");
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    return true;
}

int UiPass::Draw(int width, int height) {
    UiDrawQueue::Build();
    std::erase_if(materials_, [](const auto& entry) { return entry.second.shader.expired(); });
    std::vector<const UiDrawList*> lists;
    for (const UiDrawList* list : UiDrawQueue::lists()) {
        if (list && !list->commands.empty()) lists.push_back(list);
    }
    if (lists.empty() || !Prepare()) return 0;
    std::stable_sort(lists.begin(), lists.end(),
                     [](const UiDrawList* a, const UiDrawList* b) { return a->sortingOrder < b->sortingOrder; });

    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    const float screenWidth = static_cast<float>(width), screenHeight = static_cast<float>(height);
    glUseProgram(program_);
    glUniform2f(screen_, screenWidth, screenHeight);
    GLuint current = program_;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glActiveTexture(GL_TEXTURE0);
    int draws = 0;
    for (const UiDrawList* list : lists) {
        if (!ListIsSound(*list)) {
            log::Warn("a UI draw list points outside its vertices; skipped");
            continue;
        }
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->vertices.size() * sizeof(UiVertex)),
                     list->vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list->indices.size() * sizeof(std::uint32_t)),
                     list->indices.data(), GL_STREAM_DRAW);
        for (const UiDrawCommand& c : list->commands) {
            if (c.indexCount == 0) continue;
            const int x0 = std::max(0, static_cast<int>(std::floor(c.clip.x)));
            const int y0 = std::max(0, static_cast<int>(std::floor(c.clip.y)));
            const int x1 = std::min(width, static_cast<int>(std::ceil(c.clip.z)));
            const int y1 = std::min(height, static_cast<int>(std::ceil(c.clip.w)));
            if (x1 <= x0 || y1 <= y0) continue;
            glScissor(x0, y0, x1 - x0, y1 - y0);
            const GLuint texture = c.texture ? PrepareTexture(*c.texture) : 0;
            if (c.material && c.material->shader()) {
                MaterialProgram* entry = ProgramFor(c.material->shader());
                if (!entry) continue;  // a shader that does not compile draws nothing
                Program& p = *entry->program;
                if (current != p.name) {
                    glUseProgram(p.name);
                    glUniform2f(entry->screen, screenWidth, screenHeight);
                    glUniform1f(p.time, static_cast<float>(Time::time()));
                    current = p.name;
                }
                ApplyMaterial(p, *c.material);
                // The graphic's own texture (a sprite's atlas, say) takes the material's main one.
                for (const Program::Slot& slot : p.slots) {
                    if (slot.property != Material::kMainTex || slot.type != GL_SAMPLER_2D || !texture) continue;
                    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(slot.unit));
                    glBindTexture(GL_TEXTURE_2D, texture);
                    glActiveTexture(GL_TEXTURE0);
                }
            } else {
                if (current != program_) {
                    glUseProgram(program_);
                    current = program_;
                }
                glBindTexture(GL_TEXTURE_2D, texture ? texture : WhiteTexture());
                glUniform1f(mask_, c.alphaMask && texture ? 1.0f : 0.0f);
            }
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<std::uintptr_t>(c.firstIndex) * sizeof(std::uint32_t)));
            ++draws;
        }
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    return draws;
}

}  // namespace engine::gpu
