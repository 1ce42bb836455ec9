/*
 * Turns UTF-8 text and a style into metrics or RGBA pixels through one shared Pango layout.
 * Measure and Render both start in Layout, which loads text, direction, width and font, searches
 * for a size when best fit is on, and places the block in its box. Render then reads the same
 * layout again, draws its coverage with Cairo, and either copies that to four channels or adds an
 * outline through Spread and Composite. The layout keeps the state of the last call, so two calls
 * must not overlap, and Fits and the drawing depend on what Layout has just set.
 */
#include "engine/text/TextRenderer.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace engine::text {

namespace {

// A picture side beyond this is cut: no label needs more, and a runaway string must not take the memory.
constexpr int kMaxSide = 4096;

std::string FamilyList(const TextStyle& style) {
    // Japanese and Korean share many characters but not their shapes: the language picks the order.
    const bool korean = style.language.rfind("ko", 0) == 0;
    // Pango reads this as a comma-separated list in order of preference, so the style's own family
    // comes first and the rest fill in glyphs it lacks.
    std::string list = style.family;
    list += ", Noto Sans, Noto Sans Arabic, ";
    list += korean ? "Noto Sans CJK KR, Noto Sans CJK JP" : "Noto Sans CJK JP, Noto Sans CJK KR";
    return list;
}

PangoAlignment ToPango(HorizontalAlign a) {
    switch (a) {
        case HorizontalAlign::Left: return PANGO_ALIGN_LEFT;
        case HorizontalAlign::Center: return PANGO_ALIGN_CENTER;
        case HorizontalAlign::Right: return PANGO_ALIGN_RIGHT;
    }
    return PANGO_ALIGN_CENTER;
}

// The share of the free width that goes to the left of the block: 60 pixels of text in a box of
// 100 with factor 0.5 leaves 20 before it.
float AlignFactor(HorizontalAlign a, bool rightToLeft) {
    switch (a) {
        case HorizontalAlign::Left: return rightToLeft ? 1.0f : 0.0f;
        case HorizontalAlign::Center: return 0.5f;
        case HorizontalAlign::Right: return rightToLeft ? 0.0f : 1.0f;
    }
    return 0.5f;
}

float AlignFactor(VerticalAlign a) {
    switch (a) {
        case VerticalAlign::Top: return 0.0f;
        case VerticalAlign::Middle: return 0.5f;
        case VerticalAlign::Bottom: return 1.0f;
    }
    return 0.5f;
}

// Pango wants valid UTF-8; typed or downloaded text may not be.
std::string ValidUtf8(std::string_view text) {
    if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return std::string(text);
    // Returns a new string with the broken bytes replaced by U+FFFD; it is ours to free, hence the
    // copy.
    gchar* fixed = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string out(fixed);
    g_free(fixed);
    return out;
}

// The coverage spread by a disc of the radius, its rim weighted by how far the disc covers it.
std::vector<std::uint8_t> Spread(const std::uint8_t* fill, int stride, int w, int h, float radius) {
    // Each pixel ends up with the largest weighted coverage among its neighbours within reach. A
    // maximum, unlike a sum, cannot pass 255 where several offsets hit the same glyph.
    std::vector<std::uint8_t> out(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    const int reach = static_cast<int>(std::ceil(radius));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // The rim fades over one pixel: with radius 2, the offset (1,0) weighs 1, (2,0) weighs
            // 0.5, (2,1) about 0.26 and (2,2) nothing.
            const float weight =
                std::clamp(radius + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
            if (weight <= 0) continue;
            const unsigned scale = static_cast<unsigned>(weight * 256.0f);
            // Keeps both x and x + dx inside the row: for w 10, dx 3 gives x from 0 to 6 and dx -3
            // gives 3 to 9. The y loop does the same with dy.
            const int x0 = std::max(0, -dx), x1 = std::min(w, w - dx);
            for (int y = std::max(0, -dy); y < std::min(h, h - dy); ++y) {
                // dx is folded into the pointer, so src[x] is the neighbour at x + dx. Source rows
                // are stride bytes apart, output rows exactly w.
                const std::uint8_t* src = fill + static_cast<ptrdiff_t>(y + dy) * stride + dx;
                std::uint8_t* dst = out.data() + static_cast<ptrdiff_t>(y) * w;
                if (scale >= 256) {
                    for (int x = x0; x < x1; ++x) dst[x] = std::max(dst[x], src[x]);
                } else {
                    // scale is at most 255 here, so the product is at most 65025 and fits 16 bits.
                    // A weight of 0.5 is scale 128 and turns 200 into 100.
                    const auto scale16 = static_cast<std::uint16_t>(scale);
                    for (int x = x0; x < x1; ++x) {
                        const auto v = static_cast<std::uint8_t>(static_cast<std::uint16_t>(src[x] * scale16) >> 8);
                        dst[x] = std::max(dst[x], v);
                    }
                }
            }
        }
    }
    return out;
}

// The fill in its colour over the outline in its own, premultiplied; in integers, as this runs per pixel.
void Composite(const std::uint8_t* fill, int stride, const std::vector<std::uint8_t>& ring, int w, int h,
               const Color& text, const Color& outline, std::vector<std::uint8_t>& pixels) {
    const auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    const unsigned tr = byte(text.r), tg = byte(text.g), tb = byte(text.b), ta = byte(text.a);
    const unsigned orr = byte(outline.r), og = byte(outline.g), ob = byte(outline.b), oa = byte(outline.a);
    // Division by 255 rounded to the nearest, so that full coverage times full alpha stays 255.
    const auto div255 = [](unsigned v) { return (v + 127) / 255; };
    std::uint8_t* dst = pixels.data();
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* f = fill + static_cast<ptrdiff_t>(y) * stride;
        const std::uint8_t* o = ring.data() + static_cast<ptrdiff_t>(y) * w;
        for (int x = 0; x < w; ++x, dst += 4) {
            const unsigned front = div255(f[x] * ta);
            // The outline fills only what the text leaves open. With an outline under half a pixel
            // the ring is weaker than the fill itself, so the larger of the two is taken. For f
            // 128, o 255 and opaque colours, front is 128 and back 127.
            const unsigned back = div255(div255(std::max(o[x], f[x]) * oa) * (255 - front));
            dst[0] = static_cast<std::uint8_t>(div255(tr * front + orr * back));
            dst[1] = static_cast<std::uint8_t>(div255(tg * front + og * back));
            dst[2] = static_cast<std::uint8_t>(div255(tb * front + ob * back));
            // Cannot overflow the byte: back is at most 255 - front.
            dst[3] = static_cast<std::uint8_t>(front + back);
        }
    }
}

}  // namespace

