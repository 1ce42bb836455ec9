#pragma once
// The two looks of the first theme set, a neon city at night: look 0 a magenta dusk with cyan
// gates, look 1 a green aurora with a golden sun and mint gates. Both keep the game's palette; pads
// stay bright over a dark track so that the next landings read at a glance.

#include "content/kit/Palette.h"
#include "engine/core/Math.h"

namespace content::run {

struct RunLook {
    engine::Color skyTop, skyMiddle, horizon;
    engine::Color sun;  // the glow low in the sky
    engine::Color ground, road, groundGrid;
    engine::Color towerFoot, towerTop;
    engine::Color gate;                                 // the arch over the far track
    engine::Color edge;                                 // the track's neon edges
    engine::Color lane;                                 // the lines beside the track
    engine::Color pad, padAlt, padThird, accent, wide;  // plain pads come in three colours
    engine::Color pickup;
    engine::Color hold;
    engine::Color follow;
    engine::Color perfect, great;  // the two judgements' sparks
};

namespace looks {
namespace p = kit::palette;

inline constexpr RunLook Dusk{
    .skyTop = p::Night,
    .skyMiddle = engine::Color::Hex(0x4a1f7a),
    .horizon = engine::Color::Hex(0xd2509e),
    .sun = engine::Color::Hex(0xff7ab8),
    .ground = engine::Color::Hex(0x1a0f45),
    .road = engine::Color::Hex(0x2c1868),
    .groundGrid = engine::Color::Hex(0x8b62ff),
    .towerFoot = engine::Color::Hex(0x1c1252),
    .towerTop = engine::Color::Hex(0x27d9ec),
    .gate = p::Cyan,
    .edge = p::Pink,
    .lane = engine::Color::Hex(0xff5fa8, 0.6f),
    .pad = p::Cyan,
    .padAlt = p::Pink,
    .padThird = p::Violet,
    .accent = p::Gold,
    .wide = p::Violet,
    .pickup = p::Gold,
    .hold = p::Pink,
    .follow = p::Cyan,
    .perfect = p::Gold,
    .great = p::Cyan,
};

inline constexpr RunLook Aurora{
    .skyTop = engine::Color::Hex(0x0e1a40),
    .skyMiddle = engine::Color::Hex(0x145a6e),
    .horizon = engine::Color::Hex(0x3fcf9a),
    .sun = engine::Color::Hex(0xffd75e),
    .ground = engine::Color::Hex(0x13163f),
    .road = engine::Color::Hex(0x1d2a66),
    .groundGrid = engine::Color::Hex(0x27d9ec),
    .towerFoot = engine::Color::Hex(0x101a48),
    .towerTop = engine::Color::Hex(0x4be39a),
    .gate = p::Mint,
    .edge = p::Gold,
    .lane = engine::Color::Hex(0xffc93c, 0.6f),
    .pad = p::Mint,
    .padAlt = p::Gold,
    .padThird = p::Cyan,
    .accent = p::Pink,
    .wide = p::Cyan,
    .pickup = p::Pink,
    .hold = p::Gold,
    .follow = p::Mint,
    .perfect = p::Gold,
    .great = p::Mint,
};
}  // namespace looks

// By the run's look index: 0 Dusk, anything else Aurora.
inline const RunLook& LookOf(int theme) { return theme == 0 ? looks::Dusk : looks::Aurora; }
// The looks a theme set has.
inline constexpr int kLookCount = 2;

}  // namespace content::run
