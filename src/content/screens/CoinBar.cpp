/*
 * Builds the bar that counts coins and stars and wires its pieces to the TokensUIPanel on the
 * root. The coin pill stands in the top left corner with the star count to its right, and a
 * separate area is set aside for coins in flight. Those coins are not built with the bar: the
 * panel gets FlyingCoin as a template.
 */
#include "content/screens/CoinBar.h"

#include "content/screens/HugsText.h"
#include "content/screens/ScreenPieces.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/screens/GoldMoveAnimator.h"
#include "game/ui/screens/TokensUIPanel.h"

namespace content::screens {

namespace ui = engine::ui;
using engine::Vec2;

namespace {

constexpr float kFlyingCoin = 70;

engine::GameObject& FlyingCoin(engine::Transform* parent) {
    auto& coin = PanelRoot(parent, "FlyingCoin");
    coin.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    coin.SetSizeDelta(Vec2(kFlyingCoin));
    Picture(coin, kit::Art::Get().Sprite("kit/coin"));
    coin.gameObject().AddComponent<GoldMoveAnimator>();
    return coin.gameObject();
}

}  // namespace

engine::GameObject& CoinBar(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "TokensUIPanel");
    auto& panel = root.gameObject().AddComponent<TokensUIPanel>();
    auto counter = kit::CoinCounter(root, "Coins", "0", "coinsButton", {330, 92});
    // The counter hands out its button and amount but not the pill around them, so the pill is
    // reached as the button's parent. The button must stay a direct child of the pill for this to
    // hold.
    auto& pill = *counter.plus.rect().transform().parent()->gameObject().GetComponent<ui::RectTransform>();
    // Anchors and pivot share the top left corner, so a change of width moves only the pill's
    // right edge.
    pill.SetAnchors({0, 1}, {0, 1});
    pill.SetPivot({0, 1});
    pill.SetAnchoredPosition({30, -34});
    panel.coinsText = counter.amount.get();
    auto& hug = pill.gameObject().AddComponent<HugsText>();
    hug.pill = &pill;
    hug.text = &counter.amount.get();
    // For a text stretched across the pill, sizeDelta.x is its width less the pill's, so the sum
    // is the width of the text: -130 and 330 would give 200. It is taken here while the pill has
    // its full built width.
    hug.maxTextWidth = counter.amount.rect().sizeDelta().x + pill.sizeDelta().x;
    panel.coinsButton = counter.plus.get();
    if (engine::Transform* icon = pill.transform().Find("Icon")) {
        panel.goldIcon = icon->gameObject().GetComponent<ui::RectTransform>();
    }
    auto& dot = Spot(counter.plus.rect(), "goRad", Vec2(26), {22, 22});
    Picture(dot, kit::Art::Get().Sprite("kit/dot"));
    panel.goRad = &dot.gameObject();
    auto stars = kit::Coin(root, "0", 56, 200);
    stars.Anchor(0, 1).At(380, -52);
    // The star count reuses the coin piece, so its icon is swapped for a star.
    if (engine::Transform* icon = stars.rect().transform().Find("Icon")) {
        icon->gameObject().GetComponent<ui::Image>()->sprite = kit::Art::Get().Sprite("kit/star_lit");
    }
    panel.goStar = &stars.gameObject();
    panel.goStarText = stars.get();
    // The coins fly over the bar and everything under it.
    panel.tokenParent = Area(root, "tokenParent");
    // A template rather than a finished coin, so that more than one can be made from it.
    panel.goMoveGold = engine::Template("FlyingCoin", FlyingCoin);
    return root.gameObject();
}

}  // namespace content::screens
