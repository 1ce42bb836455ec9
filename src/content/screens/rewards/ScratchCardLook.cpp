// The scratch card: a ticket whose prize face (the prize's picture or the song's icon, its glow
// once revealed, and the caption) lies under a silver cover that the finger rubs away. The sample
// deals a deck with one card of each prize kind; "Next card" deals the next once one is revealed.

#include <memory>
#include <string>
#include <vector>

#include "content/screens/ScreenPieces.h"
#include "content/screens/rewards/BonusSamples.h"
#include "content/screens/rewards/RewardLooks.h"
#include "content/startup/Drawing.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/scratch/ScratchProgress.h"
#include "engine/ui/scratch/ScratchShaders.h"
#include "engine/ui/scratch/ScratchSurface.h"
#include "game/data/GameCacheData.h"
#include "game/meta/rewards/ScratchCardManager.h"
#include "game/meta/rewards/ScratchCardReveal.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"

namespace content::screens {

namespace ui = engine::ui;
namespace palette = kit::palette;
using engine::Color;
using engine::Vec2;

namespace {

constexpr int kScratchCard = 663;
constexpr int kRubTheCard = 664;
constexpr int kNextCard = 665;

// Face, cover and ticket spot all use this size, so the foil hides the prize face right to its
// edges.
constexpr Vec2 kTicket{720, 540};
constexpr float kPrize = 250;
constexpr float kBrush = 96;
// The brush's path, in the ticket's units: about a sixth of its height.
constexpr float kBrushScale = 1.7f;
constexpr int kSampleCoins = 300;

std::shared_ptr<ui::Sprite> FaceArt() {
    startup::Drawing d(kTicket, 1);
    d.RoundedRect({0, 0}, kTicket, 40, palette::Gold);
    // The second point is the far corner, so taking 14 off it matches the 14 at the near corner
    // and leaves an even gold border.
    d.RoundedRect({14, 14}, kTicket - Vec2(14), 30, palette::Cream);
    return d.ToSprite();
}

// Silver foil with a sprinkle of lighter dots and a big coin mark in its middle.
std::shared_ptr<ui::Sprite> CoverArt() {
    startup::Drawing d(kTicket, 1);
    d.RoundedRect({0, 0}, kTicket, 40, Color::Hex(0x9aa3b8));
    d.RoundedRect({10, 10}, kTicket - Vec2(10), 32, Color::Hex(0xc3cadb));
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 8; ++col) {
            // Odd rows shift by 43, half of the 86 column step, which staggers the dots.
            const Vec2 at{60 + col * 86 + (row % 2) * 43, 50 + row * 88};
            // Drops dots too near the right edge. The limit is 720 - 40 = 680: the last dot of an
            // even row, at 60 + 602 = 662, stays, while that of an odd row, at 705, is skipped.
            if (at.x > kTicket.x - 40) continue;
            d.Ellipse(at, Vec2(10), Color::Hex(0xe4e8f1));
        }
    }
    // The coin mark is drawn after the dots so that it covers those in the middle.
    const Vec2 mid = kTicket / 2.0f;
    d.Ellipse(mid, Vec2(112), Color::Hex(0x8a93a8));
    d.Ellipse(mid, Vec2(96), Color::Hex(0xd9dee9));
    // One triangle points up and the next points down, and together they form a six-pointed star
    // inside the inner disc.
    d.Triangle(mid + Vec2(-50, 30), mid + Vec2(0, -60), mid + Vec2(50, 30), 10, Color::Hex(0x9aa3b8));
    d.Triangle(mid + Vec2(-50, -14), mid + Vec2(0, 76), mid + Vec2(50, -14), 10, Color::Hex(0x9aa3b8));
    return d.ToSprite();
}

// A solid disc of radius 96 * 0.44, about 42, over a glow of radius 48 gives a full core with a
// thin soft rim. Only the texture is returned, and its shared pointer keeps it alive after the
// sprite has gone.
std::shared_ptr<engine::Texture> BrushArt() {
    startup::Drawing d(Vec2(kBrush), 1);
    d.Glow(Vec2(kBrush / 2), kBrush / 2, palette::White);
    d.Ellipse(Vec2(kBrush / 2), Vec2(kBrush * 0.44f), palette::White);
    return d.ToSprite()->texture;
}

