/*
 * Turns PNG bytes into textures by way of cairo. The file, background and asset routes all end in
 * Decode, which checks the signature and the header's size before cairo sees the data, then
 * reorders cairo's pixels into RGBA bytes. Expected failures come back as a reason with no
 * texture; the asset route turns that reason into an exception.
 */
#include "engine/render/TextureLoader.h"

#include <cairo.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include <stdexcept>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/Assets.h"
#include "engine/assets/WorkerPool.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// A cursor over bytes owned by the caller, which must stay alive while cairo reads through it.
struct Reader {
    std::span<const std::uint8_t> bytes;
    size_t at = 0;
};

cairo_status_t Read(void* closure, unsigned char* data, unsigned int length) {
    auto* r = static_cast<Reader*>(closure);
    // All or nothing: with the cursor at 20 of 24 bytes, a request for 8 fails and the cursor
    // stays at 20.
    if (r->at + length > r->bytes.size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, r->bytes.data() + r->at, length);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// The width and height from the header, before cairo allocates anything for them.
bool HeaderSize(std::span<const std::uint8_t> b, std::uint32_t& w, std::uint32_t& h) {
    // A PNG opens with 8 signature bytes, a 4-byte chunk length and the chunk name at 12; width
    // and height follow at 16 and 20, so 24 bytes are enough.
    if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) return false;
    // PNG numbers are big-endian: bytes 0, 0, 1, 0 give 256 on any machine.
    auto be32 = [&](size_t at) {
        return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
               b[at + 3];
    };
    w = be32(16);
    h = be32(20);
    return true;
}
}  // namespace

TextureLoad TextureLoader::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {nullptr, "cannot open " + path};
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return {nullptr, "cannot read " + path};
    return Decode(bytes, path);
}

TextureLoad TextureLoader::Decode(std::span<const std::uint8_t> bytes, const std::string& name) {
    if (bytes.size() < sizeof kPngSignature || std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) != 0) {
        return {nullptr, name + " is not a PNG picture"};
    }
    std::uint32_t hw = 0, hh = 0;
    if (!HeaderSize(bytes, hw, hh) || hw == 0 || hh == 0) return {nullptr, name + " has a damaged header"};
    if (hw > kMaxSide || hh > kMaxSide) return {nullptr, name + " is too large"};

    Reader reader{bytes};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(Read, &reader);
    // Cairo returns a surface object even on failure, so the status is what tells, and the surface
    // is destroyed on this path too.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        const std::string reason = cairo_status_to_string(cairo_surface_status(surface));
        cairo_surface_destroy(surface);
        return {nullptr, name + " is damaged: " + reason};
    }
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    // Cairo asks for a flush before its pixels are read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<std::uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by the stride, since cairo may pad them; the output is packed tight, as
        // FromPixels demands exactly w * h * 4 bytes.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride));
        std::uint8_t* out = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 4;
        for (int x = 0; x < w; ++x, out += 4) {
            // Cairo keeps premultiplied ARGB in native words, as the texture wants (but as RGBA bytes).
            const std::uint32_t p = row[x];
            // The word 0x80402010 becomes the bytes 0x40, 0x20, 0x10, 0x80. Shifting the word, not
            // copying its bytes, makes this independent of byte order.
            out[0] = static_cast<std::uint8_t>(p >> 16);
            out[1] = static_cast<std::uint8_t>(p >> 8);
            out[2] = static_cast<std::uint8_t>(p);
            // In RGB24 the top byte is undefined, so the pixel is made opaque here.
            out[3] = format == CAIRO_FORMAT_RGB24 ? 255 : static_cast<std::uint8_t>(p >> 24);
        }
    }
    cairo_surface_destroy(surface);
    auto texture = Texture::FromPixels(w, h, std::move(pixels));
    texture->name = name;
    return {texture, {}};
}

TextureLoad PendingTexture::Take() {
    // The worker writes load_ until the task ends; reading it before the wait would be a race.
    task_->Wait();
    return std::move(load_);
}

std::shared_ptr<PendingTexture> TextureLoader::LoadFileInBackground(const std::string& path) {
    auto task = std::make_shared<Task>();
    auto pending = std::make_shared<PendingTexture>(task);
    // The job holds the pending picture, so one dropped before it ends is still written safely.
    AssetSystem::Get().pool().Post(
        [pending, path] {
            try {
                pending->load_ = LoadFile(path);
            } catch (const std::exception& e) {
                pending->load_ = {nullptr, "cannot read " + path + ": " + e.what()};
            }
        },
        task);
    return pending;
}

void TextureLoader::RegisterWithAssets() {
    // Runs on the asset workers: decoding touches nothing shared.
    Assets::RegisterLoader<Texture>("Texture", [](const AssetSource& source) {
        TextureLoad load = Decode(source.bytes(), source.address);
        if (!load) throw std::runtime_error(load.error);
        return load.texture;
    });
}

}  // namespace engine
