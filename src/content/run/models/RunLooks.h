#pragma once
// The looks of the four theme sets, two each, all in the game's palette: pads stay bright over a
// dark track so that the next landings read at a glance, whatever world stands around it.
//
// 1, a neon city at night: a magenta dusk with cyan gates, and a green aurora with a golden sun.
// 2, a coral reef under water: a teal lagoon with pink coral, and a violet deep with golden coral.
// 3, a frozen lake under the stars: an icy starlight with a cream moon, and a rose dawn over lilac ice.
// 4, a canyon with lanterns: an orange sunset over terracotta mesas, and a lantern-lit plum night.

#include <array>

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

// 2: the reef.
inline constexpr RunLook Lagoon{
    .skyTop = engine::Color::Hex(0x0a1a48),
    .skyMiddle = engine::Color::Hex(0x0d4a7c),
    .horizon = engine::Color::Hex(0x1fb3c4),
    .sun = engine::Color::Hex(0x9ff7e8),
    .ground = engine::Color::Hex(0x15395c),
    .road = engine::Color::Hex(0x0b2146),
    .groundGrid = engine::Color::Hex(0x9ff7e8),
    .towerFoot = engine::Color::Hex(0x3a1a6e),
    .towerTop = p::Pink,
    .gate = p::Mint,
    .edge = p::Cyan,
    .lane = engine::Color::Hex(0x4be3d0, 0.55f),
    .pad = p::Pink,
    .padAlt = p::Mint,
    .padThird = p::Gold,
    .accent = p::Cream,
    .wide = p::Mint,
    .pickup = p::Gold,
    .hold = p::Mint,
    .follow = p::Pink,
    .perfect = p::Gold,
    .great = p::Mint,
};

inline constexpr RunLook Deep{
    .skyTop = engine::Color::Hex(0x120c3a),
    .skyMiddle = engine::Color::Hex(0x34197a),
    .horizon = engine::Color::Hex(0x7d5cf0),
    .sun = engine::Color::Hex(0xffa8d8),
    .ground = engine::Color::Hex(0x2a1c62),
    .road = engine::Color::Hex(0x160e3e),
    .groundGrid = engine::Color::Hex(0xe0b8ff),
    .towerFoot = engine::Color::Hex(0x24125a),
    .towerTop = p::Gold,
    .gate = p::Gold,
    .edge = p::Mint,
    .lane = engine::Color::Hex(0xffc93c, 0.5f),
    .pad = p::Cyan,
    .padAlt = p::Gold,
    .padThird = p::Pink,
    .accent = p::Mint,
    .wide = p::Violet,
    .pickup = p::Mint,
    .hold = p::Gold,
    .follow = p::Cyan,
    .perfect = p::Gold,
    .great = p::Cyan,
};

// 3: the frozen lake.
inline constexpr RunLook Starlight{
    .skyTop = p::Night,
    .skyMiddle = engine::Color::Hex(0x1f2c6c),
    .horizon = engine::Color::Hex(0x4f8fd8),
    .sun = p::Cream,
    .ground = engine::Color::Hex(0x0f1b4a),
    .road = engine::Color::Hex(0x091232),
    .groundGrid = engine::Color::Hex(0x8fdcff),
    .towerFoot = engine::Color::Hex(0x1a2050),
    .towerTop = engine::Color::Hex(0xdff6ff),
    .gate = engine::Color::Hex(0x9fe8ff),
    .edge = p::Cyan,
    .lane = engine::Color::Hex(0x9fe8ff, 0.45f),
    .pad = p::Cyan,
    .padAlt = p::Pink,
    .padThird = p::Mint,
    .accent = p::Gold,
    .wide = p::Cyan,
    .pickup = p::Gold,
    .hold = p::Pink,
    .follow = p::Mint,
    .perfect = p::Gold,
    .great = p::Cyan,
};

