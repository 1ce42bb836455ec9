// The shop's cell: a card with the record's picture, its bonus badge, its marks and one of three
// buttons (select, buy with coins, watch videos), and the two tips its buttons can raise.

#include "content/screens/shop/ShopCellLook.h"
#include "content/kit/PassingTip.h"
#include "content/screens/ScreenPieces.h"
#include "content/screens/shop/ShopLooks.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/shop/RoleItem.h"

namespace content::screens::shop {

namespace ui = engine::ui;
namespace palette = kit::palette;

namespace {

// Numbers passed to Localise and LocaliseButton for the cell's fixed wordings; the English strings
// beside them are what the pieces are built with.
constexpr int kSelect = 214;
constexpr int kInUse = 215;
constexpr int kNotEnoughCoins = 288;
constexpr int kNoVideo = 219;
constexpr int kNew = 304;
constexpr int kOneVideo = 30;

// Shades a picture while its object shows: the lock's veil dims the head under it.
class DuskWhileShown final : public engine::Component {
public:
    // Assigned after the component is added, so Tint has to test it.
    engine::Ref<ui::Image> picture;

protected:
    void OnEnable() override { Tint(kDusk); }
    void OnDisable() override { Tint(engine::Color{1, 1, 1, 1}); }

private:
    static constexpr engine::Color kDusk{0.74f, 0.7f, 0.9f, 1};
    void Tint(engine::Color color) {
        if (picture) picture->color = color;
    }
};

// Builds a tip that starts hidden. PassingTip gets 1.2 seconds for it, and the returned object
// goes into the item's field, through which it can be switched on.
engine::GameObject& Tip(ui::RectTransform& cell, const char* name, int id, const char* fallback) {
    // Over the cell's lower half, pointing at its button, so that the picture stays in sight.
    auto tip = kit::Tip(cell, fallback, {300, 120});
    Localise(tip.get(), id);
    tip.At(0, -36);
    tip.gameObject().SetName(name);
    tip.gameObject().AddComponent<kit::PassingTip>().seconds = 1.2f;
    tip.gameObject().SetActive(false);
    return tip.gameObject();
}

}  // namespace

// Wraps the builder in a template, so the whole cell is put together in code each time the builder
// runs. Order matters inside: children made later lie over earlier ones, which is why the touch
// area and faces come first and the tips last.
engine::Template CellTemplate() {
    return engine::Template("RoleItem", [](engine::Transform* parent) -> engine::GameObject& {
        auto& cell = ui::RectTransform::Create("RoleItem");
        // The parent may be null; the cell then stays a root of its own.
        if (parent) cell.transform().SetParent(parent, false);
        cell.SetSizeDelta(kCellSize);
        auto& item = cell.gameObject().AddComponent<RoleItem>();

        // The whole cell is the browse control; its faces lie under everything else.
        auto& hit = Shade(cell, "bgButton", {0, 0, 0, 0});
        auto& browse = hit.gameObject().AddComponent<ui::Button>();
        // The fully transparent shade is the button's graphic, giving the whole cell a surface to
        // touch without showing anything.
        browse.targetGraphic = &hit;
        item.bgButton = browse;
        auto& bg = Area(cell, "goBg");
        auto& face = Picture(bg, kit::Art::Get().Sprite("kit/card"));
        face.type = ui::Image::Type::Sliced;
        item.goBg = bg.gameObject();
        auto& bgUse = Area(cell, "goBgUse", false);
        auto& faceUse = Picture(bgUse, kit::Art::Get().Sprite("kit/card"), palette::Mint);
        faceUse.type = ui::Image::Type::Sliced;
        item.goBgUse = bgUse.gameObject();

        auto& headRect = Spot(cell, "head", {230, 230}, {0, 42});
        // Starts with no sprite; the item holds the image so that the record's picture can be put
        // in later.
        auto& head = Picture(headRect, nullptr);
        head.preserveAspect = true;
        item.head = head;

        // Locked: the picture turns to dusk, deepest at its rim.
        auto& veil = Spot(cell, "goUnlock", {260, 250}, {0, 38});
        // The disc's own opacity is multiplied by the plum's 0.55: about 0.08 in the middle (0.15
        // * 0.55) and 0.55 near the rim, so the head stays recognisable. All cells share the one
        // cached disc.
        Picture(veil, Disc(0.15f), palette::Plum.WithAlpha(0.55f)).preserveAspect = true;
        // Sits on the veil but tints the head, so switching goUnlock on or off changes both
        // together.
        veil.gameObject().AddComponent<DuskWhileShown>().picture = head;
        item.goUnlock = veil.gameObject();

        auto& browseFrame = Area(cell, "goBrowseImage", false);
        // Offsets of 8 units outwards on every side make the frame 16 units wider and taller than
        // the cell.
        browseFrame.SetOffsetMin({-8, -8});
        browseFrame.SetOffsetMax({8, 8});
        auto& frame = Picture(browseFrame, kit::Art::Get().Sprite("kit/tab_on", kit::Pink));
        frame.type = ui::Image::Type::Sliced;
        frame.color = {1, 1, 1, 0.55f};
        item.goBrowseImage = browseFrame.gameObject();
        // Sent to the back after the faces were made, so only the 8-unit rim shows around them.
        // Left in its place, the half-transparent frame would cover the head.
        browseFrame.transform().SetAsFirstSibling();

        auto use = kit::Badge(cell, "In use", kit::Mint, 58);
        Localise(use.get(), kInUse);
        use.At(0, -118);
        use.gameObject().SetName("goUse");
        item.goUse = use.gameObject();

        const engine::Vec2 buttonSize{250, 92};
        auto select = kit::Button(cell, "selectButton", "Select", kit::Cyan, buttonSize);
        // The "In use" badge and the three buttons all stand at (0, -118). They are built visible
        // here, so whatever drives the item has to leave only one of them on.
        select.At(0, -118);
        LocaliseButton(select.get(), kSelect);
        item.selectButton = select.get();
        auto gold = kit::PriceButton(cell, "goldButton", "1500", buttonSize);
        gold.At(0, -118);
        item.goldButton = gold.get();
        item.goldButtonText = kit::ButtonLabel(gold.get());
        auto video = kit::VideoButton(cell, "adButton", "Watch ad", kit::Mint, buttonSize);
        video.At(0, -118);
        item.adButton = video.get();
        item.adButtonText = kit::ButtonLabel(video.get());
        // A button may have no label to give, so the pointer is tested before it is dereferenced.
        if (item.adButtonText) Localise(*item.adButtonText, kOneVideo);

        auto coinBonus = kit::Badge(cell, "+5%", kit::Gold, 50);
        // Left of the red point, which keeps the corner.
        coinBonus.Anchor(1, 1).At(-54, -14);
        coinBonus.gameObject().SetName("goGold");
        item.goGold = coinBonus.gameObject();
        item.goldText = coinBonus.get();
        auto hp = kit::Badge(cell, "+1", kit::Violet, 50);
        // The same corner spot as the coin bonus, so the two badges would overlap if both were
        // shown.
        hp.Anchor(1, 1).At(-54, -14);
        hp.gameObject().SetName("goHp");
        // Hung on the middle of the badge's left edge and moved 30 units further left, so the
        // heart stands before the amount and hides with the badge.
        kit::Heart(hp.rect(), true, 34).Anchor(0, 0.5f).At(-30, 0);
        item.goHp = hp.gameObject();
        item.hpText = hp.get();

        auto fresh = kit::Badge(cell, "NEW", kit::Pink, 50);
        Localise(fresh.get(), kNew);
        fresh.Anchor(0, 1).At(14, -14);
        fresh.gameObject().SetName("goNew");
        item.goNew = fresh.gameObject();
        auto& red = Spot(cell, "goRed", {44, 44});
        // Both anchors on the top right corner keep the point there whatever the cell's size.
        red.SetAnchors({1, 1}, {1, 1});
        red.SetAnchoredPosition({-4, -4});
        Picture(red, kit::Art::Get().Sprite("kit/dot"));
        item.goRed = red.gameObject();

        // Made last so that both tips lie over the buttons and badges.
        item.goGoldTips = Tip(cell, "goGoldTips", kNotEnoughCoins, "Not enough coins");
        item.goAdTips = Tip(cell, "goAdTips", kNoVideo, "No video right now. Try again later.");
        return cell.gameObject();
    });
}

}  // namespace content::screens::shop
