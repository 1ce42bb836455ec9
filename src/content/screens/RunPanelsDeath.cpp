// The death and revive panel's template.

#include "content/run/parts/SoundLoader.h"
#include "content/screens/RunPanels.h"
#include "content/screens/RunPanelsDialog.h"
#include "content/screens/RunPanelsReveal.h"
#include "content/screens/ScreenArt.h"
#include "content/screens/ScreenPieces.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/screens/DeathUIPanel.h"

namespace content::screens {

namespace ui = engine::ui;
using engine::Vec2;
namespace palette = kit::palette;

namespace {

constexpr int kNoVideo = 219;
constexpr int kRevive = 245;
constexpr int kKeepGoing = 246;
constexpr int kFreeRevive = 247;
constexpr int kSkip = 248;
constexpr int kNoThanks = 212;
// The pale track, the pink fill and the touch area all take this size, so the rings coincide.
constexpr float kRing = 300;

// The countdown ring, which skips to the next whole second when tapped.
void Countdown(DeathUIPanel& panel, ui::RectTransform& parent) {
    auto& ring = Spot(parent, "accelerateButton", Vec2(kRing), {0, 110});
    Picture(ring, art::Ring(kRing, 30), palette::Lavender.WithAlpha(0.45f));
    auto& fill = Spot(ring, "fillAmountImage", Vec2(kRing));
    auto& fillImage = Picture(fill, art::Ring(kRing, 30), palette::Pink);
    // The pink ring is drawn in proportion to its fill amount, starting from the top, so 0.25
    // shows a quarter over the whole pale ring.
    fillImage.type = ui::Image::Type::Filled;
    fillImage.fillMethod = ui::Image::FillMethod::Radial360;
    fillImage.fillOrigin = ui::Image::Top360;
    panel.fillAmountImage = fillImage;
    // A clear image is the button's target graphic, which leaves the two visible rings out of the
    // button's state changes.
    auto& touch = ring.gameObject().AddComponent<ui::Image>();
    touch.color = {0, 0, 0, 0};
    auto& skip = ring.gameObject().AddComponent<ui::Button>();
    skip.targetGraphic = &touch;
    panel.accelerateButton = skip;
    // Raised 12 above the ring's middle to leave room for the "Skip" caption at -78.
    panel.countdownText = kit::Title(ring, "5", {220, 170}, 140, palette::Pink).At(0, 12).get();
    TableLabel(ring, kSkip, "Skip", {180, 50}, 36, palette::Violet).At(0, -78);
}

}  // namespace

engine::GameObject& DeathPanel(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "DeathUIPanel");
    auto& panel = root.gameObject().AddComponent<DeathUIPanel>();
    auto& card = Dialog(root, {860, 880});
    TableTitle(card, kKeepGoing, "Keep going?", {760, 130}, 88).At(0, 340);

    auto& cont = Area(card, "goContinue");
    panel.goContinue = &cont.gameObject();
    // Fills the panel's accelerateButton, fillAmountImage and countdownText. The ring hangs under
    // goContinue, so hiding that area hides the countdown too.
    Countdown(panel, cont);
    auto revive = kit::VideoButton(cont, "continueButton", "Revive", kit::Mint, {560, 150});
    revive.At(0, -220);
    LocaliseButton(revive.get(), kRevive);
    panel.continueButton = revive.get();
    // Between the ring and the revive it points at, inside the card.
    auto tips = kit::Tip(cont, "No video right now.", {680, 160});
    // The ring's lower edge is at 110 - 150 = -40 and the revive's upper edge at -220 + 75 = -145,
    // so moving either means moving the tip.
    tips.At(0, -78);
    Localise(tips.get(), kNoVideo);
    panel.goContinueTips = &tips.gameObject();
    // Starts hidden, so the tip shows only when goContinueTips is activated.
    tips.gameObject().SetActive(false);

    // The tutorial's revive costs nothing: a heart in place of the ring.
    auto& guide = Area(card, "goGuide", false);
    panel.goGuide = &guide.gameObject();
    // The heart takes the ring's centre at 110 and the free button the video revive's place at
    // -220, so both areas share one layout.
    kit::Heart(guide, true, 220).At(0, 110);
    auto free = kit::Button(guide, "goGuideButton", "Free revive", kit::Mint, {600, 150});
    free.At(0, -220);
    LocaliseButton(free.get(), kFreeRevive);
    panel.goGuideButton = free.get();

    // Under the card, revealed after a while.
    auto giveUp = kit::Button(root, "goNoThanks", "No, thanks", kit::Plum, {440, 110});
    // A child of the root, not the card. The card ends at -440 and the button's top is at -505,
    // which leaves 65 between them.
    giveUp.At(0, -560);
    LocaliseButton(giveUp.get(), kNoThanks);
    panel.goNoThanks = giveUp.get();
    giveUp.gameObject().SetActive(false);
    // The component sits on the root, which stays active, because a switched-off button would get
    // no updates with which to time its own reveal.
    root.gameObject().AddComponent<LateReveal>().target = &giveUp.gameObject();

    auto& tick = root.gameObject().AddComponent<engine::AudioSource>();
    // The loader pairs the sound's address with this source; no clip is set on it directly.
    root.gameObject().AddComponent<run::SoundLoader>().Add(run::SoundAddress("tick"), tick);
    panel.audioSourceDeath = tick;
    return root.gameObject();
}

}  // namespace content::screens
