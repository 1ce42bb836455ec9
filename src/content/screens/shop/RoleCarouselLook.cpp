// The role carousel: a row of cat cards that slides under the finger, the centred cat standing in
// the scene below it, and the buttons for that cat along the bottom.

#include <memory>

#include "content/screens/ScreenPieces.h"
#include "content/screens/shop/ShopLooks.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/shop/Cell.h"
#include "game/meta/shop/NewRoleUIPanel.h"
#include "game/meta/shop/ScrollView.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/carousel/Scroller.h"
#include "game/ui/screens/InternalStartPlayUIPanel.h"

namespace content::screens {

namespace ui = engine::ui;
namespace palette = kit::palette;
using engine::AnimationCurve;
using engine::Vec2;

namespace {

constexpr int kTitle = 640;
constexpr int kSelect = 214;
constexpr int kInUse = 215;
constexpr int kNotEnoughCoins = 288;
constexpr int kNoVideo = 219;
constexpr int kNew = 304;
constexpr int kOneVideo = 30;
constexpr int kTrial = 338;

// Canvas units between neighbouring cards, and how many intervals the track spans.
constexpr float kSpacing = 330;
constexpr float kInterval = 0.2f;
constexpr float kTrack = kSpacing / kInterval;
// Where the carousel and the buttons stand, from the bottom of the screen; the cat stands between
// them, where the run's role waits on the home screen.
constexpr float kCardsFromTop = 620;
constexpr float kButtonsFromBottom = 150;

// A tip that shows for a while each time it is switched on, then goes.
class BriefTip final : public engine::Component {
public:
    float seconds = 1.4f;

protected:
    void OnEnable() override { StartRoutine(Hold()); }

private:
    engine::Routine Hold() {
        co_await engine::Seconds(seconds);
        gameObject().SetActive(false);
    }
};

// The head is bright while its owned mark shows, and in dusk for a cat still to be won.
class BrightWhileShown final : public engine::Component {
public:
    engine::Ref<ui::Image> picture;

protected:
    void OnEnable() override { Tint({1, 1, 1, 1}); }
    void OnDisable() override { Tint({0.5f, 0.46f, 0.66f, 1}); }

private:
    void Tint(engine::Color color) {
        if (picture) picture->color = color;
    }
};

// While the carousel shows, the home screen's own controls and words step out of sight (and out of
// reach), so that the cat stands alone on the road between the cards and the buttons.
class HomeOutOfSight final : public engine::Component {
protected:
    void OnEnable() override {
        InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
        InternalStartPlayUIPanel* home = root ? root->GetInternalStartUIPanel() : nullptr;
        if (!home) return;
        ui::CanvasGroup* group = home->GetComponent<ui::CanvasGroup>();
        if (!group) group = &home->gameObject().AddComponent<ui::CanvasGroup>();
        group_ = group;
        alpha_ = group->alpha;
        blocks_ = group->blocksRaycasts;
        group->alpha = 0;
        group->blocksRaycasts = false;
    }
    void OnDisable() override {
        if (!group_) return;
        group_->alpha = alpha_;
        group_->blocksRaycasts = blocks_;
        group_.Reset();
    }

private:
    engine::Ref<ui::CanvasGroup> group_;
    float alpha_ = 1;
    bool blocks_ = true;
};

// The card's look along the track: from the left end to the right it slides across, growing toward
// the centre and shrinking away from it.
std::shared_ptr<const engine::AnimatorController> ScrollLook() {
    static const auto controller = [] {
        auto clip = std::make_shared<engine::AnimationClip>(Cell::AnimatorHash, 1.0f);
        clip->Property("", "X", AnimationCurve::Linear(0, -kTrack / 2, 1, kTrack / 2),
                       [](engine::Transform& t, float x) {
                           auto& rect = ui::RectTransform::Of(t.gameObject());
                           rect.SetAnchoredPosition({x, rect.anchoredPosition().y});
                       });
        clip->LocalScale("", AnimationCurve({{0, 0.7f, 0, 0},
                                             {0.3f, 0.84f, 0.6f, 0.6f},
                                             {0.5f, 1.0f, 0, 0},
                                             {0.7f, 0.84f, -0.6f, -0.6f},
                                             {1, 0.7f, 0, 0}}));
        engine::AnimatorController a;
        a.AddState(Cell::AnimatorHash, clip);
        return std::make_shared<const engine::AnimatorController>(std::move(a));
    }();
    return controller;
}

engine::GameObject& Tip(ui::RectTransform& parent, const char* name, int id, const char* fallback, Vec2 at) {
    auto tip = kit::Tip(parent, fallback, {560, 150});
    Localise(tip.get(), id);
    tip.At(at.x, at.y);
    tip.gameObject().SetName(name);
    tip.gameObject().AddComponent<BriefTip>();
    tip.gameObject().SetActive(false);
    return tip.gameObject();
}

engine::GameObject& CardLook(engine::Transform* parent) {
    auto& root = ui::RectTransform::Create("Cell");
    if (parent) root.transform().SetParent(parent, false);
    root.SetSizeDelta({288, 310});
    auto& cell = root.gameObject().AddComponent<Cell>();
    auto& animator = root.gameObject().AddComponent<engine::Animator>();
    animator.controller = ScrollLook();
    animator.speed = 0;
    animator.keepStateOnDisable = true;
    cell.animator = animator;

    // The button is the card: it grows while centred, and its face sinks while held.
    auto& hit = Spot(root, "button", {288, 310});
    auto& hitShade = Shade(hit, "Hit", {0, 0, 0, 0});
    auto& button = hit.gameObject().AddComponent<ui::Button>();
    button.targetGraphic = &hitShade;
    // The worn cat's card glows mint around its rim.
    auto& check = Area(hit, "goCheck", false);
    check.SetOffsetMin({-12, -12});
    check.SetOffsetMax({12, 12});
    Picture(check, kit::Art::Get().Sprite("kit/card"), palette::Mint).type = ui::Image::Type::Sliced;
    cell.goCheck = check.gameObject();
    auto& face = Area(hit, "Face");
    button.pressTarget = face;
    button.pressOffset = {0, -10};
    cell.button = button;
    Picture(face, kit::Art::Get().Sprite("kit/card")).type = ui::Image::Type::Sliced;

    auto& stage = Spot(face, "goUseImage", {230, 230}, {0, 34});
    Picture(stage, shop::Disc(0.5f), palette::Violet.WithAlpha(0.5f)).preserveAspect = true;
    auto& headRect = Spot(face, "headImage", {210, 210}, {0, 34});
    auto& head = Picture(headRect, nullptr);
    head.preserveAspect = true;
    cell.headImage = head;
    stage.gameObject().AddComponent<BrightWhileShown>().picture = head;
    cell.goUseImage = stage.gameObject();

    // The bonus along the card's foot: a heart or a coin with its amount, on a pill that turns
    // mint on the worn cat.
    auto& bonus = Spot(face, "goAttributeType", {200, 64}, {0, -112});
    auto& none = Area(bonus, "goAttributeNone");
    Picture(none, kit::Art::Get().Sprite("kit/badge", kit::Violet)).type = ui::Image::Type::Sliced;
    cell.goAttributeNone = none.gameObject();
    auto& worn = Area(bonus, "goAttributeCheck", false);
    Picture(worn, kit::Art::Get().Sprite("kit/badge", kit::Mint)).type = ui::Image::Type::Sliced;
    cell.goAttributeCheck = worn.gameObject();
    cell.goAttributeType = bonus.gameObject();
    auto hp = kit::Heart(bonus, true, 40);
    hp.At(-58, 0);
    hp.gameObject().SetName("goHp");
    cell.goHp = hp.gameObject();
    auto coin = kit::Icon(bonus, "kit/coin", 42);
    coin.At(-58, 0);
    coin.gameObject().SetName("goCrystal");
    cell.goCrystal = coin.gameObject();
    auto amount = kit::Label(bonus, "+1", {110, 52}, 40);
    amount.At(22, 0);
    amount.gameObject().SetName("attributeText");
    cell.attributeText = amount.get();

    auto fresh = kit::Badge(face, "NEW", kit::Pink, 48);
    Localise(fresh.get(), kNew);
    fresh.Anchor(0, 1).At(12, -12);
    fresh.gameObject().SetName("goNew");
    cell.goNew = fresh.gameObject();
    return root.gameObject();
}

void Carousel(ui::RectTransform& root, NewRoleUIPanel& panel) {
    auto& view = Spot(root, "scrollView", {1080, 400});
    view.SetAnchors({0.5f, 1}, {0.5f, 1});
    view.SetAnchoredPosition({0, -kCardsFromTop});
    // Takes the drags between and beside the cards.
    Shade(view, "DragArea", {0, 0, 0, 0});
    auto& scroller = view.gameObject().AddComponent<Scroller>();
    scroller.unitsPerItem = kSpacing;
    auto& carousel = view.gameObject().AddComponent<ScrollView>();
    carousel.scroller = scroller;
    carousel.cellPrefab = engine::Template("Cell", CardLook);
    carousel.cellInterval = kInterval;
    auto& cards = Area(view, "Cards");
    carousel.cellContainer = cards;
    panel.scrollView = carousel;
}

void Buttons(ui::RectTransform& root, NewRoleUIPanel& panel) {
    auto& bar = Spot(root, "Buttons", {1080, 200});
    bar.SetAnchors({0.5f, 0}, {0.5f, 0});
    bar.SetAnchoredPosition({0, kButtonsFromBottom});
    const Vec2 size{520, 150};

    auto use = kit::Button(bar, "useButton", "Select", kit::Cyan, size);
    LocaliseButton(use.get(), kSelect);
    panel.useButton = Hidden(use).get();
    auto gold = kit::PriceButton(bar, "goldUnlockButton", "X1200", size);
    panel.goldUnlockButton = Hidden(gold).get();
    panel.goldText = kit::ButtonLabel(gold.get());
    auto video = kit::VideoButton(bar, "adUnlockButton", "Watch ad", kit::Mint, size);
    panel.adUnlockButton = Hidden(video).get();
    panel.adNumber = kit::ButtonLabel(video.get());
    if (panel.adNumber) Localise(*panel.adNumber, kOneVideo);
    auto inUse = kit::Badge(bar, "In use", kit::Mint, 120);
    Localise(inUse.get(), kInUse);
    inUse.gameObject().SetName("goInUseButton");
    inUse.gameObject().SetActive(false);
    panel.goInUseButton = inUse.gameObject();
    auto trial = kit::Button(bar, "goTrial", "Trial", kit::Violet, size);
    trial.gameObject().SetActive(false);
    panel.goTrial = trial.gameObject();
    panel.goTrialText = kit::ButtonLabel(trial.get());
    if (panel.goTrialText) Localise(*panel.goTrialText, kTrial);

    panel.goGoldTips = Tip(bar, "goGoldTips", kNotEnoughCoins, "Not enough coins", {0, 190});
    panel.goAdTap = Tip(bar, "goAdTap", kNoVideo, "No video right now. Try again later.", {0, 190});
}

}  // namespace

engine::GameObject& RoleCarouselPanel(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "NewRoleUIPanel");
    auto& panel = root.gameObject().AddComponent<NewRoleUIPanel>();
    panel.spriteOf = [](const std::string& name) { return shop::CatalogueSprite(name); };
    root.gameObject().AddComponent<HomeOutOfSight>();
    // The scene stays in sight around the cat, out of reach.
    Shade(root, "Blocker", {0, 0, 0, 0});
    auto& top = Spot(root, "Header", {1080, kCardsFromTop + 260});
    top.SetAnchors({0, 1}, {1, 1});
    top.SetPivot({0.5f, 1});
    top.SetSizeDelta({0, kCardsFromTop + 260});
    Picture(top, nullptr, palette::Night.WithAlpha(0.92f));
    auto title = TableTitle(root, kTitle, "Choose your cat", {760, 120}, 80);
    title.Anchor(0.5f, 1).At(0, -250);
    auto close = kit::RoundButton(root, "closeButton", "kit/close", 110);
    close.Anchor(1, 1).At(-60, -250);
    panel.closeButton = close.get();

    auto& foot = Spot(root, "Footer", {1080, kButtonsFromBottom * 2 + 60});
    foot.SetAnchors({0, 0}, {1, 0});
    foot.SetPivot({0.5f, 0});
    foot.SetSizeDelta({0, kButtonsFromBottom * 2 + 60});
    Picture(foot, nullptr, palette::Night.WithAlpha(0.92f));

    Carousel(root, panel);
    Buttons(root, panel);
    root.gameObject().SetActive(false);
    return root.gameObject();
}

}  // namespace content::screens
