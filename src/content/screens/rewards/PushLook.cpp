// The offer pop-up: a card with "Special offer" and one of three views — a song's cover with its
// preview (the spectrum ring round it while it plays) and name, a role's or vehicle's portrait, or
// a pile of coins with "+{0}" — then the video button that takes it and a close button.

#include "content/screens/ScreenPieces.h"
#include "content/screens/rewards/RewardLooks.h"
#include "content/screens/shop/ShopLooks.h"
#include "content/screens/songs/SongLooks.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/rewards/PushUIPanel.h"
#include "game/ui/framework/TableText.h"

namespace content::screens {

namespace ui = engine::ui;
namespace palette = kit::palette;
using engine::Vec2;

namespace {

// These ids go into the text-table calls beside an English wording, as in TableText::Get(kNewPal,
// "New pal!"). Change an id and its wording together at the place of use.
constexpr int kSpecialOffer = 345;
constexpr int kNewCat = 54;
constexpr int kNewPal = 141;
constexpr int kGetIt = 342;
constexpr int kFreeGift = 346;
constexpr int kWatchToGet = 460;

// Shared by the three views, so that switching between them keeps picture and caption in place:
// pictures centre on kViewY + 30 = 110 and captions on kViewY - 215 = -135. A 400-high picture
// ends at 110 - 200 = -90, just where a 90-high caption begins.
constexpr float kCover = 320;
constexpr float kRing = 480;
constexpr float kViewY = 80;

// Names the offered look "New cat!" or "New pal!" each time the role view shows.
class RoleCaption final : public engine::Component {
public:
    engine::Ref<PushUIPanel> panel;
    engine::Ref<ui::Text> label;

protected:
    // Runs whenever the role view is switched on, so roleType has to be set before goRole is
    // activated. Changing it while the view is already showing leaves the old caption up.
    void OnEnable() override {
        // With either reference gone, the caption keeps whatever text it had, which is "New cat!"
        // after building.
        if (!panel || !label) return;
        // Only 0 means a cat; every other roleType reads as a pal.
        label->SetText(panel->roleType != 0 ? TableText::Get(kNewPal, "New pal!")
                                            : TableText::Get(kNewCat, "New cat!"));
    }
};

// The view is built switched off with an empty name; the panel reaches both through goSong and
// nameText.
void SongView(ui::RectTransform& card, PushUIPanel& panel) {
    auto& view = Area(card, "goSong", false);
    panel.goSong = &view.gameObject();
    auto& cover = Spot(view, "Cover", Vec2(kCover), {0, kViewY + 30});
    panel.headMusic = &songs::PreviewCoverParts(cover, "headMusic", kCover, kRing, panel);

    auto name = kit::Label(view, "", {760, 90}, 64, palette::Ink);
    name.At(0, kViewY - 215);
    name.gameObject().SetName("nameText");
    panel.nameText = name.get();
}

void RoleView(ui::RectTransform& card, PushUIPanel& panel) {
    auto& view = Area(card, "goRole", false);
    panel.goRole = &view.gameObject();
    auto& frame = Spot(view, "Portrait", {400, 400}, {0, kViewY + 30});
    // The tinted disc belongs to the parent of the portrait, so it is drawn behind it. The 300
    // portrait in its 400 frame leaves 50 of the frame on each side.
    Picture(frame, shop::Disc(0.45f), palette::Violet.WithAlpha(0.55f)).preserveAspect = true;
    auto& head = Spot(frame, "headRole", {300, 300});
    auto& picture = Picture(head, kit::Art::Get().Sprite("kit/cat"));
    // Portraits need not be square, and this keeps them from being stretched to the 300 by 300
    // spot.
    picture.preserveAspect = true;
    panel.headRole = &picture;
    // The panel asks for portraits by name through this hook. The lambda captures nothing, so it
    // cannot outlive anything it needs.
    panel.spriteOf = [](const std::string& name) { return shop::CatalogueSprite(name); };

    auto caption = kit::Label(view, "New cat!", {760, 90}, 64, palette::Ink);
    caption.At(0, kViewY - 215);
    caption.gameObject().SetName("RoleCaption");
    // It sits on the view itself and not on the card, because its OnEnable has to fire each time
    // this view is chosen. The view is still off here, so both references are set before the first
    // OnEnable.
    auto& naming = view.gameObject().AddComponent<RoleCaption>();
    naming.panel = &panel;
    naming.label = caption.get();
}

void GoldView(ui::RectTransform& card, PushUIPanel& panel) {
    auto& view = Area(card, "goGold", false);
    panel.goGold = &view.gameObject();
    auto& pile = Spot(view, "goldRect", {400, 400}, {0, kViewY + 30});
    // The coins are children of this rect, so moving or scaling goldRect carries the whole pile
    // with it.
    panel.goldRect = &pile;
    Picture(pile, shop::Disc(0.45f), palette::Gold.WithAlpha(0.45f)).preserveAspect = true;
    kit::Icon(pile, "kit/coin", 150).At(-70, -40);
    kit::Icon(pile, "kit/coin", 150).At(70, -40);
    // Added last so that it is drawn over the two smaller coins, whose inner edges it overlaps.
    kit::Icon(pile, "kit/coin", 170).At(0, 50);
    auto amount = kit::Title(view, "+0", {600, 120}, 100, palette::Gold);
    amount.At(0, kViewY - 215);
    amount.gameObject().SetName("goldText");
    panel.goldText = amount.get();
    TableLabel(view, kFreeGift, "Free gift", {600, 60}, 44, palette::Plum).At(0, kViewY + 275);
}

}  // namespace

// Builds the panel from back to front, storing each part in the component as it goes, and switches
// the root off at the end.
engine::GameObject& PushPanel(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "PushUIPanel");
    auto& panel = root.gameObject().AddComponent<PushUIPanel>();
    Shade(root, "Dim", palette::Night.WithAlpha(0.78f));
    auto& card = kit::Card(root, {880, 1160});
    card.gameObject().AddComponent<kit::PopIn>();
    TableTitle(card, kSpecialOffer, "Special offer", {760, 130}, 90).At(0, 470);

    // All three views fill the same area and start off, so exactly one should be switched on for
    // an offer; two at once would be drawn over each other.
    SongView(card, panel);
    RoleView(card, panel);
    GoldView(card, panel);

    TableLabel(card, kWatchToGet, "Watch a video to get it", {760, 60}, 42, palette::Plum).At(0, -290);
    auto get = kit::VideoButton(card, "adButton", "Get it", kit::Mint, {520, 150});
    get.At(0, -420);
    LocaliseButton(get.get(), kGetIt);
    panel.adButton = get.get();
    auto& tip = rewards::NoVideoTip(card);
    // Over the line it stands for, pointing at the button.
    tip.GetComponent<ui::RectTransform>()->SetAnchoredPosition({40, -280});
    panel.goTips = &tip;
    auto close = kit::RoundButton(card, "closeButton", "kit/close", 96);
    // Anchored to the card's top right corner, then moved 20 inwards on both axes, so it follows
    // the corner if the card's size changes.
    close.Anchor(1, 1).At(-20, -20);
    panel.closeButton = close.get();

    // On the root and not in the song view, so the source does not go inactive when a view is
    // switched off.
    panel.mainAudioSource = root.gameObject().AddComponent<engine::AudioSource>();
    root.gameObject().SetActive(false);
    return root.gameObject();
}

}  // namespace content::screens
