#pragma once
// Draws the UI's draw lists over the frame, in screen pixels, clipped by scissor. Internal.
//
// A command with a material draws with its shader's fragment stage over the UI's vertex stage: vUv,
// vColor (straight alpha) and vWorldPos.xy, the screen pixel (origin bottom left), with uScreen the
// frame's size in pixels and uTime the game time. Its properties feed the shader as in the scene.

#include <memory>
#include <unordered_map>

#include "engine/render/Gl.h"
#include "engine/render/GpuProgram.h"

namespace engine::gpu {

class UiPass {
public:
    UiPass() = default;
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;
    ~UiPass();
    // Draws every submitted list into the bound framebuffer of width x height pixels; returns draws made.
    int Draw(int width, int height);

private:
    // A material's shader linked over the UI's vertex stage.
    struct MaterialProgram {
        std::weak_ptr<Shader> shader;  // tells a shader from a later one at the same address
        std::unique_ptr<Program> program;
        GLint screen = -1;
    };

    bool Prepare();
    // None when the shader does not compile; the reason is logged once.
    MaterialProgram* ProgramFor(const std::shared_ptr<Shader>& shader);

    unsigned generation_ = 0;
    GLuint program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0;
    GLint screen_ = -1, mask_ = -1;
    std::unordered_map<const Shader*, MaterialProgram> materials_;
};

}  // namespace engine::gpu
