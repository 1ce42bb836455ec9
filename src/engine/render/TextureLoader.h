#pragma once
// Pictures from PNG files or bytes into textures (premultiplied RGBA, rows from the top).
// A missing, unreadable or damaged picture is a failed load with its reason, never a crash.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Texture;

struct TextureLoad {
    std::shared_ptr<Texture> texture;  // none on failure
    std::string error;
    explicit operator bool() const { return texture != nullptr; }
};

class TextureLoader {
public:
    // Pictures beyond this many pixels a side are refused rather than allocated.
    static constexpr int kMaxSide = 8192;

    static TextureLoad LoadFile(const std::string& path);
    static TextureLoad Decode(std::span<const std::uint8_t> bytes, const std::string& name = "picture");

    // Lets Assets::LoadAsync<Texture> load pictures by address; opening a display does it too.
    static void RegisterWithAssets();
};

}  // namespace engine
