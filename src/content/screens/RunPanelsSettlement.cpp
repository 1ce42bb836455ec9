// The settlement panel's template: the lit icons over the card, the song and score, the reward
// widgets' places, and the claim buttons.

#include <string>

#include "content/run/parts/SoundLoader.h"
#include "content/screens/RunPanels.h"
#include "content/screens/RunPanelsDialog.h"
#include "content/screens/ScreenArt.h"
#include "content/screens/ScreenPieces.h"
#include "content/screens/rewards/RewardLooks.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/rewards/CoinsBox.h"
#include "game/meta/rewards/LuckyTurntable.h"
#include "game/meta/rewards/PulleyItem.h"
#include "game/ui/screens/SettlementUIPanel.h"
#include "game/ui/screens/StarCrownShowAnimator.h"

namespace content::screens {

namespace ui = engine::ui;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Vec2;
namespace palette = kit::palette;

namespace {

constexpr int kComplete = 250;
constexpr int kNewBest = 251;
constexpr int kNoThanks = 212;

// Positions on the card are measured from its centre, so its top edge is at y = 450 and its bottom
// edge at -450.
constexpr Vec2 kCard{860, 900};
// The icon rows stand on the card's top edge; the middle one is larger and raised.
constexpr float kIcon = 170;
constexpr float kMiddleGrowth = 1.3f;

// Writes only the alpha and keeps the picture's tint. An object without an Image is left alone.
void SetAlpha(engine::Transform& t, float alpha) {
    if (auto* image = t.gameObject().GetComponent<ui::Image>()) image->color.a = alpha;
}

// Scale runs from `from` to `swell` at half time and settles at 1. Alpha rises from 0 over the
// first 30% only when `from` is below 1; otherwise it holds at 1. "Win_Star" goes 0.2, 1.4 at
// 0.225 s, 1 at 0.45 s, and is opaque by 0.135 s, while "ScoerLine" starts at 1 and so pulses
// without fading.
std::shared_ptr<AnimationClip> Pop(const std::string& name, float from, float swell, float seconds) {
    auto clip = std::make_shared<AnimationClip>(name, seconds);
    clip->LocalScale("", AnimationCurve{{0, from}, {seconds * 0.5f, swell}, {seconds, 1}})
        .Property("", "Alpha", AnimationCurve::Linear(0, from < 1 ? 0.0f : 1.0f, seconds * 0.3f, 1), SetAlpha);
    return clip;
}

// The lit look's states: "Win_Star" lands it with a pop, "Home_Star" lights it more gently and
// "ScoerLine" pulses it once.
std::shared_ptr<const engine::AnimatorController> LitMotion() {
    // Built on the first call and shared by all the icons' animators. It is handed out as const,
    // because a change for one icon would show on every other.
    static const std::shared_ptr<const engine::AnimatorController> shared = [] {
        auto controller = std::make_shared<engine::AnimatorController>();
        auto still = std::make_shared<AnimationClip>("Idle", 0.1f);
        still->LocalScale("", AnimationCurve::Constant(0, 1, 1));
        controller->AddState("Idle", still)
            .AddState("Win_Star", Pop("Win_Star", 0.2f, 1.4f, 0.45f))
            .AddState("Home_Star", Pop("Home_Star", 0.5f, 1.15f, 0.6f))
            .AddState("ScoerLine", Pop("ScoerLine", 1.0f, 1.2f, 0.3f));
        return controller;
    }();
    return shared;
}

using SpriteFor = std::shared_ptr<ui::Sprite> (*)(float size, bool lit);

// The size goes unused because this art is a ready sprite; the parameter is there so that the
// function fits SpriteFor beside Crown and Trophy.
std::shared_ptr<ui::Sprite> StarArt(float, bool lit) {
    return kit::Art::Get().Sprite(lit ? "kit/star_lit" : "kit/star_dark");
}

// One group of three icons, each dark with its lit look over it.
void IconGroup(SettlementUIPanel& panel, ui::RectTransform& card, const char* name, SpriteFor art, bool active) {
    // The row is 578 by 272 units, centred at y = 460, which is 10 above the card's top edge.
    auto& group = Spot(card, name, {kIcon * 3.4f, kIcon * 1.6f}, {0, kCard.y / 2 + 10});
    group.gameObject().SetActive(active);
    // Both lists grow in call order: a group's place in allGoStar is its call number, and its
    // icons are entries 3 * group to 3 * group + 2 of goStarList. The first crown is therefore
    // entry 3.
    panel.allGoStar.push_back(&group.gameObject());
    for (int i = 0; i < 3; ++i) {
        const bool middle = i == 1;
        const float size = middle ? kIcon * kMiddleGrowth : kIcon;
        // The side icons land at x = -190.4 and 190.4, lowered by 13.6; the middle one is 221
        // units wide and raised by 37.4. Names count from 1, as in "Stars1".
        auto& icon = Spot(group, std::string(name) + std::to_string(i + 1), Vec2(size),
                          {(static_cast<float>(i) - 1) * kIcon * 1.12f, middle ? kIcon * 0.22f : -kIcon * 0.08f});
        Picture(icon, art(size, false));
        auto& star = icon.gameObject().AddComponent<StarCrownShowAnimator>();
        // The lit look is a child that starts switched off, so the dark picture on the icon itself
        // shows until the child is switched on over it.
        auto& lit = Area(icon, "Lit", false);
        Picture(lit, art(size, true));
        auto& animator = lit.gameObject().AddComponent<engine::Animator>();
        animator.controller = LitMotion();
        // Unscaled time keeps the pops moving when game time is slowed or stopped.
        animator.unscaledTime = true;
        star.animator = animator;
        auto& sound = icon.gameObject().AddComponent<engine::AudioSource>();
        icon.gameObject().AddComponent<run::SoundLoader>().Add(run::SoundAddress("star"), sound);
        star.audioSource = sound;
        panel.goStarList.push_back(star);
    }
}

}  // namespace

// Builds the whole tree and hands the panel a reference to each piece it drives. Objects that
// belong to one outcome, such as the glow and the best badge, are built here but left switched
// off.
engine::GameObject& SettlementPanel(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "SettlementUIPanel");
    auto& panel = root.gameObject().AddComponent<SettlementUIPanel>();
    auto& card = Dialog(root, kCard);
    // The order of these three calls fixes the indices in allGoStar and goStarList: stars, crowns,
    // trophies. Only the stars start switched on.
    IconGroup(panel, card, "Stars", StarArt, true);
    IconGroup(panel, card, "Crowns", art::Crown, false);
    IconGroup(panel, card, "Trophies", art::Trophy, false);