// The Pango objects that the renderer owns, with the base direction last given to the context, so
// that Layout can tell when it changes.
struct TextRenderer::Pango {
    PangoFontMap* fontMap = nullptr;
    PangoContext* context = nullptr;
    PangoLayout* layout = nullptr;
    PangoDirection baseDirection = PANGO_DIRECTION_LTR;
    std::string text;  // what the layout holds, kept valid for the line checks
};

// What Layout hands back: Measure passes on the metrics, while Render also needs the origin to
// place its picture.
struct TextRenderer::Placed {
    TextMetrics metrics;
    Vec2 origin{0.0f};  // the layout's origin in the box, y down
};

TextRenderer& TextRenderer::Get() {
    static TextRenderer renderer;
    return renderer;
}

TextRenderer::TextRenderer() : pango_(new Pango) {
    pango_->fontMap = pango_cairo_font_map_new();
    pango_->context = pango_font_map_create_context(pango_->fontMap);
    // Unhinted outlines and metrics scale linearly, so that shrink-to-fit sees the sizes it draws.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(pango_->context, options);
    cairo_font_options_destroy(options);
    pango_->layout = pango_layout_new(pango_->context);
}

TextRenderer::~TextRenderer() {
    g_object_unref(pango_->layout);
    g_object_unref(pango_->context);
    g_object_unref(pango_->fontMap);
    delete pango_;
}

// Judges the text at the font size and width the layout holds now, so Layout calls it after
// setSize. It fails on a bounded side that is exceeded or, when wrapping, on a word cut in two.
bool TextRenderer::Fits(Vec2 box, bool wrapping) {
    PangoRectangle logical;
    pango_layout_get_extents(pango_->layout, nullptr, &logical);
    const float w = static_cast<float>(logical.width) / PANGO_SCALE;
    const float h = static_cast<float>(logical.height) / PANGO_SCALE;
    // Half a pixel of slack absorbs fractional extents: a box of 100 accepts 100.5 but not 100.6.
    if (box.x > 0 && w > box.x + 0.5f) return false;
    if (box.y > 0 && h > box.y + 0.5f) return false;
    if (!wrapping) return true;
    // A line that starts where no break is allowed means a word was cut to make it fit.
    int attrCount = 0;
    const PangoLogAttr* attrs = pango_layout_get_log_attrs_readonly(pango_->layout, &attrCount);
    const char* text = pango_->text.c_str();
    for (GSList* l = pango_layout_get_lines_readonly(pango_->layout); l; l = l->next) {
        const auto* line = static_cast<const PangoLayoutLine*>(l->data);
        if (line->start_index == 0) continue;
        // Lines start at byte offsets, while the attributes are indexed by character: in "é b" the
        // b is at byte 3 but is character 2.
        const glong at = g_utf8_pointer_to_offset(text, text + line->start_index);
        if (at < attrCount && !attrs[at].is_line_break) return false;
    }
    return true;
}

