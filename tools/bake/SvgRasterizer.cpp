/*
 * Parses an SVG from memory, applies an optional stylesheet, works out the pixel size and draws
 * onto a cairo surface that becomes the Raster. The resolution and stylesheet are set before the
 * size is asked for, since both can affect it. Every failure leaves as an exception, and the
 * handle and surface are released by their owners.
 */
#include "SvgRasterizer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace bake {

namespace {

// Takes the message and frees the error.
[[noreturn]] void Fail(const std::string& what, GError* error) {
    // The text is copied out before the error is freed. `error` may be null, and then `what`
    // stands alone.
    std::string reason = what;
    if (error) {
        reason += ": ";
        reason += error->message;
        g_error_free(error);
    }
    // librsvg's messages end with a newline at times.
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' ')) reason.pop_back();
    throw std::runtime_error(reason);
}

struct Unref {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};

}  // namespace

Raster SvgRasterizer::Rasterize(const SvgRequest& request) {
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(request.scale > 0 && std::isfinite(request.scale))) throw std::runtime_error("the scale is not positive");
    GError* error = nullptr;
    // With no base file, relative links resolve to nothing: a drawing is one self-contained file.
    std::unique_ptr<RsvgHandle, Unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(request.svg.data()), request.svg.size(), &error));
    if (!handle) Fail("not a readable SVG", error);
    rsvg_handle_set_dpi(handle.get(), 96);  // fixed, so that mm or pt sizes bake the same everywhere
    if (!request.stylesheet.empty() &&
        !rsvg_handle_set_stylesheet(handle.get(), reinterpret_cast<const guint8*>(request.stylesheet.data()),
                                    request.stylesheet.size(), &error)) {
        Fail("the colour scheme's CSS does not parse", error);
    }

    double width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height)) {
        throw std::runtime_error("the <svg> element gives no absolute width and height");
    }
    // A size meant to be whole stays whole despite the floating-point product.
    const int w = static_cast<int>(std::ceil(width * request.scale - 1e-6));
    // 100 * 1.1 comes out slightly above 110 and would round up to 111; the small subtraction
    // keeps it at 110. A true fraction such as 37.5 still becomes 38.
    const int h = static_cast<int>(std::ceil(height * request.scale - 1e-6));
    if (w <= 0 || h <= 0) throw std::runtime_error("the drawing is empty (zero width or height)");
    if (w > kMaxSide || h > kMaxSide) {
        throw std::runtime_error("the drawing would be " + std::to_string(w) + "x" + std::to_string(h) +
                                 " pixels, larger than " + std::to_string(kMaxSide) + " a side");
    }

    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), cairo_surface_destroy);
    // Cairo returns a surface in an error state rather than null, so the status has to be asked.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("out of memory");
    cairo_t* cr = cairo_create(surface.get());
    // Uses the unrounded size, so rounding up the surface does not stretch the drawing.
    const RsvgRectangle viewport{0, 0, width * request.scale, height * request.scale};
    const bool drawn = rsvg_handle_render_document(handle.get(), cr, &viewport, &error);
    // Read before the context is destroyed, as it cannot be asked afterwards.
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (!drawn) Fail("cannot be drawn", error);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("cairo: ") + cairo_status_to_string(status));
    return RasterFromCairo(surface.get());
}

}  // namespace bake