inline constexpr RunLook RoseDawn{
    .skyTop = engine::Color::Hex(0x1c1050),
    .skyMiddle = engine::Color::Hex(0x5a2a8a),
    .horizon = engine::Color::Hex(0xff8ec4),
    .sun = engine::Color::Hex(0xffe08a),
    .ground = engine::Color::Hex(0x1f1250),
    .road = engine::Color::Hex(0x130a34),
    .groundGrid = engine::Color::Hex(0xd6b4ff),
    .towerFoot = engine::Color::Hex(0x2a1660),
    .towerTop = engine::Color::Hex(0xffe6f4),
    .gate = p::Pink,
    .edge = p::Violet,
    .lane = engine::Color::Hex(0xff9fd0, 0.45f),
    .pad = p::Mint,
    .padAlt = p::Gold,
    .padThird = p::Cyan,
    .accent = p::Pink,
    .wide = p::Cyan,
    .pickup = p::Pink,
    .hold = p::Gold,
    .follow = p::Cyan,
    .perfect = p::Gold,
    .great = p::Mint,
};

// 4: the canyon.
inline constexpr RunLook Sunset{
    .skyTop = p::Plum,
    .skyMiddle = engine::Color::Hex(0xb2407e),
    .horizon = engine::Color::Hex(0xff9a4a),
    .sun = engine::Color::Hex(0xffd75e),
    .ground = engine::Color::Hex(0x6a2a34),
    .road = engine::Color::Hex(0x2e1030),
    .groundGrid = engine::Color::Hex(0xff9a5c),
    .towerFoot = engine::Color::Hex(0x3a1448),
    .towerTop = engine::Color::Hex(0xe0705a),
    .gate = p::Pink,
    .edge = p::Gold,
    .lane = engine::Color::Hex(0xff8a5c, 0.5f),
    .pad = p::Cyan,
    .padAlt = p::Mint,
    .padThird = p::Pink,
    .accent = p::Cream,
    .wide = p::Pink,
    .pickup = p::Cyan,
    .hold = p::Mint,
    .follow = p::Cyan,
    .perfect = p::Gold,
    .great = p::Pink,
};

inline constexpr RunLook LanternNight{
    .skyTop = p::Night,
    .skyMiddle = engine::Color::Hex(0x33186e),
    .horizon = engine::Color::Hex(0xd8488e),
    .sun = engine::Color::Hex(0xfff0c0),
    .ground = engine::Color::Hex(0x3c1a4c),
    .road = engine::Color::Hex(0x1e0c36),
    .groundGrid = engine::Color::Hex(0xffa84c),
    .towerFoot = engine::Color::Hex(0x1e0f48),
    .towerTop = engine::Color::Hex(0x8a3a8a),
    .gate = engine::Color::Hex(0xffa84c),
    .edge = p::Pink,
    .lane = engine::Color::Hex(0xffc93c, 0.5f),
    .pad = p::Mint,
    .padAlt = p::Gold,
    .padThird = p::Cyan,
    .accent = p::Pink,
    .wide = p::Mint,
    .pickup = p::Gold,
    .hold = p::Pink,
    .follow = p::Mint,
    .perfect = p::Gold,
    .great = p::Mint,
};
}  // namespace looks

// The looks a theme set has, and the theme sets the main scene carries.
inline constexpr int kLookCount = 2;
inline constexpr int kThemeSetCount = 4;

// By theme set (0-based: SceneIndex - 1) and the run's look index (0 or 1); an unknown set takes the
// first, any look but 0 the second.
inline const RunLook& LookOf(int set, int look) {
    static constexpr std::array<std::array<const RunLook*, kLookCount>, kThemeSetCount> kLooks{{
        {&looks::Dusk, &looks::Aurora},
        {&looks::Lagoon, &looks::Deep},
        {&looks::Starlight, &looks::RoseDawn},
        {&looks::Sunset, &looks::LanternNight},
    }};
    const auto& pair = kLooks[static_cast<size_t>(set >= 0 && set < kThemeSetCount ? set : 0)];
    return *pair[look == 0 ? 0 : 1];
}

}  // namespace content::run
