#pragma once
// A shader linked on the current context, with where its uniforms live. Internal to the renderer.

#include <cstdint>
#include <vector>

#include "engine/render/Gl.h"

namespace engine {
class Shader;
class Material;
}  // namespace engine

namespace engine::gpu {

struct Program {
    unsigned generation = 0;
    GLuint name = 0;
    bool failed = false;
    GLint model = -1, normalMatrix = -1, viewProj = -1, cameraPos = -1, lightDir = -1, lightColor = -1, ambientSky = -1,
          ambientGround = -1, fogColor = -1, fogRange = -1, time = -1;
    // A uniform that material properties feed.
    struct Slot {
        int property = 0;
        GLint location = -1;
        GLenum type = 0;
        int unit = -1;  // samplers
    };
    std::vector<Slot> slots;
    // What was last uploaded, so that a run of draws with one material uploads it once.
    std::uint64_t pass = 0;
    std::uint64_t materialVersion = 0;
    ~Program();
};

// Links the shader on first use (and after a new context); none when it does not compile.
Program* PrepareProgram(Shader& shader);
// Finds the uniforms that material properties feed: all but the renderer's own ("u" and a capital).
void FindSlots(Program& program);
// Feeds the material's values into the program's slots and binds its textures.
void ApplyMaterial(Program& program, const Material& material);

}  // namespace engine::gpu
