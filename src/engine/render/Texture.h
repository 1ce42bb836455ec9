#pragma once
// A picture: pixels kept on the CPU (for text, baked art and tests) and uploaded by the renderer
// when first drawn or changed; or a render target that lives on the GPU only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture {
public:
    enum class Filter { Linear, Nearest };
    enum class Wrap { Clamp, Repeat };

    // Pixels are RGBA8 with premultiplied alpha, rows from the top; size w * h * 4.
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<std::uint8_t> pixels);
    // A texture that cameras draw into (no CPU pixels).
    static std::shared_ptr<Texture> RenderTarget(int width, int height);

    Texture(int width, int height, bool renderTarget);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool isRenderTarget() const { return renderTarget_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Edits the CPU pixels; the renderer uploads them again before the next draw.
    std::vector<std::uint8_t>& EditPixels() {
        ++version_;
        return pixels_;
    }
    // Rises with every edit; the renderer compares it with what it uploaded.
    std::uint64_t version() const { return version_; }

    Filter filter = Filter::Linear;
    Wrap wrap = Wrap::Clamp;
    bool mipmaps = false;
    std::string name;
    // Render targets only: a depth buffer for 3D scenes, and samples per pixel (0: the renderer's default).
    bool depthBuffer = true;
    int antiAliasing = 0;

    // The renderer's own data for this texture (GL names); opaque to everyone else.
    std::shared_ptr<void> gpu;

private:
    int width_ = 0, height_ = 0;
    bool renderTarget_ = false;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