    auto& glow = Spot(card, "goVictoryParticle", Vec2(620), {0, kCard.y / 2});
    Picture(glow, art::Ring(620, 60), palette::Gold.WithAlpha(0.35f));
    panel.goVictoryParticle = &glow.gameObject();
    glow.gameObject().SetActive(false);
    // Behind the icons.
    glow.transform().SetAsFirstSibling();

    TableLabel(card, kComplete, "Complete!", {700, 70}, 48, palette::Violet).At(0, 250);
    // The song name and the score have no table id, so switching them on does not replace their
    // text with a table entry.
    panel.musicNameText = kit::Label(card, "", {760, 90}, 64, palette::Ink).At(0, 175).get();
    // Plain ink: a rim as wide as this size calls for closes the counters of 8, 6 and 4.
    panel.scoreText = kit::Label(card, "0", {720, 190}, 160, palette::Ink).At(0, 40).get();
    // A small empty marker at the same point as the score.
    auto& coinsFrom = Spot(card, "goGoldStartPosition", Vec2(10), {0, 40});
    panel.goGoldStartPosition = coinsFrom;
    auto best = kit::Badge(card, "New best!", kit::Pink, 60);
    best.At(0, -80);
    Localise(best.get(), kNewBest);
    // Badge takes no object name, so it is given here.
    best.gameObject().SetName("goBest");
    panel.goBest = &best.gameObject();
    best.gameObject().SetActive(false);
    // An empty area that draws nothing; it gives the panel's field an object to hold.
    auto& tips = Area(card, "goNewTips", false);
    panel.goNewTips = &tips.gameObject();

    // The three widgets share this one place, from y = -370 up to -150, so they overlap if more
    // than one is on.
    auto& rewards = Spot(card, "Rewards", {760, 220}, {0, -260});
    panel.pulleyItem = &PulleyItemLook(rewards);
    panel.coinsBox = &CoinsBoxLook(rewards);
    panel.luckyTurntable = &LuckyTurntableLook(rewards);
    // Same three objects as the fields above, in the order pulley, coins, turntable; keep the list
    // in step when a widget is added.
    panel.goReward = {&panel.pulleyItem->gameObject(), &panel.coinsBox->gameObject(),
                      &panel.luckyTurntable->gameObject()};

    auto close = kit::RoundButton(card, "noThanksButtonX", "kit/close", 100);
    close.Anchor(1, 1).At(20, 20);
    panel.noThanksButtonX = close.get();
    // This button hangs on the root rather than the card: its top edge, at y = -505, is 55 units
    // below the card. Being created after the dialog, it also draws over the dim.
    auto decline = kit::Button(root, "noThanksButton", "No, thanks", kit::Plum, {440, 110});
    decline.At(0, -560);
    LocaliseButton(decline.get(), kNoThanks);
    panel.noThanksButton = decline.get();

    panel.mainAudioSource = root.gameObject().AddComponent<engine::AudioSource>();
    return root.gameObject();
}

}  // namespace content::screens
