// The rate-us prompt: a card asking for a rating, a row of five stars that light up to the one
// tapped, "Rate us" and "Later"; and over it, once the review flow has ended, the thank-you card
// with its 1000 coins and a claim button.

#include <fmt/format.h>

#include "content/screens/ScreenPieces.h"
#include "content/screens/rewards/RewardLooks.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/rewards/RateUsUIPanel.h"

namespace content::screens {

namespace ui = engine::ui;
namespace palette = kit::palette;
using engine::Vec2;

namespace {

constexpr int kEnjoying = 360;
constexpr int kRateUs = 361;
constexpr int kLater = 362;
constexpr int kHowManyStars = 440;
constexpr int kThankYou = 441;
constexpr int kGiftForYou = 442;

constexpr int kStars = 5;
constexpr float kStar = 140;
constexpr float kStarGap = 154;
// How far a star sinks while held, as the kit's buttons do.
constexpr float kStarSink = 10;

// A star control: the dark star, the lit one over it (switched by the panel), and a clear face that
// takes the touch; it sinks while held and chooses `value` stars.
void StarControl(ui::RectTransform& row, RateUsUIPanel& panel, int value) {
    auto& slot = Spot(row, fmt::format("Star{}", value), Vec2(kStar), {(value - 3) * kStarGap, 0});
    ui::Image& hit = Shade(slot, "Hit", palette::White.WithAlpha(0));
    auto& face = Area(slot, "Face");
    kit::Star(face, false, kStar);
    auto lit = kit::Star(face, true, kStar);
    lit.gameObject().SetName("Lit");
    panel.starList.emplace_back(&lit.gameObject());
    auto& button = slot.gameObject().AddComponent<ui::Button>();
    button.targetGraphic = &hit;
    button.pressTarget = &face;
    button.pressOffset = {0, -kStarSink};
    engine::Ref<RateUsUIPanel> owner(&panel);
    button.onClick.AddListener(panel, [owner, value] {
        if (owner) owner->ButtonClick(value);
    });
}

void RatingCard(ui::RectTransform& root, RateUsUIPanel& panel) {
    auto& card = kit::Card(root, {900, 1000});
    card.gameObject().SetName("Rating");
    card.gameObject().AddComponent<kit::PopIn>();
    TableTitle(card, kEnjoying, "Enjoying the game?", {800, 130}, 84).At(0, 380);
    auto cat = kit::Icon(card, "kit/cat", 190);
    cat.At(0, 200);
    TableLabel(card, kHowManyStars, "How many stars would you give us?", {780, 80}, 48, palette::Ink).At(0, 60);
    auto& row = Spot(card, "Stars", {kStars * kStarGap, kStar}, {0, -70});
    for (int value = 1; value <= kStars; ++value) StarControl(row, panel, value);

    auto submit = kit::Button(card, "submitButton", "Rate us", kit::Mint, {520, 150});
    submit.At(0, -250);
    LocaliseButton(submit.get(), kRateUs);
    panel.submitButton = submit.get();
    auto later = kit::Button(card, "notNowButton", "Later", kit::Violet, {360, 110});
    later.At(0, -395);
    LocaliseButton(later.get(), kLater);
    panel.notNowButton = later.get();
}

void GiftCard(ui::RectTransform& root, RateUsUIPanel& panel) {
    auto& view = Area(root, "goGet");
    Shade(view, "Dim", palette::Night.WithAlpha(0.55f));
    auto& card = kit::Card(view, {900, 1000});
    card.gameObject().AddComponent<kit::PopIn>();
    TableTitle(card, kThankYou, "Thank you!", {760, 130}, 90).At(0, 320);
    TableLabel(card, kGiftForYou, "A little gift for you", {740, 80}, 52, palette::Ink).At(0, 200);
    auto& coins = Spot(card, "diamondRectTransform", {220, 220}, {0, 30});
    kit::Icon(coins, "kit/coin", 200);
    panel.diamondRectTransform = &coins;
    auto amount = kit::Title(card, "X1000", {500, 120}, 96, palette::Gold);
    amount.At(0, -130);
    amount.gameObject().SetName("rewardsText");
    panel.rewardsText = amount.get();
    auto claim = kit::Button(card, "getButton", "Claim", kit::Gold, {480, 150});
    claim.At(0, -300);
    LocaliseButton(claim.get(), text::Claim);
    panel.getButton = claim.get();
    view.gameObject().SetActive(false);
    panel.goGet = &view.gameObject();
}

}  // namespace

engine::GameObject& RateUsPanel(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "RateUsUIPanel");
    auto& panel = root.gameObject().AddComponent<RateUsUIPanel>();
    Shade(root, "Dim", palette::Night.WithAlpha(0.8f));
    RatingCard(root, panel);
    GiftCard(root, panel);
    root.gameObject().SetActive(false);
    return root.gameObject();
}

}  // namespace content::screens
