#pragma once
// The OpenGL ES 3.0 entry points and the renderer's bookkeeping of GPU objects.
// Internal to the renderer: no public header includes this one.

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Texture;
}

namespace engine::gpu {

// A context is current; every GPU object made under an earlier context is stale.
bool Ready();
unsigned generation();
// The display calls these around the life of its context.
void ContextCreated();
void ContextLost();

// True when every GL name tagged with this generation may still be used (and deleted).
inline bool Live(unsigned gen) { return Ready() && gen == generation(); }

// Multisampling for the scene and render textures, 1 when unavailable.
int msaaSamples();
void SetMsaaSamples(int samples);

// A colour texture with a framebuffer, and optionally a multisampled twin that is resolved into it.
class RenderTarget {
public:
    RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    // (Re)allocates when the size or sampling changed; false when the driver refuses.
    bool Ensure(int width, int height, int samples, bool depth);
    // Binds the framebuffer to draw into: the multisampled one when there is one.
    void BindForDrawing() const;
    // Copies the multisampled pixels into the texture.
    void Resolve() const;
    // Copies (and resolves) the pixels into another framebuffer of the same size.
    void BlitTo(GLuint framebuffer) const;
    void Release();

    int width() const { return width_; }
    int height() const { return height_; }
    GLuint texture() const { return texture_; }
    GLuint framebuffer() const { return fbo_; }

private:
    int width_ = 0, height_ = 0, samples_ = 0;
    bool depth_ = false;
    unsigned generation_ = 0;
    GLuint texture_ = 0, fbo_ = 0, depthRb_ = 0;
    GLuint msaaFbo_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
};

// Uploads a texture's pixels when they changed; the GL name, or 0 when it cannot be made.
GLuint PrepareTexture(Texture& texture);
// The framebuffer of a render-target texture, allocated on first use.
RenderTarget* PrepareRenderTarget(Texture& texture);
// 1x1 white, for materials without a texture.
GLuint WhiteTexture();

// Compiles and links; 0 and a reason on failure.
GLuint LinkProgram(const std::string& vertex, const std::string& fragment, std::string& error);

}  // namespace engine::gpu
