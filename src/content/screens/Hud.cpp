#include "content/screens/Hud.h"

#include "content/run/parts/SoundLoader.h"
#include "content/screens/OverlayFade.h"
#include "content/screens/ScreenArt.h"
#include "content/screens/ScreenMotion.h"
#include "content/screens/ScreenPieces.h"
#include "content/startup/StartupArt.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/run/visuals/PortalMask.h"
#include "game/ui/screens/GoldMoveAnimator.h"
#include "game/ui/screens/InternalUIController.h"
#include "game/ui/screens/NewStarItem.h"
#include "game/ui/screens/ProgressScoreUIPanel.h"

namespace content::screens {

namespace ui = engine::ui;
using engine::Color;
using engine::Vec2;
namespace palette = kit::palette;

namespace {

constexpr int kInvincible = 242;

// The bar along the top: its length and height, and how far below the top its middle runs.
constexpr Vec2 kBar{660, 34};
constexpr float kBarRow = 72;
constexpr float kMarkSize = 78;
constexpr Vec2 kHeart{52, 47};

// One progress mark: a dark picture with the lit one over it, which the mark's states light.
engine::Template Mark(const char* name, std::shared_ptr<ui::Sprite> dark, std::shared_ptr<ui::Sprite> lit) {
    return engine::Template(name, [name, dark, lit](engine::Transform* parent) -> engine::GameObject& {
        auto& rect = PanelRoot(parent, name);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta(Vec2(kMarkSize));
        Picture(rect, dark);
        auto& litRect = Spot(rect, "Lit", Vec2(kMarkSize));
        Picture(litRect, lit);
        auto& item = rect.gameObject().AddComponent<NewStarItem>();
        item.goStar = &litRect.gameObject();
        auto& animator = rect.gameObject().AddComponent<engine::Animator>();
        animator.controller = motion::Mark();
        // The lighting shows while the game's time stands still, as at the finish.
        animator.unscaledTime = true;
        item.goStarAnimator = animator;
        return rect.gameObject();
    });
}

// The bar: the fill, the marks along it and the score under it.
ProgressScoreUIPanel& ProgressBar(ui::RectTransform& root, InternalUIController& hud) {
    auto& top = Spot(root, "progressScoreUIPanel", {1080, 300});
    top.SetAnchors({0.5f, 1}, {0.5f, 1});
    top.SetPivot({0.5f, 1});
    auto& bar = top.gameObject().AddComponent<ProgressScoreUIPanel>();
    hud.progressScoreUIPanel = bar;
    // Measured from the panel's middle, which lies half its height below the top.
    const float barY = 150 - kBarRow;

    auto& back = Spot(top, "progressBG", kBar, {-kBar.x / 2, barY});
    back.SetPivot({0, 0.5f});
    auto& backImage = Picture(back, kit::Art::Get().Sprite("kit/bar_track"));
    backImage.type = ui::Image::Type::Sliced;
    backImage.pixelsPerUnitMultiplier = 28 / kBar.y;
    bar.progressBG = backImage;
    const float inset = kBar.y * 0.16f;
    auto& fill = Spot(back, "progressImage", kBar - 2 * inset);
    auto& fillImage = Picture(fill, startup::art::Pill(kBar - 2 * inset, palette::Cyan));
    fillImage.type = ui::Image::Type::Filled;
    fillImage.fillMethod = ui::Image::FillMethod::Horizontal;
    fillImage.fillOrigin = ui::Image::Left;
    fillImage.fillAmount = 0;
    bar.progressImage = fillImage;

    auto& marks = Area(top, "goParent");
    bar.goParent = marks;
    bar.goStar = Mark("Star", kit::Art::Get().Sprite("kit/star_dark"), kit::Art::Get().Sprite("kit/star_lit"));
    bar.goCrown = Mark("Crown", art::Crown(kMarkSize, false), art::Crown(kMarkSize, true));
    bar.goTrophy = Mark("Trophy", art::Trophy(kMarkSize, false), art::Trophy(kMarkSize, true));

    // The score on a pill in the middle, under the bar; its colour is the phase's.
    const Vec2 pill{210, 88};
    auto& score = Spot(top, "scoreTextBG", pill, {0, barY - 100});
    auto& scoreBack = Picture(score, startup::art::Pill(pill, palette::White), ProgressScoreUIPanel::kNormalPhase);
    bar.scoreTextBG = scoreBack;
    auto shadow = kit::Label(score, "0", pill - Vec2(30, 16), 60, palette::Plum.WithAlpha(0.6f)).At(0, -4);
    shadow.gameObject().SetName("scoreTextTwo");
    bar.scoreTextTwo = shadow.get();
    auto number = kit::Label(score, "0", pill - Vec2(30, 16), 60, palette::White);
    number.gameObject().SetName("scoreText");
    bar.scoreText = number.get();
    auto& bounce = score.gameObject().AddComponent<engine::Animator>();
    bounce.controller = motion::Bounce("Score", 1.18f, 0.2f);
    bar.scoreTextAnimator = bounce;

    auto pause = kit::RoundButton(top, "stopButton", "kit/pause", 96);
    pause.Anchor(0, 1).At(36, -kBarRow + 48);
    hud.stopButton = pause.get();
    return bar;
}

// The hearts on the left under the bar; the heart template is an outline with its fill as the
// first child, both off until the HUD switches them.
void Hearts(ui::RectTransform& root, InternalUIController& hud) {
    auto& row = Spot(root, "goParentHp", {420, kHeart.y});
    row.SetAnchors({0, 1}, {0, 1});
    row.SetPivot({0, 0.5f});
    row.SetAnchoredPosition({44, -190});
    auto& layout = row.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    layout.spacing = 10;
    layout.childAlignment = ui::Alignment::MiddleLeft;
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    hud.goParentHp = row;

    hud.goHp = engine::Template("Heart", [](engine::Transform* parent) -> engine::GameObject& {
        auto& heart = PanelRoot(parent, "Heart");
        heart.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        heart.SetSizeDelta(kHeart);
        Picture(heart, kit::Art::Get().Sprite("kit/heart_empty")).SetEnabled(false);
        auto& fill = Spot(heart, "Fill", kHeart);
        Picture(fill, kit::Art::Get().Sprite("kit/heart_full")).SetEnabled(false);
        return heart.gameObject();
    });
    hud.goLove = engine::Template("FlyingHeart", [](engine::Transform* parent) -> engine::GameObject& {
        auto& heart = PanelRoot(parent, "FlyingHeart");
        heart.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        heart.SetSizeDelta(kHeart * 1.3f);
        Picture(heart, kit::Art::Get().Sprite("kit/heart_full"));
        heart.gameObject().AddComponent<GoldMoveAnimator>();
        return heart.gameObject();
    });
    hud.goNewHp = Spot(root, "goNewHp", kHeart);
}

// The coins picked up in this run, on the right under the bar; pick-up flights land on it.
void Coins(ui::RectTransform& root, InternalUIController& hud) {
    auto coins = kit::Coin(root, "0", 62, 210);
    coins.Anchor(1, 1).At(-30, -160);
    coins.gameObject().SetName("goCoins");
    hud.goCoins = &coins.gameObject();
    hud.goCoinsText = coins.get();
    hud.skillBg = coins.rect();
    auto& bounce = coins.gameObject().AddComponent<engine::Animator>();
    bounce.controller = motion::Bounce("Coins");
    hud.coinsAnimator = bounce;
}

// The overlay that covers a cut between the 3D and the 2D view, in the look of each theme.
void Portal(ui::RectTransform& root, InternalUIController& hud) {
    auto& cover = Area(root, "portalMask");
    auto& mask = cover.gameObject().AddComponent<PortalMask>();
    hud.portalMask = mask;
    const auto view = [&](const char* name, engine::Ref<engine::GameObject>& field) {
        auto& area = Area(cover, name, false);
        field = &area.gameObject();
        auto& one = Area(area, "ThemeOne");
        Picture(one, art::Gradient(palette::Violet, palette::Pink));
        auto& two = Area(area, "ThemeTwo");
        Picture(two, art::Gradient(palette::Cyan, palette::Mint));
        mask.allCSMThemeOne.emplace_back(&one.gameObject());
        mask.allCSMThemeTwo.emplace_back(&two.gameObject());
    };
    view("go3DCSM", mask.go3DCSM);
    view("go2DCSM", mask.go2DCSM);
    // The mask feeds its opacity to a renderer's "Alpha"; the fade carries it to the pictures.
    auto& relay = cover.gameObject().AddComponent<engine::MeshRenderer>();
    relay.SetSharedMaterial(std::make_shared<engine::Material>(engine::Shader::Transparent()));
    mask.allRenderer.emplace_back(&relay);
    auto& fade = cover.gameObject().AddComponent<OverlayFade>();
    fade.source = relay;
    fade.group = cover.gameObject().AddComponent<ui::CanvasGroup>();
    fade.group->blocksRaycasts = false;
}

}  // namespace

engine::GameObject& Hud(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "InternalUIController");
    auto& hud = root.gameObject().AddComponent<InternalUIController>();
    Portal(root, hud);
    ProgressBar(root, hud);
    Hearts(root, hud);
    Coins(root, hud);

