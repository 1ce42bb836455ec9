/*
 * Maps a Tone to its art suffix, face colour and lip colour with one switch each, so a new tone
 * needs a case in all three.
 */
#include "content/kit/Palette.h"

namespace content::kit {

// Returns string literals, so the pointer stays valid for the whole run.
const char* SchemeName(Tone tone) {
    switch (tone) {
        case Mint: return "mint";
        case Cyan: return "cyan";
        case Pink: return "pink";
        case Gold: return "gold";
        case Violet: return "violet";
        case Plum: return "plum";
    }
    // Reached only by a value outside the enumerators, such as a cast integer. All three functions
    // then answer with mint.
    return "mint";
}

engine::Color ToneColor(Tone tone) {
    switch (tone) {
        case Mint: return palette::Mint;
        case Cyan: return palette::Cyan;
        case Pink: return palette::Pink;
        case Gold: return palette::Gold;
        case Violet: return palette::Violet;
        case Plum: return palette::Plum;
    }
    return palette::Mint;
}

engine::Color LipColor(Tone tone) {
    switch (tone) {
        case Mint: return engine::Color::Hex(0x24a96b);
        case Cyan: return engine::Color::Hex(0x1497bb);
        case Pink: return engine::Color::Hex(0xcc3a80);
        case Gold: return engine::Color::Hex(0xdc9216);
        case Violet: return engine::Color::Hex(0x5e3bd4);
        case Plum: return engine::Color::Hex(0x200d4a);
    }
    return engine::Color::Hex(0x24a96b);
}

}  // namespace content::kit
