#pragma once
// Draws the UI's draw lists over the frame, in screen pixels, clipped by scissor. Internal.

#include "engine/render/Gl.h"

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
    bool Prepare();
    unsigned generation_ = 0;
    GLuint program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0;
    GLint screen_ = -1, mask_ = -1;
};

}  // namespace engine::gpu