    auto home = kit::RoundButton(root, "returnButton", "kit/house", 96);
    home.Anchor(1, 1).At(-36, -kBarRow + 48);
    hud.returnButton = home.get();

    auto invincible = kit::Badge(root, "Invincible", kit::Gold, 56);
    invincible.Anchor(0.5f, 1).At(0, -300);
    Localise(invincible.get(), kInvincible);
    invincible.gameObject().SetName("goInvincibleTime");
    hud.goInvincibleTime = &invincible.gameObject();

    hud.goSkill = &Area(root, "goSkill").gameObject();
    auto& items = Area(root, "skillItemParent");
    hud.skillItemParent = items;
    hud.goSkillItem = engine::Template("SkillItem", [](engine::Transform* parent) -> engine::GameObject& {
        auto& item = PanelRoot(parent, "SkillItem");
        Picture(item, startup::art::Glow(200), palette::Gold.WithAlpha(0.5f));
        return item.gameObject();
    });

    // The combo badge; nothing in the run plays it.
    auto& combo = Spot(root, "Combo", {600, 140}, {0, 380});
    auto& comboAnimator = combo.gameObject().AddComponent<engine::Animator>();
    comboAnimator.controller = motion::Combo();
    hud.comboAnimator = comboAnimator;
    hud.comboText.emplace_back(kit::Title(combo, "", {560, 130}, 96, palette::Gold).get());

    auto& fall = root.gameObject().AddComponent<engine::AudioSource>();
    root.gameObject().AddComponent<run::SoundLoader>().Add(run::SoundAddress("fall"), fall);
    hud.audioSourceInternal = fall;
    return root.gameObject();
}

}  // namespace content::screens