// Names that start with "kit/" come from the kit's art and all others from the prize pictures:
// "kit/gift" takes the first way, "reward_role" the second. The deck uses both sorts of name.
std::shared_ptr<ui::Sprite> PrizeOf(const std::string& name) {
    if (name.rfind("kit/", 0) == 0) return kit::Art::Get().Sprite(name);
    return rewards::PrizeSprite(name);
}

// The glow behind the prize once it is revealed.
engine::GameObject& Glow(ui::RectTransform& face, const char* name, Color colour) {
    // At 250 + 150 = 400 across and with the prize's own centre, the glow shows 75 beyond the
    // prize on each side.
    auto& glow = Spot(face, name, Vec2(kPrize + 150), {0, 60});
    startup::Drawing d(Vec2(kPrize + 150), 1);
    d.Glow(Vec2((kPrize + 150) / 2), (kPrize + 150) / 2, colour.WithAlpha(0.9f));
    Picture(glow, d.ToSprite());
    glow.gameObject().SetActive(false);
    return glow.gameObject();
}

// Both glows are added before the pictures, so they are drawn behind them.
void Face(ScratchCardManager& card, ui::RectTransform& ticket) {
    auto& face = Area(ticket, "Face");
    Picture(face, FaceArt());
    card.headJ = &Glow(face, "headJ", palette::Gold);
    card.headMusicJ = &Glow(face, "headMusicJ", palette::Pink);
    auto& head = Spot(face, "head", Vec2(kPrize), {0, 60});
    ui::Image& headImage = Picture(head, kit::Art::Get().Sprite("kit/coin"));
    headImage.preserveAspect = true;
    card.head = &headImage;
    // The song's icon, which the icon loader fills.
    auto& music = Spot(face, "headMusic", Vec2(kPrize), {0, 60});
    ui::Image& icon = Picture(music, kit::Art::Get().Sprite("kit/note"));
    icon.preserveAspect = true;
    // Shares its place with "head", so it starts off to keep the two pictures from overlapping.
    music.gameObject().SetActive(false);
    card.headMusic = &icon;
    auto caption = kit::Label(face, "", {kTicket.x - 80, 100}, 64, palette::Ink);
    caption.At(0, -175);
    caption.gameObject().SetName("cotentText");
    card.cotentText = caption.get();
}

// Puts the scratch parts on one layer and hands them to the manager, with the foil, the brush and
// the shaders that go with them.
void Cover(ScratchCardManager& card, ui::RectTransform& ticket) {
    auto& layer = Area(ticket, "goScratchCard");
    // OpenScratchCardSample finds this group again through goScratchCard, so it must stay on the
    // layer itself and not on a child.
    auto& group = layer.gameObject().AddComponent<ui::CanvasGroup>();
    auto& surface = layer.gameObject().AddComponent<ui::ScratchSurface>();
    auto& progress = layer.gameObject().AddComponent<ui::ScratchProgress>();
    // Ties the progress to the surface on the same layer, the same one that the manager gets as
    // Card.
    progress.card = &surface;
    auto& image = Area(layer, "ImageCard");
    // Gets no sprite here; the foil is given to the manager as ScratchSurfaceSprite instead.
    image.gameObject().AddComponent<ui::Image>();
    card.goScratchCard = &layer.gameObject();
    card.Card = &surface;
    card.Progress = &progress;
    card.ImageCard = &image.gameObject();
    // Matches the layer built above, which shows its foil through a ui::Image on the canvas.
    card.RenderType = ScratchCardRenderType::CanvasRenderer;
    card.ScratchSurfaceSprite = CoverArt();
    // Its corners are see-through: they need no rubbing.
    card.ScratchSurfaceSpriteHasAlpha = true;
    card.EraseTexture = BrushArt();
    card.EraseTextureScale = Vec2(kBrushScale);
    card.MaskShader = ui::scratch_shaders::Mask();
    card.BrushShader = ui::scratch_shaders::Brush();
    card.MaskProgressShader = ui::scratch_shaders::MaskProgress();
    card.MaskProgressCutOffShader = ui::scratch_shaders::MaskProgressCutOff();
    (void)group;
}

