// The coins box: a gift that bobs while closed and pops when opened, and its video button.

#include "content/screens/ScreenPieces.h"
#include "content/screens/rewards/RewardLooks.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/rewards/CoinsBox.h"

namespace content::screens {

namespace ui = engine::ui;
namespace palette = kit::palette;

namespace {
constexpr int kCoinBox = 258;
constexpr int kOpen = 255;
}  // namespace

CoinsBox& CoinsBoxLook(ui::RectTransform& parent) {
    auto& widget = Spot(parent, "coinsBox", {760, 220});
    // Switched off before CoinsBox is added, so that its enabling waits until the fields below are
    // filled. The user of the box switches it on.
    widget.gameObject().SetActive(false);
    auto& box = widget.gameObject().AddComponent<CoinsBox>();

    auto& gift = Spot(widget, "Gift", {190, 190}, {-170, 30});
    kit::Icon(gift, "kit/gift", 170);
    auto& animator = gift.gameObject().AddComponent<engine::Animator>();
    // The bobbing state comes first and the pop second. States are known by these exact strings,
    // so keep the spelling in step with the code that plays them.
    animator.controller = rewards::PulseMotion("Noraml", "Get");
    box.animator = animator;
    TableLabel(widget, kCoinBox, "Coin box", {380, 90}, 58, palette::Ink).At(130, 50);
    // The range is fixed text and is not worked out from what the box pays.
    kit::Coin(widget, "1500-1999", 48, 300).At(130, -10);

    auto open = kit::VideoButton(widget, "playAdButton", "Open", kit::Mint, rewards::kVideoButton);
    open.At(0, rewards::kVideoButtonY);
    LocaliseButton(open.get(), kOpen);
    box.playAdButton = open.get();
    // The gift itself serves as this point, so moving the gift moves it too.
    box.goGoldStartPosition = &gift;
    box.goTips = &rewards::NoVideoTip(widget);
    return box;
}

}  // namespace content::screens
