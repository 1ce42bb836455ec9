#include "content/run/models/CatStyles.h"

#include "content/kit/Palette.h"

namespace content::run {

namespace palette = kit::palette;
using engine::Color;

namespace {

const Color kPinkEar = Color::Hex(0xff9cc2);
const Color kBlush = Color::Hex(0xffa8c8);
const Color kSnow = Color::Hex(0xfffaf4);

}  // namespace

const std::array<CatStyle, kCatStyleCount>& CatStyles() {
    static const std::array<CatStyle, kCatStyleCount> styles{{
        // Free: the cream cat with orange spots and a gold bell.
        {.fur = Color::Hex(0xfff1e2),
         .patch = Color::Hex(0xf4b27a),
         .patch2 = Color::Hex(0xf4b27a),
         .inner = kPinkEar,
         .blush = kBlush,
         .pattern = CatPattern::Spots,
         .accessory = CatAccessory::Bell,
         .accessoryColor = palette::Gold,
         .accessoryTrim = palette::Pink},
        // For coins, cheapest to dearest: a silver tabby in a scarf, a ginger in socks with a
        // bandana, a tuxedo in a top hat.
        {.fur = Color::Hex(0xdcdeeb),
         .patch = Color::Hex(0x8c8fab),
         .patch2 = Color::Hex(0x8c8fab),
         .inner = kPinkEar,
         .blush = kBlush,
         .pattern = CatPattern::Tabby,
         .accessory = CatAccessory::Scarf,
         .accessoryColor = palette::Cyan,
         .accessoryTrim = palette::Cream},
        {.fur = Color::Hex(0xffb36b),
         .patch = kSnow,
         .patch2 = kSnow,
         .inner = kPinkEar,
         .blush = Color::Hex(0xff8fa0),
         .pattern = CatPattern::Socks,
         .accessory = CatAccessory::Bandana,
         .accessoryColor = Color::Hex(0xff4a5a),
         .accessoryTrim = palette::White},
        {.fur = Color::Hex(0x6a6590),
         .patch = kSnow,
         .patch2 = kSnow,
         .inner = kPinkEar,
         .blush = kBlush,
         .pattern = CatPattern::Tuxedo,
         .accessory = CatAccessory::TopHat,
         .accessoryColor = palette::Violet,
         .accessoryTrim = palette::Gold,
         .shine = 0.2f},
        // For videos: a calico with a flower, a lilac cat in headphones, a sky-blue one in a beanie.
        {.fur = kSnow,
         .patch = Color::Hex(0xffa04a),
         .patch2 = Color::Hex(0x5e4c5e),
         .inner = kPinkEar,
         .blush = kBlush,
         .pattern = CatPattern::Calico,
         .accessory = CatAccessory::Flower,
         .accessoryColor = palette::Pink,
         .accessoryTrim = palette::Gold,
         .shine = 0.15f},
        {.fur = Color::Hex(0xcdbdff),
         .patch = Color::Hex(0xcdbdff),
         .patch2 = Color::Hex(0xa48cf0),
         .inner = kPinkEar,
         .blush = kBlush,
         .pattern = CatPattern::Plain,
         .accessory = CatAccessory::Headphones,
         .accessoryColor = palette::Mint,
         .accessoryTrim = palette::Cream,
         .shine = 0.2f},
        {.fur = Color::Hex(0xa9d9ff),
         .patch = palette::White,
         .patch2 = palette::White,
         .inner = kPinkEar,
         .blush = kBlush,
         .pattern = CatPattern::Spots,
         .accessory = CatAccessory::Beanie,
         .accessoryColor = palette::Pink,
         .accessoryTrim = palette::Cream,
         .shine = 0.25f},
        // For levels played: a brown tabby in glasses, a pointed cat with a bow.
        {.fur = Color::Hex(0xd2a070),
         .patch = Color::Hex(0x7e5234),
         .patch2 = Color::Hex(0x7e5234),
         .inner = kPinkEar,
         .blush = Color::Hex(0xff9a9a),
         .pattern = CatPattern::Tabby,
         .accessory = CatAccessory::Glasses,
         .accessoryColor = palette::Pink,
         .accessoryTrim = palette::Pink,
         .shine = 0.3f},
        {.fur = Color::Hex(0xfff0dc),
         .patch = Color::Hex(0x9a6e58),
         .patch2 = Color::Hex(0x7a5444),
         .inner = kPinkEar,
         .blush = kBlush,
         .pattern = CatPattern::Mask,
         .accessory = CatAccessory::Bow,
         .accessoryColor = palette::Cyan,
         .accessoryTrim = palette::Gold,
         .shine = 0.35f},
        // The prizes: a pink cat with a star mark and a gold star clip (rewards), a white angel with
        // a gold star and a halo (logins), and a violet cat with gold and cyan patches and a
        // jewelled crown (the lucky spin).
        {.fur = Color::Hex(0xffc6d8),
         .patch = palette::White,
         .patch2 = palette::White,
         .inner = palette::Pink,
         .blush = palette::Pink,
         .pattern = CatPattern::Star,
         .accessory = CatAccessory::StarClip,
         .accessoryColor = palette::Gold,
         .accessoryTrim = palette::Cyan,
         .shine = 0.55f},
        {.fur = Color::Hex(0xfffdf8),
         .patch = palette::Gold,
         .patch2 = palette::Gold,
         .inner = kPinkEar,
         .blush = kBlush,
         .pattern = CatPattern::Star,
         .accessory = CatAccessory::Halo,
         .accessoryColor = palette::Gold,
         .accessoryTrim = palette::Cyan,
         .shine = 0.85f},
        {.fur = Color::Hex(0x9c80ff),
         .patch = palette::Gold,
         .patch2 = palette::Cyan,
         .inner = palette::Pink,
         .blush = palette::Pink,
         .pattern = CatPattern::Calico,
         .accessory = CatAccessory::Crown,
         .accessoryColor = palette::Gold,
         .accessoryTrim = palette::Pink,
         .shine = 0.7f},
    }};
    return styles;
}

}  // namespace content::run