// One card of each kind: coins, a song, a limited role, a free pass and the consolation line.
std::vector<GuagualeReward> Deck() {
    std::vector<GuagualeReward> deck;
    GuagualeReward coins;
    coins.landRweardType = LandRweardType::Diamond;
    coins.diamondNumber = kSampleCoins;
    coins.head = "reward_coins_3";
    deck.push_back(coins);
    GameCacheData* store = GameCacheData::Instance.Get();
    // Without a store, or with no songs in it, the song card is left out and the deck has four
    // cards instead of five.
    if (store && !store->allMusicInfoItmes.empty()) {
        const datatable_level& song = store->allMusicInfoItmes.front();
        GuagualeReward music;
        music.landRweardType = LandRweardType::Music;
        // The song card carries a name and a path in headName rather than a picture name in head,
        // since its icon is loaded and not drawn from the prize art.
        music.musicName = song.musicName;
        music.headName = song.musicPath;
        deck.push_back(music);
    }
    GuagualeReward role;
    role.landRweardType = LandRweardType::Role;
    role.head = "reward_role";
    deck.push_back(role);
    GuagualeReward free;
    free.landRweardType = LandRweardType::Free;
    free.head = "kit/gift";
    deck.push_back(free);
    // The kind is left unset, so the card keeps the default of GuagualeReward; only the picture is
    // chosen.
    GuagualeReward none;
    none.head = "kit/star_lit";
    deck.push_back(none);
    return deck;
}

}  // namespace

// Builds a new panel on each call, wires the manager and the reveal to its parts, and deals the
// first card as the last step.
void OpenScratchCardSample() {
    InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
    // Without the UI root or its panel layer there is nowhere to put the card, so the call does
    // nothing.
    if (!root || !root->normalUIPanelParent) return;
    // In the panels' layer, under the coin bar that the coins fly to.
    auto& panelRoot = PanelRoot(&root->normalUIPanelParent->transform(), "ScratchCardManager");
    auto& card = panelRoot.gameObject().AddComponent<ScratchCardManager>();
    auto& reveal = panelRoot.gameObject().AddComponent<ScratchCardReveal>();
    // Lets the manager turn the names in the deck into pictures, so it is set well before the
    // first deal.
    card.spriteOf = PrizeOf;
    Shade(panelRoot, "Dim", palette::Night.WithAlpha(0.8f));
    auto& frame = kit::Card(panelRoot, {920, 1180});
    frame.gameObject().SetName("Card");
    frame.gameObject().AddComponent<kit::PopIn>();
    TableTitle(frame, kScratchCard, "Scratch card", {700, 130}, 90).At(0, 480);
    TableLabel(frame, kRubTheCard, "Rub the card to see your prize", {800, 80}, 48, palette::Ink).At(0, 380);
    // Centred at 40 and 540 high, the ticket spans 310 to -230. That leaves room for the hint line
    // above, whose lower edge is at 340, and the button below, whose top is at -345.
    auto& ticket = Spot(frame, "Ticket", kTicket, {0, 40});
    // Face has to come before Cover: later siblings are drawn on top, and in the other order the
    // prize would lie over the foil.
    Face(card, ticket);
    Cover(card, ticket);
    auto close = kit::RoundButton(frame, "closeButton", "kit/close", 96);
    close.Anchor(1, 1).At(-24, -24);
    auto next = kit::Button(frame, "nextButton", "Next card", kit::Gold, {480, 150});
    next.At(0, -420);
    LocaliseButton(next.get(), kNextCard);
    reveal.manager = &card;
    // Depends on Cover having filled goScratchCard; otherwise the reveal is left with no group for
    // the cover.
    reveal.cover = card.goScratchCard ? card.goScratchCard->GetComponent<ui::CanvasGroup>() : nullptr;
    reveal.nextButton = next.get();
    reveal.closeButton = close.get();
    reveal.rewards = Deck();
    // Comes last because dealing works on the manager, cover, buttons and rewards assigned just
    // above.
    reveal.Deal();
}

}  // namespace content::screens
