/*
 * Moves pixels between Raster's fixed RGBA byte order and cairo's native-endian words, and reads
 * and writes PNG through cairo. ArgbBytes finds where each channel lies in memory, and both copy
 * loops use that to reorder bytes without touching their values, so alpha stays premultiplied on
 * both sides. Decoding ends in RasterFromCairo, after converting to ARGB32 where needed.
 */
#include "Raster.h"

#include <cairo.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace bake {

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Cairo's ARGB32 is a native-endian word per pixel; these are the byte positions on this machine.
struct Channels {
    int r, g, b, a;
};
Channels ArgbBytes() {
    // Each byte of the probe holds the number of its channel. A little-endian machine stores it as
    // 0, 1, 2, 3, giving b=0, g=1, r=2, a=3; a big-endian one gives the reverse.
    const std::uint32_t probe = 0x03020100;  // a=3 r=2 g=1 b=0
    std::uint8_t bytes[4];
    std::memcpy(bytes, &probe, 4);
    Channels c{};
    for (int i = 0; i < 4; ++i) {
        if (bytes[i] == 3) c.a = i;
        if (bytes[i] == 2) c.r = i;
        if (bytes[i] == 1) c.g = i;
        if (bytes[i] == 0) c.b = i;
    }
    return c;
}

}  // namespace

std::uint32_t Raster::At(int x, int y) const {
    // The caller must keep x and y inside the raster, as nothing is checked here. The result reads
    // 0xRRGGBBAA on any machine, so opaque red is 0xff0000ff.
    const std::uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

Raster RasterFromCairo(cairo_surface_t* surface) {
    // Cairo may still hold drawing that has not reached the pixel memory; flush before reading it.
    cairo_surface_flush(surface);
    Raster raster;
    raster.width = cairo_image_surface_get_width(surface);
    raster.height = cairo_image_surface_get_height(surface);
    raster.pixels.resize(static_cast<size_t>(raster.width) * raster.height * 4);
    // Cairo may pad its rows, so the source steps by stride while the raster's rows are packed at
    // width * 4.
    const int stride = cairo_image_surface_get_stride(surface);
    const std::uint8_t* data = cairo_image_surface_get_data(surface);
    const Channels c = ArgbBytes();
    for (int y = 0; y < raster.height; ++y) {
        const std::uint8_t* in = data + static_cast<size_t>(y) * stride;
        std::uint8_t* out = &raster.pixels[static_cast<size_t>(y) * raster.width * 4];
        for (int x = 0; x < raster.width; ++x, in += 4, out += 4) {
            out[0] = in[c.r];
            out[1] = in[c.g];
            out[2] = in[c.b];
            out[3] = in[c.a];
        }
    }
    return raster;
}

std::string EncodePng(const Raster& raster) {
    // Cairo reports failure through a surface in an error state rather than null, hence the status
    // check instead of a pointer test.
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, raster.width, raster.height),
                    cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("out of memory");
    cairo_surface_flush(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    std::uint8_t* data = cairo_image_surface_get_data(surface.get());
    const Channels c = ArgbBytes();
    for (int y = 0; y < raster.height; ++y) {
        const std::uint8_t* in = &raster.pixels[static_cast<size_t>(y) * raster.width * 4];
        std::uint8_t* out = data + static_cast<size_t>(y) * stride;
        for (int x = 0; x < raster.width; ++x, in += 4, out += 4) {
            out[c.r] = in[0];
            out[c.g] = in[1];
            out[c.b] = in[2];
            out[c.a] = in[3];
        }
    }
    // Cairo must be told that its memory was changed directly before it uses the surface again.
    cairo_surface_mark_dirty(surface.get());
    std::string bytes;
    const cairo_status_t status = cairo_surface_write_to_png_stream(
        surface.get(),
        [](void* closure, const unsigned char* chunk, unsigned int length) {
            // Cairo delivers the PNG in pieces, and the string gathers them in order.
            static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(chunk), length);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    // The surface was valid, so a failure here comes from writing the PNG; the partial bytes are
    // dropped.
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
    return bytes;
}

Raster DecodePng(std::string_view bytes) {
    struct Reader {
        std::string_view rest;
    } reader{bytes};
    Surface surface(cairo_image_surface_create_from_png_stream(
                        [](void* closure, unsigned char* out, unsigned int length) {
                            auto* r = static_cast<Reader*>(closure);
                            // Cairo asks for exact lengths, so a truncated PNG becomes a read
                            // error here and then the exception below, not a read past the view.
                            if (r->rest.size() < length) return CAIRO_STATUS_READ_ERROR;
                            std::memcpy(out, r->rest.data(), length);
                            // The view shrinks from the front and so remembers how far reading has
                            // come; the caller's bytes must outlive the call, which they do.
                            r->rest.remove_prefix(length);
                            return CAIRO_STATUS_SUCCESS;
                        },
                        &reader),
                    cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("not a readable PNG: ") +
                                 cairo_status_to_string(cairo_surface_status(surface.get())));
    }
    if (cairo_image_surface_get_format(surface.get()) != CAIRO_FORMAT_ARGB32) {
        // Opaque PNGs come back as RGB24; draw them onto an ARGB32 surface.
        const int w = cairo_image_surface_get_width(surface.get());
        const int h = cairo_image_surface_get_height(surface.get());
        // In RGB24 the alpha byte is undefined, so copying those words directly could yield random
        // alpha. Painting onto ARGB32 makes it 255.
        Surface argb(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), cairo_surface_destroy);
        cairo_t* cr = cairo_create(argb.get());
        cairo_set_source_surface(cr, surface.get(), 0, 0);
        // SOURCE replaces the target pixels, alpha included, instead of blending with them.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        return RasterFromCairo(argb.get());
    }
    return RasterFromCairo(surface.get());
}

}  // namespace bake
