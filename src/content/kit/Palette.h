#pragma once
// The colours of the whole game's look, and the tones that the coloured pieces of art come in.

#include "engine/core/Math.h"

namespace content::kit {

namespace palette {
inline constexpr engine::Color Night = engine::Color::Hex(0x150f3d);
inline constexpr engine::Color Plum = engine::Color::Hex(0x3b1c7a);
inline constexpr engine::Color Violet = engine::Color::Hex(0x8b62ff);
inline constexpr engine::Color Pink = engine::Color::Hex(0xff5fa8);
inline constexpr engine::Color Cyan = engine::Color::Hex(0x27d9ec);
inline constexpr engine::Color Mint = engine::Color::Hex(0x4be39a);
inline constexpr engine::Color Gold = engine::Color::Hex(0xffc93c);
inline constexpr engine::Color Cream = engine::Color::Hex(0xfff6ea);
inline constexpr engine::Color White = engine::Color::Hex(0xffffff);
// Quiet text on the dark surfaces (unselected tabs, captions' outline is Plum).
inline constexpr engine::Color Lavender = engine::Color::Hex(0xc4b5ff);
// Text on cream: a darker plum reads better there than Plum itself.
inline constexpr engine::Color Ink = engine::Color::Hex(0x2e1566);
}  // namespace palette

// The colour schemes that faces, lips and glyphs are baked in; a template names them as kit::Mint.
enum Tone : int { Mint, Cyan, Pink, Gold, Violet, Plum };

// The scheme's suffix in art names: "mint" for kit/button_mint.
const char* SchemeName(Tone tone);
engine::Color ToneColor(Tone tone);
// The darker edge under a face of that tone, as the art bakes it.
engine::Color LipColor(Tone tone);

}  // namespace content::kit