// Leaves the shared layout at the chosen size, not at the last one tried, because Render draws
// from it right after this returns.
TextRenderer::Placed TextRenderer::Layout(std::string_view utf8, const TextStyle& style, Vec2 box) {
    PangoLayout* layout = pango_->layout;
    pango_->text = ValidUtf8(utf8);
    pango_layout_set_text(layout, pango_->text.c_str(), static_cast<int>(pango_->text.size()));

    const PangoDirection base = style.direction == Direction::RightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR;
    if (base != pango_->baseDirection) {
        pango_context_set_base_dir(pango_->context, base);
        pango_->baseDirection = base;
        // Makes the layout recompute what it worked out under the old direction.
        pango_layout_context_changed(layout);
    }
    // Under Auto the base set above is left-to-right, which still serves text with no strong
    // letter, such as "12:30".
    pango_layout_set_auto_dir(layout, style.direction == Direction::Auto);

    PangoAttrList* attrs = pango_attr_list_new();
    if (!style.language.empty()) {
        pango_attr_list_insert(attrs, pango_attr_language_new(pango_language_from_string(style.language.c_str())));
    }
    // Set even when the list is empty, which clears the language of the previous call. The layout
    // takes its own reference, so ours is released next.
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);

    const bool wrapping = style.wrap && box.x > 0;
    // Widths are in Pango units: a box of 200 pixels becomes 204800. With -1 lines end only at the
    // text's own breaks.
    pango_layout_set_width(layout, wrapping ? static_cast<int>(box.x * PANGO_SCALE) : -1);
    // Breaks between words first, and inside a word only when it is too wide for a line; Fits
    // looks for that second case.
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, ToPango(style.horizontalAlign));
    pango_layout_set_line_spacing(layout, style.lineSpacing == 1.0f ? 0.0f : style.lineSpacing);

    PangoFontDescription* font = pango_font_description_new();
    const std::string families = FamilyList(style);
    pango_font_description_set_family(font, families.c_str());
    pango_font_description_set_weight(font, static_cast<PangoWeight>(std::clamp(style.weight, 100, 1000)));
    pango_font_description_set_style(font, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    auto setSize = [&](float size) {
        // An absolute size counts in device units instead of points, which keeps style sizes in
        // pixels. Anything below 1 is raised to 1.
        pango_font_description_set_absolute_size(font, std::max(1.0f, size) * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        ++layoutCount_;
    };

    Placed placed;
    float size = style.size;
    bool fits = true;
    if (style.bestFit && (box.x > 0 || box.y > 0)) {
        // Only whole sizes inside the range count: 10.2 to 39.9 becomes 11 to 39. If none is left,
        // hi is lifted to lo and that one size is tried.
        const int lo = std::max(1, static_cast<int>(std::ceil(style.minSize)));
        const int hi = std::max(lo, static_cast<int>(std::floor(style.maxSize)));
        setSize(static_cast<float>(hi));
        if (Fits(box, wrapping)) {
            size = static_cast<float>(hi);
        } else {
            int best = -1;
            // Halving works because text that fits at one size is taken to fit at smaller ones.
            // For 10 to 40 with room for 23, size 40 fails first, then 24 fails, 16, 20, 22 and 23
            // fit, and 23 is kept.
            for (int a = lo, b = hi - 1; a <= b;) {
                const int mid = (a + b) / 2;
                setSize(static_cast<float>(mid));
                if (Fits(box, wrapping)) {
                    best = mid;
                    a = mid + 1;
                } else {
                    b = mid - 1;
                }
            }
            fits = best >= 0;
            // When no size fits, the smallest is used and the metrics report fits as false.
            size = static_cast<float>(fits ? best : lo);
            // The last trial may have been another size, so the chosen one is set again before
            // measuring and drawing.
            setSize(size);
        }
    } else {
        setSize(size);
        fits = Fits(box, wrapping);
    }
    pango_font_description_free(font);

    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    const PangoLayoutLine* first = pango_layout_get_line_readonly(layout, 0);
    TextMetrics& m = placed.metrics;
    m.size = Vec2(static_cast<float>(logical.width), static_cast<float>(logical.height));
    m.fontSize = size;
    // Pango gives even an empty text one line; here it counts as none.
    m.lineCount = pango_->text.empty() ? 0 : pango_layout_get_line_count(layout);
    m.unknownGlyphs = pango_layout_get_unknown_glyphs_count(layout);
    m.rightToLeft = first && first->resolved_dir == PANGO_DIRECTION_RTL;
    m.fits = fits;

    // With wrapping, Pango places each line in the box width; otherwise the block is placed here.
    const float lx = static_cast<float>(logical.x), ly = static_cast<float>(logical.y);
    if (wrapping) {
        placed.origin.x = 0;
    } else if (box.x > 0) {
        // Taking off lx cancels the block's own left edge. With lx 0 and centring, 80 pixels in a
        // box of 200 start at 60, and 240 pixels start at -20, spilling equally on both sides.
        placed.origin.x = (box.x - m.size.x) * AlignFactor(style.horizontalAlign, m.rightToLeft) - lx;
    } else {
        placed.origin.x = -lx;
    }
    placed.origin.y = box.y > 0 ? (box.y - m.size.y) * AlignFactor(style.verticalAlign) - ly : -ly;
    return placed;
}

TextMetrics TextRenderer::Measure(std::string_view utf8, const TextStyle& style, Vec2 box) {
    return Layout(utf8, style, box).metrics;
}

RenderedText TextRenderer::Render(std::string_view utf8, const TextStyle& style, Vec2 box) {
    const Placed placed = Layout(utf8, style, box);
    RenderedText out;
    out.metrics = placed.metrics;
    out.alphaMask = style.outlineWidth <= 0;
    // The metrics are already filled in; the picture stays 0 by 0.
    if (pango_->text.empty()) return out;

    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(pango_->layout, &ink, &logical);
    // Ink can reach past the logical rectangle, as with a slanted letter's overhang, so the
    // picture covers the union of both.
    const int x0 = std::min(ink.x, logical.x), y0 = std::min(ink.y, logical.y);
    logical.width = std::max(ink.x + ink.width, logical.x + logical.width) - x0;
    logical.height = std::max(ink.y + ink.height, logical.y + logical.height) - y0;
    logical.x = x0;
    logical.y = y0;
    // The outline rounded up, plus a pixel for soft edges: a width of 2.5 gives 4.
    const int pad = static_cast<int>(std::ceil(std::max(0.0f, style.outlineWidth))) + 1;
    const int w = std::min(kMaxSide, logical.width + 2 * pad);
    const int h = std::min(kMaxSide, logical.height + 2 * pad);
    if (w <= 2 * pad || h <= 2 * pad) return out;

    // Coverage first; an outline is that coverage spread by a soft disc, which is some ten times
    // cheaper than stroking the glyph outlines.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* cr = cairo_create(surface);
    // Puts the top-left corner of the union at (pad, pad) in the picture.
    cairo_translate(cr, pad - logical.x, pad - logical.y);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_move_to(cr, 0, 0);
    pango_cairo_show_layout(cr, pango_->layout);
    cairo_destroy(cr);
    // Cairo must finish pending drawing before its pixels are read directly.
    cairo_surface_flush(surface);
    const std::uint8_t* fill = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);

    out.width = w;
    out.height = h;
    out.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    if (out.alphaMask) {
        std::uint8_t* dst = out.pixels.data();
        for (int y = 0; y < h; ++y) {
            const std::uint8_t* row = fill + static_cast<ptrdiff_t>(y) * stride;
            // White premultiplied by its coverage, so the four channels are equal.
            for (int x = 0; x < w; ++x, dst += 4) dst[0] = dst[1] = dst[2] = dst[3] = row[x];
        }
    } else {
        const std::vector<std::uint8_t> ring = Spread(fill, stride, w, h, style.outlineWidth);
        Composite(fill, stride, ring, w, h, style.color, style.outlineColor, out.pixels);
    }
    // fill points into the surface's memory, so this has to wait until the last read of it.
    cairo_surface_destroy(surface);
    // The picture's corner lies pad pixels up and left of the union's corner. With origin x 60,
    // logical.x 0 and pad 1, it lands at 59 in the box.
    out.offset = placed.origin + Vec2(static_cast<float>(logical.x - pad), static_cast<float>(logical.y - pad));
    return out;
}

}  // namespace engine::text
