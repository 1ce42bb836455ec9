#pragma once
// Draws the UI's draw lists over the frame, in screen pixels, clipped by scissor. Internal.
//
// Small pictures are drawn from shared atlas pages, so that neighbouring commands on one page become
// one draw, in the order they were given; a command whose geometry lies inside its clip anyway may
// share its neighbour's scissor.
//
// A command with a material draws with its shader's fragment stage over the UI's vertex stage: vUv,
// vColor (straight alpha) and vWorldPos.xy, the screen pixel (origin bottom left), with uScreen the
// frame's size in pixels and uTime the game time. Its properties feed the shader as in the scene.

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/GpuProgram.h"
#include "engine/render/UiAtlas.h"
#include "engine/render/UiDrawList.h"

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
    // Scissor rectangle in whole pixels: x0, y0, x1, y1.
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool operator==(const Box&) const = default;
    };
    // Consecutive commands drawn in one call.
    struct Run {
        enum class Source { White, Page, Own, Material } source = Source::White;
        int page = -1;
        GLuint texture = 0;  // Own and Material
        bool mask = false;
        const UiDrawCommand* command = nullptr;  // Material
        Box scissor;
        // Every piece lies inside its own scissor, so any scissor around `bounds` draws the same.
        bool free = false;
        Vec4 bounds{0.0f};
        std::uint32_t first = 0, count = 0;
    };

    // Copies the lists' vertices into one stream, remapped onto the atlas, and groups the commands.
    void Gather(const std::vector<const UiDrawList*>& lists, int width, int height);
    // Adds `piece` to the last run when they can draw as one.
    bool Join(Run& run, const Run& piece) const;
    // Gives the white pieces of the run that closes their uvs on its page.
    void CloseRun();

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
    UiAtlas atlas_;
    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Run> runs_;
    // Vertex ranges of white pieces in the open run.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> white_;
    std::vector<UiAtlas::Want> wanted_;
    std::vector<UiAtlas::Place> places_;
    std::vector<std::uint32_t> stamp_, remap_;
};

}  // namespace engine::gpu
