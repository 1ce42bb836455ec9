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

class Task;

// A picture decoding on the asset workers, for a screen that is about to show it.
class PendingTexture {
public:
    explicit PendingTexture(std::shared_ptr<Task> task) : task_(std::move(task)) {}
    // Waits for the decode to end and hands over its result (once; empty after that).
    TextureLoad Take();

private:
    friend class TextureLoader;
    std::shared_ptr<Task> task_;
    TextureLoad load_;  // written by the worker before the task is marked done
};

class TextureLoader {
public:
    // Pictures beyond this many pixels a side are refused rather than allocated.
    static constexpr int kMaxSide = 8192;

    static TextureLoad LoadFile(const std::string& path);
    static TextureLoad Decode(std::span<const std::uint8_t> bytes, const std::string& name = "picture");
    // LoadFile on a worker thread; the frame loop goes on meanwhile.
    static std::shared_ptr<PendingTexture> LoadFileInBackground(const std::string& path);

    // Lets Assets::LoadAsync<Texture> load pictures by address; opening a display does it too.
    static void RegisterWithAssets();
};

}  // namespace engine
