#pragma once
// assets/art/art.json: how each drawing below assets/art/ is baked. A drawing it does not name
// bakes once at the default scale. Drawings mark the parts that a scheme colours with the classes
// "face", "lip" and "glyph", and carry their own colours as well, so that they show as they are.
//
//   {
//     "scale": 2,                               // pixels per SVG unit, unless an entry says otherwise
//     "schemes": {                              // CSS laid over a drawing, one picture per scheme;
//       "mint": ".face{fill:#4be39a !important}"  // !important wins over the drawing's own colours
//     },
//     "folders": {                              // drawings below a folder of the art that bake
//       "covers": "Assets/_Resources/Icon"      // into this content folder instead of art/covers
//     },
//     "art": {
//       "kit/button": {                         // the drawing kit/button.svg
//         "scale": 2,
//         "slice": {"left": 40, "bottom": 52, "right": 40, "top": 40},   // 9-slice insets, SVG units
//         "schemes": ["mint", "pink"]           // bakes kit/button_mint and kit/button_pink
//       }
//     }
//   }

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

// The border that slicing keeps unstretched, in SVG units.
struct SliceInsets {
    double left = 0, bottom = 0, right = 0, top = 0;
};

struct ArtEntry {
    double scale = 1;
    std::optional<SliceInsets> slice;
    std::vector<std::string> schemes;  // empty: the drawing bakes once, as it is
};

struct ArtManifest {
    static constexpr double kMaxScale = 8;

    double scale = 1;
    std::map<std::string, std::string> schemes;  // by name: CSS
    std::map<std::string, ArtEntry> entries;     // by drawing name: its path below assets/art without ".svg"
    std::map<std::string, std::string> folders;  // art folder: the content folder its pictures go to

    // Throws std::runtime_error with the reason when the text is malformed, has a member it does
    // not know (a misspelt key would otherwise pass unnoticed), or names an undefined scheme.
    static ArtManifest Parse(std::string_view json);

    // The entry for a drawing, or the defaults when none names it.
    ArtEntry EntryFor(const std::string& name) const;

    // Where the picture of a drawing, or of one of its schemes, goes below the content folder:
    // art/NAME.png, unless the deepest folder of "folders" that holds it sends it elsewhere.
    std::string OutputFor(const std::string& sprite) const;
};

}  // namespace bake
