#pragma once
// Light bleeding from bright parts of the frame: a thresholded, blurred copy at half and quarter size
// added back on top. Internal to the renderer.

#include "engine/render/Gl.h"
#include "engine/render/PostProcessVolume.h"

namespace engine::gpu {

class Bloom {
public:
    Bloom() = default;
    Bloom(const Bloom&) = delete;
    Bloom& operator=(const Bloom&) = delete;
    ~Bloom();
    // Reads `source` (width x height) and adds the glow into `target`.
    void Apply(GLuint source, GLuint target, int width, int height, const BloomSettings& settings);

private:
    bool Prepare();
    GLuint Program(const char* fragment);
    void Pass(GLuint program, GLuint input, RenderTarget& output, float dx, float dy);

    unsigned generation_ = 0;
    GLuint prefilter_ = 0, blur_ = 0, composite_ = 0, vao_ = 0;
    RenderTarget half_, halfSwap_, quarter_, quarterSwap_;
};

}  // namespace engine::gpu
