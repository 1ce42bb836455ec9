#pragma once
// Pixels as textures take them: RGBA8 with premultiplied alpha, rows from the top.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace bake {

struct Raster {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4

    // The four channels at a pixel, red first.
    std::uint32_t At(int x, int y) const;
};

// The pixels of a cairo image surface in ARGB32.
Raster RasterFromCairo(cairo_surface_t* surface);

// A PNG holds straight alpha, as the format defines; loading it premultiplies again, and that
// round trip gives back the same bytes to within one step of rounding.
std::string EncodePng(const Raster& raster);
// Throws std::runtime_error when the bytes are not a PNG.
Raster DecodePng(std::string_view bytes);

}  // namespace bake
