// The lucky spin: a card with a board of eight prize tiles round a centre that counts the spins
// left, a glowing frame that hops from tile to tile, the spin buttons under the board, and the
// result pop-up over it all.
//
// The tiles go round the board clockwise from its upper left, the order the highlight hops in:
//   0 1 2
//   7 . 3
//   6 5 4

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/screens/ScreenArt.h"
#include "content/screens/ScreenPieces.h"
#include "content/screens/rewards/RewardLooks.h"
#include "content/screens/shop/ShopLooks.h"
#include "content/screens/songs/SongLooks.h"
#include "content/startup/Drawing.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/rewards/GoLuckyDraw.h"

namespace content::screens {

namespace ui = engine::ui;
namespace palette = kit::palette;
using engine::Color;
using engine::Vec2;

namespace {

// These ids go to TableTitle, TableLabel and LocaliseButton beside an English wording, so an id
// and its wording have to change together.
constexpr int kLuckySpin = 226;
constexpr int kSpin = 254;
constexpr int kYouWon = 377;
constexpr int kCollect = 253;
constexpr int kSpinsLeft = 540;
constexpr int kComeBackTomorrow = 541;

// Tiles are 270 wide and 292 apart, which leaves a gap of 22. The frame is 296, so it reaches 13
// past its tile on each side and still stops 9 short of the neighbour. A wider kFrame or a smaller
// kPitch eats into that margin.
constexpr float kTile = 270;
constexpr float kPitch = 292;
constexpr float kCover = 150;
constexpr float kFrame = kTile + 26;

// Tile centres on the board, by slot.
constexpr std::array<Vec2, GoLuckyDraw::kSlots> kTileAt{
    Vec2{-kPitch, kPitch}, Vec2{0, kPitch},  Vec2{kPitch, kPitch},   Vec2{kPitch, 0},
    Vec2{kPitch, -kPitch}, Vec2{0, -kPitch}, Vec2{-kPitch, -kPitch}, Vec2{-kPitch, 0}};

// Signed distance from p to a rounded box: negative inside, zero on the edge, positive outside.
// The box is shrunk by the radius, measured as a sharp box, then grown back, which rounds the
// corners. At the centre of a box with half size 49.5 and radius 14, q is -35.5, so the result is
// -35.5 - 14 = -49.5.
float RoundedBox(Vec2 p, Vec2 centre, Vec2 half, float radius) {
    const Vec2 q = glm::abs(p - centre) - half + Vec2(radius);
    return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// A rounded frame, white for tinting: the highlight's outline.
std::shared_ptr<ui::Sprite> Frame(float size, float width) {
    constexpr float kUnits = 100;
    startup::Drawing d({kUnits, kUnits}, size / kUnits);
    // The art is drawn on a 100-unit square, so the width is converted from final size to units:
    // 16 on a frame of 296 becomes about 5.4.
    const float w = width * kUnits / size;
    const Vec2 c(kUnits / 2);
    d.Fill(
        [=](Vec2 p) {
            const float outer = RoundedBox(p, c, Vec2(kUnits / 2 - 0.5f), 14);
            // The inner box is smaller by the line width and has a tighter corner, here 14 - 5.4 *
            // 0.6, about 10.8, so that the band follows the outer curve.
            const float inner = RoundedBox(p, c, Vec2(kUnits / 2 - 0.5f - w), 14 - w * 0.6f);
            // Cuts the inner box out of the outer one: a point counts as inside only when it is
            // within the outer edge and beyond the inner edge. At the centre -inner is positive,
            // so the middle stays empty and the tile shows through.
            return std::max(outer, -inner);
        },
        {0, 0}, {kUnits, kUnits}, palette::White);
    return d.ToSprite();
}

// A soft square glow, white for tinting: the highlight's fill.
std::shared_ptr<ui::Sprite> Wash(float size) {
    constexpr float kUnits = 100;
    startup::Drawing d({kUnits, kUnits}, size / kUnits);
    d.RoundedRect({3, 3}, {97, 97}, 12, palette::White.WithAlpha(0.28f));
    d.Glow({50, 50}, 60, palette::White.WithAlpha(0.35f));
    return d.ToSprite();
}

// The pictures the prize records and the offers name: the kit's own, or a role's or vehicle's head.
std::shared_ptr<ui::Sprite> PrizeSprite(const std::string& name) {
    // The kit is asked first, so a kit piece wins over a catalogue entry of the same name. For any
    // other name the catalogue's answer is passed on as it is.
    if (kit::Art::Get().Has(name)) return kit::Art::Get().Sprite(name);
    return shop::CatalogueSprite(name);
}

// A kit piece stretched over its rectangle by its slicing borders.
ui::Image& Sliced(ui::RectTransform& rect, const char* piece, kit::Tone tone) {
    ui::Image& image = Picture(rect, kit::Art::Get().Sprite(piece, tone));
    image.type = ui::Image::Type::Sliced;
    return image;
}

// Makes the chip that stands at a slot's place on the board. The slot indexes kTileAt without a
// check, so it must be from 0 to kSlots - 1.
ui::RectTransform& Tile(ui::RectTransform& board, int slot, kit::Tone tone) {
    auto& tile = Spot(board, "Box" + std::to_string(slot), Vec2(kTile), kTileAt[static_cast<size_t>(slot)]);
    Sliced(tile, "kit/chip", tone);
    return tile;
}

// The label starts empty and spans -114 to -50 from the tile's centre, just below a picture of 120
// raised by 26, which ends at -34. The larger gift and role pictures reach into that strip, so the
// label is made after them.
ui::Text& TileLabel(ui::RectTransform& tile, int slot) {
    auto label = kit::Label(tile, "", {kTile - 30, 64}, 48, palette::White);
    label.At(0, -82);
    label.gameObject().SetName("boxListText" + std::to_string(slot));
    return label.get();
}

// The coin is a starting picture. The aspect is kept because sprites of other proportions may take
// its place in the square spot.
ui::Image& TilePicture(ui::RectTransform& tile, const std::string& name, float size, float y = 22) {
    auto& spot = Spot(tile, name, Vec2(size), {0, y});
    ui::Image& image = Picture(spot, kit::Art::Get().Sprite("kit/coin"));
    image.preserveAspect = true;
    return image;
}

// The loading mark and the spectrum ring's picture over a song cover.
engine::GameObject& LoadingMark(ui::RectTransform& cover, const char* name, float size) {
    auto& loading = Spot(cover, name, Vec2(size));
    Picture(loading, art::Spinner(size), palette::Pink);
    loading.gameObject().AddComponent<songs::Spin>();
    // The mark starts hidden although its spinner component is already attached, so showing it
    // takes no more than activating the object.
    loading.gameObject().SetActive(false);
    return loading.gameObject();
}

// Makes a hidden RawImage without a texture of its own. Not to be confused with
// songs::RingPicture(), which supplies the picture that the panel keeps in a separate field.
ui::RawImage& RingPicture(ui::RectTransform& cover, const char* name, float size) {
    auto& playing = Spot(cover, name, Vec2(size));
    auto& raw = playing.gameObject().AddComponent<ui::RawImage>();
    raw.raycastTarget = false;
    playing.gameObject().SetActive(false);
    return raw;
}

// Builds the song slot in place of the plain tile that Board would make. Like the other tile
// builders, it must add exactly one entry each to boxList, allImage and boxListText, or the
// entries of later slots would shift.
void SongTile(GoLuckyDraw& panel, ui::RectTransform& board) {
    auto& tile = Tile(board, GoLuckyDraw::kSongSlot, kit::Pink);
    panel.boxList.push_back(&tile);
    auto& cover = Spot(tile, "Cover", Vec2(kCover), {0, 26});
    // The ring is 240 across and the disc made after it 162, so 39 units of the ring stand out all
    // round the cover.
    panel.PlayMusicRawImage = &RingPicture(cover, "PlayMusicRawImage", kCover + 90);
    panel.texture2D = songs::RingPicture();
    auto& disc = Spot(cover, "Disc", Vec2(kCover + 12));
    Picture(disc, kit::Art::Get().Sprite("kit/round"), palette::Plum);
    auto& icon = Spot(cover, "musicImage", Vec2(kCover - 10));
    ui::Image& image = Picture(icon, kit::Art::Get().Sprite("kit/note"));
    image.preserveAspect = true;
    panel.musicImage = &image;
    // Over the cover: its rim and the preview button, shown while a song is on offer.
    auto& background = Spot(cover, "goMusicBG", Vec2(kCover + 12));
    Picture(background, art::Ring(kCover + 12, 8), palette::Plum);
    panel.goMusicBG = &background.gameObject();
    auto play = kit::RoundButton(background, "playButton", "kit/note", 70);
    play.Anchor(1, 0).At(18, -8);
    panel.playButton = play.get();
    panel.goDowload = &LoadingMark(cover, "goDowload", kCover + 20);
    panel.mainAudioSource = tile.gameObject().AddComponent<engine::AudioSource>();
    // The same image is reachable as musicImage and through allImage, so a sprite set through one
    // shows through the other.
    panel.allImage.push_back(&image);
    panel.boxListText.push_back(&TileLabel(tile, GoLuckyDraw::kSongSlot));
}

// Builds the role slot with two pictures on the same spot: the head, and a second one that starts
// hidden.
void RoleTile(GoLuckyDraw& panel, ui::RectTransform& board) {
    auto& tile = Tile(board, GoLuckyDraw::kRoleSlot, kit::Violet);
    panel.boxList.push_back(&tile);
    ui::Image& head = TilePicture(tile, "roleImage", 250, 0);
    panel.roleImage = &head;
    ui::Image& soldOut = TilePicture(tile, "roleBoxImage", 150, 10);
    soldOut.gameObject().SetActive(false);
    panel.roleBoxImage = &soldOut;
    // Only the head goes into allImage. Adding the hidden picture too would give this slot two
    // entries and break the match between index and slot.
    panel.allImage.push_back(&head);
    panel.boxListText.push_back(&TileLabel(tile, GoLuckyDraw::kRoleSlot));
}

void Board(GoLuckyDraw& panel, ui::RectTransform& card) {
    // The board is 292 * 2 + 270 = 854 on a side, just enough to hold the outer tiles whole.
    auto& board = Spot(card, "Board", Vec2(kPitch * 2 + kTile), {0, 60});
    // Slots are built in rising order and each adds one entry to the three lists, so the index in
    // boxList, allImage and boxListText equals the slot number. Keep that order when adding a
    // special tile.
    for (int slot = 0; slot < GoLuckyDraw::kSlots; ++slot) {
        if (slot == GoLuckyDraw::kSongSlot) {
            SongTile(panel, board);
            continue;
        }
        if (slot == GoLuckyDraw::kRoleSlot) {
            RoleTile(panel, board);
            continue;
        }
        const bool gift = slot == GoLuckyDraw::kGiftSlot;
        // The gift is gold; the other plain tiles alternate by parity, cyan on even slots and mint
        // on odd ones, so neighbours along the ring differ.
        auto& tile = Tile(board, slot, gift ? kit::Gold : (slot % 2 == 0 ? kit::Cyan : kit::Mint));
        panel.boxList.push_back(&tile);
        ui::Image& image =
            TilePicture(tile, gift ? "boxImage" : "allImage" + std::to_string(slot), gift ? 170 : 120, gift ? 0 : 26);
        if (gift) panel.boxImage = &image;
        panel.allImage.push_back(&image);
        panel.boxListText.push_back(&TileLabel(tile, slot));
    }

    // The centre counts the spins left; with none left its hub shows a dim star.
    auto& hub = Spot(board, "Hub", Vec2(kTile));
    Picture(hub, kit::Art::Get().Sprite("kit/round"), palette::Plum);
    auto& star = Spot(hub, "Star", Vec2(150));
    Picture(star, kit::Art::Get().Sprite("kit/star_dark")).preserveAspect = true;
    // This disc is as large as the hub and made after it, so it covers the star while active.
    // Hiding goNumberText is enough to uncover the star.
    auto& count = Spot(board, "goNumberText", Vec2(kTile));
    Picture(count, kit::Art::Get().Sprite("kit/round"), palette::Plum);
    TableLabel(count, kSpinsLeft, "Spins left", {kTile - 60, 50}, 36, palette::Cream).At(0, 58);
    auto number = kit::Title(count, "3", {180, 130}, 120, palette::Gold);
    number.At(0, -22);
    number.gameObject().SetName("numberText");
    panel.numberText = number.get();
    panel.goNumberText = &count.gameObject();

    // The highlight stands `deviation` below a tile's position in its own layer, so the layer sits
    // that much higher than the tiles.
    auto& highlights = Spot(board, "Highlights", board.sizeDelta(), {0, GoLuckyDraw::deviation});
    // The layer's offset and this one cancel out: for slot 0 the height is deviation + (292 -
    // deviation) = 292, the tile's own centre. Changing one of the two without the other would put
    // the highlight off its tile.
    const Vec2 rest = kTileAt[0] - Vec2(0, GoLuckyDraw::deviation);
    auto& wash = Spot(highlights, "transparentBox_2", Vec2(kTile), rest);
    panel.transparentBox_2 = &Picture(wash, Wash(kTile), palette::Cream);
    auto& frame = Spot(highlights, "transparentBox", Vec2(kFrame), rest);
    panel.transparentBox = &Picture(frame, Frame(kFrame, 16), palette::Gold);
    wash.gameObject().SetActive(false);
    frame.gameObject().SetActive(false);
}

// The free button, the video button and the sold-out plate share one place under the board. Only
// the free button starts active, so showing another means hiding the one before it.
void Buttons(GoLuckyDraw& panel, ui::RectTransform& card) {
    constexpr float kY = -545;
    auto free = kit::Button(card, "freeButton", "Free", kit::Mint, {480, 150});
    free.At(0, kY);
    LocaliseButton(free.get(), text::Free);
    panel.freeButton = free.get();
    // The count badge is a child of the free button, so it appears and goes with it.
    auto left = kit::Badge(free.rect(), "3", kit::Pink, 64);
    left.Anchor(1, 1).At(16, 16);
    left.gameObject().SetName("numberTextFree");
    panel.numberTextFree = left.get();

    auto video = kit::VideoButton(card, "PlayVideoButton", "Spin", kit::Mint, {480, 150});
    video.At(0, kY);
    LocaliseButton(video.get(), kSpin);
    video.gameObject().SetActive(false);
    panel.PlayVideoButton = video.get();

    auto& soldOut = Spot(card, "button_Bg", {560, 130}, {0, kY});
    Sliced(soldOut, "kit/badge", kit::Violet);
    TableLabel(soldOut, kComeBackTomorrow, "Come back tomorrow", {500, 80}, 46, palette::White);
    soldOut.gameObject().SetActive(false);
    panel.button_Bg = &soldOut.gameObject();

    auto tip = kit::Tip(card, "", {600, 120});
    // The tip is 120 high and centred 138 above the buttons, so its lower edge clears their top by
    // 3 units, while its upper edge reaches slightly over the board.
    tip.At(40, kY + 138);
    tip.gameObject().SetName("goTip");
    tip.gameObject().SetActive(false);
    panel.goTip = &tip.gameObject();
    panel.goTipText = tip.get();
}

// The result pop-up: the prize, its name or amount, the won song's preview and the collect button.
void Result(GoLuckyDraw& panel, ui::RectTransform& root) {
    auto& result = Area(root, "bg_2");
    Shade(result, "Dim", palette::Night.WithAlpha(0.7f));
    auto& card = kit::Card(result, {860, 1080});
    card.gameObject().AddComponent<kit::PopIn>();
    TableTitle(card, kYouWon, "You won!", {760, 130}, 90).At(0, 420);

    // Cover, role head and coins are all centred here, one over another. They are alternatives,
    // and each has its own active flag.
    auto& prize = Spot(card, "Prize", Vec2(360), {0, 120});
    auto& glow = Spot(prize, "goGoldBG", Vec2(420));
    Picture(glow, Wash(420), palette::Gold);
    glow.gameObject().SetActive(false);
    panel.goGoldBG = &glow.gameObject();
    auto& ring = Spot(prize, "popPlayMusicRawImage", Vec2(420));
    auto& raw = ring.gameObject().AddComponent<ui::RawImage>();
    raw.raycastTarget = false;
    ring.gameObject().SetActive(false);
    panel.popPlayMusicRawImage = &raw;
    panel.popTexture2D = songs::RingPicture();

    // The slot's cover picture is copied onto the pop-up's.
    auto& cover = Spot(prize, "musicImage_2", Vec2(260));
    panel.musicImage_2 = &Picture(cover, kit::Art::Get().Sprite("kit/note"));
    panel.musicImage_2->preserveAspect = true;
    // The play button and the loading mark hang under the cover, so neither can show while the
    // cover is hidden. The ring is a sibling of the cover and has to be switched separately.
    auto play = kit::RoundButton(cover, "popPlayButton", "kit/note", 96);
    play.Anchor(1, 0).At(24, -10);
    panel.popPlayButton = play.get();
    panel.popGoDowload = &LoadingMark(cover, "popGoDowload", 280);
    panel.popMainAudioSource = result.gameObject().AddComponent<engine::AudioSource>();

    auto& head = Spot(prize, "roleImage_2", Vec2(480));
    panel.roleImage_2 = &Picture(head, kit::Art::Get().Sprite("kit/cat"));
    panel.roleImage_2->preserveAspect = true;
    auto& coins = Spot(prize, "goldImage_2", Vec2(220));
    panel.goldImage_2 = &Picture(coins, kit::Art::Get().Sprite("kit/coin"));
    panel.goldImage_2->preserveAspect = true;

    auto& plate = Spot(card, "BG_2Number", {640, 110}, {0, -190});
    Sliced(plate, "kit/badge", kit::Violet);
    panel.BG_2Number = &plate.gameObject();
    // Name and amount take the same place on the plate. Both start empty, and text in both at once
    // would overlap.
    auto name = kit::Label(plate, "", {600, 90}, 56, palette::White);
    name.gameObject().SetName("musicText_2");
    panel.musicText_2 = name.get();
    auto amount = kit::Label(plate, "", {600, 90}, 64, palette::Gold);
    amount.gameObject().SetName("numberText_2");
    panel.numberText_2 = amount.get();

    auto collect = kit::Button(card, "closeButton_2", "Collect", kit::Mint, {460, 150});
    collect.At(0, -385);
    LocaliseButton(collect.get(), kCollect);
    panel.closeButton_2 = collect.get();
    // The pop-up's own parts start hidden; the panel shows what it won.
    cover.gameObject().SetActive(false);
    head.gameObject().SetActive(false);
    coins.gameObject().SetActive(false);
    // Activating bg_2 alone brings up the title, the plate and the collect button; the glow, ring,
    // cover, head and coins each have to be activated as well.
    result.gameObject().SetActive(false);
    panel.bg_2 = &result.gameObject();
}

}  // namespace

// Builds the whole tree, hands the panel component its widgets, and returns the root inactive, so
// the caller has to activate it. The panel refers to objects inside this tree, so a widget removed
// here needs its panel field looked at too.
engine::GameObject& LuckySpinPanel(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "GoLuckyDraw");
    auto& panel = root.gameObject().AddComponent<GoLuckyDraw>();
    // The unqualified name picks this file's own PrizeSprite, not the one in the rewards
    // namespace, which resolves names differently.
    panel.spriteOf = PrizeSprite;
    Shade(root, "Dim", palette::Night.WithAlpha(0.8f));
    auto& card = kit::Card(root, {1000, 1440});
    card.gameObject().AddComponent<kit::PopIn>();
    TableTitle(card, kLuckySpin, "Lucky spin", {700, 130}, 90).At(0, 600);
    auto close = kit::RoundButton(card, "closeButton", "kit/close", 96);
    close.Anchor(1, 1).At(-24, -24);
    panel.closeButton = close.get();

    // The board comes before the buttons because the tip overlaps its lower edge, and the result
    // comes last, under the root rather than the card, so that its dimming covers the card as
    // well.
    Board(panel, card);
    Buttons(panel, card);
    Result(panel, root);
    root.gameObject().SetActive(false);
    return root.gameObject();
}

}  // namespace content::screens
