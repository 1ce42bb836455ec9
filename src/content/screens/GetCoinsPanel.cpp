/*
 * Builds the free-coins pop-up under the given parent and returns its root. The root carries a
 * GoldUIPanel, whose fields are pointed at the card, texts, buttons and tip as these are built. No
 * click handlers are attached here.
 */
#include "content/screens/GetCoinsPanel.h"

#include "content/screens/RunPanelsDialog.h"
#include "content/screens/ScreenPieces.h"
#include "content/screens/ShownWhileOff.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/screens/GoldUIPanel.h"

namespace content::screens {

namespace palette = kit::palette;

namespace {
// Text ids.
constexpr int kFreeCoins = 285;
constexpr int kGet = 213;
constexpr int kNoVideo = 219;
constexpr int kTomorrow = 289;
}  // namespace

engine::GameObject& GetCoinsPanel(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "GoldUIPanel");
    auto& panel = root.gameObject().AddComponent<GoldUIPanel>();
    auto& card = Dialog(root, {820, 760});
    panel.goBG = card;
    TableTitle(card, kFreeCoins, "Free coins", {720, 130}, 90).At(0, 250);
    auto amount = kit::Coin(card, "300", 110, 360);
    amount.At(30, 60);
    panel.goldText = amount.get();
    panel.startVec = amount.rect();

    // Once today's videos are spent the button gives way to a line saying when to come back.
    auto tomorrow = TableLabel(card, kTomorrow, "Come back tomorrow", {680, 90}, 54, palette::Violet);
    // Shares its spot with the button below, so the two must not show together.
    tomorrow.At(0, -150);
    auto get = kit::VideoButton(card, "getButton", "Get", kit::Mint, {480, 150});
    get.At(0, -150);
    LocaliseButton(get.get(), kGet);
    panel.getButton = get.get();
    // Sits on the card rather than on the button, so switching the button off leaves this
    // component's own object on.
    auto& swap = card.gameObject().AddComponent<ShownWhileOff>();
    swap.watched = &get.gameObject();
    swap.shown = &tomorrow.gameObject();

    // The videos left today, on the button's corner.
    auto left = kit::Badge(get.rect(), "3", kit::Pink, 70);
    // Pinned to the button's top right corner and parented to it, so the count moves and hides
    // with the button.
    left.rect().SetAnchors({1, 1}, {1, 1});
    left.At(-10, -6);
    panel.goRed = &left.gameObject();
    panel.redText = left.get();

    auto close = kit::RoundButton(card, "closeButton", "kit/close", 100);
    close.Anchor(1, 1).At(20, 20);
    panel.closeButton = close.get();
    auto tips = kit::Tip(card, "No video right now.", {520, 190});
    tips.At(120, -20);
    Localise(tips.get(), kNoVideo);
    panel.goTips = &tips.gameObject();
    // Starts hidden; the panel reaches it through goTips.
    tips.gameObject().SetActive(false);
    return root.gameObject();
}

}  // namespace content::screens
