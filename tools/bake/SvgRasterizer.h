#pragma once
// Draws an SVG document at its own width and height times a scale.

#include <string>
#include <string_view>

#include "Raster.h"

namespace bake {

struct SvgRequest {
    std::string_view svg;         // the document's bytes
    std::string_view stylesheet;  // CSS applied over the document's own styles; may be empty
    double scale = 1;
};

class SvgRasterizer {
public:
    // Larger drawings are refused: they are a typo in a size, and would exhaust the memory.
    static constexpr int kMaxSide = 4096;

    // Throws std::runtime_error with the reason when the document does not parse, gives no
    // absolute width and height, or cannot be drawn. Links to other files are not followed.
    static Raster Rasterize(const SvgRequest& request);
};

}  // namespace bake
