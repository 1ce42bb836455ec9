/*
 * Builds the object trees of the revive, settlement, pause, settings, coin and sound panels and of
 * the loading spinner. Each builder makes a root under the given parent, adds the game's panel
 * component, creates the children and stores references to them in the panel's fields, then
 * returns the root. This code attaches no click handlers: the controls reach the panel classes
 * through those fields. Dialog supplies the dim and the card wherever a panel needs a window. Some
 * roots and windows are handed back switched off, so their starting state is part of what the
 * builders set up.
 */
#include "content/screens/RunPanels.h"

#include "content/run/parts/SoundLoader.h"
#include "content/screens/ScreenArt.h"
#include "content/screens/ScreenPieces.h"
#include "content/startup/Sway.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/framework/TableText.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/DeathUIPanel.h"
#include "game/ui/screens/GoldMoveAnimator.h"
#include "game/ui/screens/GoldUIPanel.h"
#include "game/ui/screens/LoadUI.h"
#include "game/ui/screens/SetUIPanel.h"
#include "game/ui/screens/SettlementUIPanel.h"
#include "game/ui/screens/StopUIPanel.h"
#include "game/ui/screens/TokensUIPanel.h"

namespace content::screens {

namespace ui = engine::ui;
using engine::Vec2;
namespace palette = kit::palette;

namespace {

// Text ids.
constexpr int kNoVideo = 219;
constexpr int kRevive = 245;
constexpr int kKeepGoing = 246;
constexpr int kFreeRevive = 247;
constexpr int kComplete = 250;
constexpr int kNewBest = 251;
constexpr int kNextSong = 257;
constexpr int kPaused = 260;
constexpr int kResume = 261;
constexpr int kQuit = 262;
constexpr int kQuitSong = 263;
constexpr int kProgressLost = 264;
constexpr int kSettings = 223;
constexpr int kSound = 266;
constexpr int kVibration = 267;
constexpr int kEffects = 268;
constexpr int kAudioSync = 275;
constexpr int kOn = 276;
constexpr int kOff = 277;
constexpr int kFreeCoins = 285;
constexpr int kGet = 213;
constexpr int kNoThanks = 212;
constexpr int kLanguage = 274;
// The languages' own names, one after the other from English.
constexpr int kFirstLanguageName = 420;
// With the first name at 420, the rows read are 420 to 432, so the names must stay consecutive in
// the text table.
constexpr int kLanguageCount = 13;
// The list's height is derived from this: 13 rows of 74 plus 20 for the margins make 982.
constexpr float kLanguageRow = 74;

// A dim over the screen with a card on it that eases in.
ui::RectTransform& Dialog(ui::RectTransform& root, Vec2 size, const char* name = "Window") {
    // The window holds both the dim and the card, so it is the object to switch on or off. Only
    // the card is returned; a caller that needs the window takes the card's parent.
    auto& window = Area(root, name);
    Shade(window, "Dim", palette::Night.WithAlpha(0.7f));
    auto& card = kit::Card(window, size);
    card.gameObject().AddComponent<kit::PopIn>();
    return card;
}

// A switch row of the settings: its caption, and the button with its on and off faces.
void SwitchRow(ui::RectTransform& card, float y, int caption, const char* name, engine::Ref<ui::Button>& button,
               std::vector<engine::Ref<engine::GameObject>>& faces) {
    // The caption and the button share one y, so a row moves as a whole when its y changes.
    TableLabel(card, caption, "", {420, 80}, 50, palette::Ink).At(-170, y);
    auto on = kit::Button(card, name, "On", kit::Mint, {260, 110});
    on.At(230, y);
    LocaliseButton(on.get(), kOn);
    button = on.get();
    // The button's own "Face" child serves as the on look, so this depends on kit::Button making a
    // child of that name.
    auto& onFace = *on.rect().transform().Find("Face");
    // The off face is a second look of the same control.
    auto off = kit::Chip(on.rect(), "Off", kit::Violet, {260, 110});
    Localise(off.get(), kOff);
    // The order is fixed: index 0 is the on face, index 1 the off face. The assignment replaces
    // whatever the list held, and neither face is hidden here.
    faces = {&onFace.gameObject(), &off.gameObject()};
}

// The language list: each language under its own name, in the order of the language values.
ui::Dropdown& LanguageChoice(ui::RectTransform& card, Vec2 at) {
    const Vec2 size{300, 110};
    auto& rect = Spot(card, "languageDropdown", size, at);
    auto& back = Picture(rect, kit::Art::Get().Sprite("kit/tab_track"));
    back.type = ui::Image::Type::Sliced;
    // The picture takes the touches for the dropdown, whose target graphic it becomes below.
    back.raycastTarget = true;
    auto& dropdown = rect.gameObject().AddComponent<ui::Dropdown>();
    dropdown.targetGraphic = &back;
    // The caption's box is the control's size less 40 by 20, which gives 260 by 90.
    dropdown.captionText = kit::Label(rect, "", size - Vec2(40, 20), 44, palette::White).get();
    for (int i = 0; i < kLanguageCount; ++i) {
        // An option's index is the language value: 0 reads row 420 and 12 reads row 432. The names
        // are looked up once, while the panel is being built.
        dropdown.options.push_back({TableText::Get(kFirstLanguageName + i, "English"), nullptr});
    }
    // The list opens over the card, a row for each language.
    auto& list = Spot(rect, "List", {420, kLanguageRow * kLanguageCount + 20});
    // Anchored to the control's bottom edge but pivoted on its own middle. Centred 150 above that
    // edge and 982 high, the list reaches from 341 below it to 641 above it.
    list.SetAnchors({0.5f, 0}, {0.5f, 0});
    list.SetPivot({0.5f, 0.5f});
    list.SetAnchoredPosition({-60, 150});
    auto& listBack = Picture(list, kit::Art::Get().Sprite("kit/card"));
    listBack.type = ui::Image::Type::Sliced;
    listBack.raycastTarget = true;
    auto& content = Area(list, "Content");
    // The 10 taken off at the top and at the bottom use up the extra 20 in the list's height,
    // leaving 962, exactly 13 rows of 74.
    content.SetOffsetMin({0, 10});
    content.SetOffsetMax({0, -10});
    // The list starts closed; the dropdown holds it, and the content area for its rows, through
    // the fields set next.
    list.gameObject().SetActive(false);
    dropdown.list = list;
    dropdown.listContent = content;
    // One row of the list. The lambda uses only constants and its argument, so it stays valid
    // after this function returns.
    dropdown.itemTemplate = engine::Template("Language", [](engine::Transform* p) -> engine::GameObject& {
        auto& row = PanelRoot(p, "Language");
        row.SetSizeDelta({0, kLanguageRow});
        auto& touch = row.gameObject().AddComponent<ui::Image>();
        // Fully transparent: the toggle gets a target graphic while the row shows nothing but its
        // label.
        touch.color = {0, 0, 0, 0};
        auto& toggle = row.gameObject().AddComponent<ui::Toggle>();
        toggle.targetGraphic = &touch;
        auto label = kit::Label(row, "", {380, kLanguageRow - 10}, 40, palette::Ink);
        (void)label;
        return row.gameObject();
    });
    return dropdown;
}

}  // namespace

engine::GameObject& LoadSpinner(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "LoadUI");
    auto& panel = root.gameObject().AddComponent<LoadUI>();
    Shade(root, "Dim", palette::Night.WithAlpha(0.55f));
    auto& spinner = Spot(root, "goLoading", Vec2(160));
    Picture(spinner, art::Spinner(160), palette::Cyan);
    panel.goLoading = spinner;
    // Starts hidden, so the dim does not cover the screen until the root is activated.
    root.gameObject().SetActive(false);
    return root.gameObject();
}

// The card holds two areas, goContinue with the countdown and the video revive, and goGuide with
// the free revive, so each set of controls can be switched as a whole.
engine::GameObject& DeathPanel(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "DeathUIPanel");
    auto& panel = root.gameObject().AddComponent<DeathUIPanel>();
    auto& card = Dialog(root, {860, 900});
    TableTitle(card, kKeepGoing, "Keep going?", {760, 120}, 84).At(0, 330);

    auto& cont = Area(card, "goContinue");
    panel.goContinue = &cont.gameObject();
    auto& ring = Spot(cont, "accelerateButton", Vec2(260), {0, 90});
    Picture(ring, art::Ring(260, 26), palette::Lavender.WithAlpha(0.5f));
    auto& fill = Spot(ring, "fillAmountImage", Vec2(260));
    auto& fillImage = Picture(fill, art::Ring(260, 26), palette::Pink);
    // Filled radially from the top, the pink ring shows the share given by its fill amount, so 0.5
    // draws half of it, while the pale ring beneath stays whole as the track.
    fillImage.type = ui::Image::Type::Filled;
    fillImage.fillMethod = ui::Image::FillMethod::Radial360;
    fillImage.fillOrigin = ui::Image::Top360;
    panel.fillAmountImage = fillImage;
    // A clear image gives the button a target graphic of its own, apart from the visible rings.
    auto& ringTouch = ring.gameObject().AddComponent<ui::Image>();
    ringTouch.color = {0, 0, 0, 0};
    auto& skip = ring.gameObject().AddComponent<ui::Button>();
    skip.targetGraphic = &ringTouch;
    panel.accelerateButton = skip;
    panel.countdownText = kit::Title(ring, "5", {200, 160}, 120, palette::Pink).get();
    auto revive = kit::VideoButton(cont, "continueButton", "Revive", kit::Mint, {520, 150});
    revive.At(0, -160);
    LocaliseButton(revive.get(), kRevive);
    panel.continueButton = revive.get();
    auto tips = kit::Tip(cont, "No video right now.", {520, 190});
    tips.At(160, -20);
    Localise(tips.get(), kNoVideo);
    panel.goContinueTips = &tips.gameObject();

    auto& guide = Area(card, "goGuide", false);
    panel.goGuide = &guide.gameObject();
    auto free = kit::Button(guide, "goGuideButton", "Free revive", kit::Mint, {560, 150});
    free.At(0, -60);
    LocaliseButton(free.get(), kFreeRevive);
    panel.goGuideButton = free.get();

    // A child of the card and not of either area, so switching goContinue or goGuide leaves it as
    // it is.
    auto giveUp = kit::Button(card, "goNoThanks", "No, thanks", kit::Plum, {420, 110});
    giveUp.At(0, -340);
    LocaliseButton(giveUp.get(), kNoThanks);
    panel.goNoThanks = giveUp.get();
    auto& tick = root.gameObject().AddComponent<engine::AudioSource>();
    // The source is given no clip here; it is registered with the loader under the address of its
    // sound.
    root.gameObject().AddComponent<run::SoundLoader>().Add(run::SoundAddress("tick"), tick);
    panel.audioSourceDeath = tick;
    return root.gameObject();
}

engine::GameObject& SettlementPanel(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "SettlementUIPanel");
    auto& panel = root.gameObject().AddComponent<SettlementUIPanel>();
    auto& card = Dialog(root, {860, 860});
    // Half the card's height of 860 is 430, so the stars are centred on its top edge.
    kit::Stars(card, 3, 3, 150, true).At(0, 430);
    TableLabel(card, kComplete, "Complete!", {700, 70}, 48, palette::Violet).At(0, 250);
    // The song's name starts empty and the score at "0"; the panel keeps both labels so that it
    // can fill them in.
    panel.musicNameText = kit::Label(card, "", {760, 90}, 66, palette::Ink).At(0, 170).get();
    panel.scoreText = kit::Title(card, "0", {700, 180}, 150, palette::Ink).At(0, 30).get();
    auto best = kit::Badge(card, "New best!", kit::Pink, 60);
    best.At(0, -90);
    Localise(best.get(), kNewBest);
    panel.goBest = &best.gameObject();
    // Starts hidden, so the badge appears only once goBest is activated.
    best.gameObject().SetActive(false);
    auto next = kit::Button(card, "noThanksButton", "Next song", kit::Mint, {560, 150});
    // The button captioned "Next song" is the one stored in the panel's noThanksButton; it is the
    // only button built on this card.
    next.At(0, -260);
    LocaliseButton(next.get(), kNextSong);
    panel.noThanksButton = next.get();
    auto& star = root.gameObject().AddComponent<engine::AudioSource>();
    root.gameObject().AddComponent<run::SoundLoader>().Add(run::SoundAddress("star"), star);
    panel.mainAudioSource = star;
    return root.gameObject();
}

engine::GameObject& PausePanel(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "StopUIPanel");
    auto& panel = root.gameObject().AddComponent<StopUIPanel>();
    auto& pause = Dialog(root, {800, 700}, "goStopWindow");
    // Dialog returned the card, so its parent is the window with the dim. Switching only the card
    // would leave the dim on the screen.
    panel.goStopWindow = &pause.transform().parent()->gameObject();
    TableTitle(pause, kPaused, "Paused", {700, 130}, 96).At(0, 200);
    auto resume = kit::Button(pause, "resumrButton", "Resume", kit::Mint, {520, 150});
    resume.At(0, 10);
    LocaliseButton(resume.get(), kResume);
    panel.resumrButton = resume.get();
    auto quit = kit::Button(pause, "quitButton", "Quit", kit::Pink, {520, 150});
    quit.At(0, -180);
    LocaliseButton(quit.get(), kQuit);
    panel.quitButton = quit.get();

    // The question whether to quit is a second window under the same root, with its own dim, so it
    // can be switched apart from the pause window.
    auto& prompt = Dialog(root, {820, 700}, "goPromptWindow");
    panel.goPromptWindow = &prompt.transform().parent()->gameObject();
    TableLabel(prompt, kQuitSong, "Quit this song?", {720, 110}, 66, palette::Ink).At(0, 200);
    TableLabel(prompt, kProgressLost, "Your progress will be lost.", {720, 80}, 44, palette::Violet).At(0, 90);
    auto yes = kit::Button(prompt, "yesButton", "Yes", kit::Pink, {300, 140});
    // Two buttons 300 wide, centred at -170 and 170, leave a gap of 40 between them.
    yes.At(-170, -150);
    LocaliseButton(yes.get(), text::Yes);
    panel.yesButton = yes.get();
    auto no = kit::Button(prompt, "noButton", "No", kit::Mint, {300, 140});
    no.At(170, -150);
    LocaliseButton(no.get(), text::No);
    panel.noButton = no.get();
    // Both windows are built at once, but only the pause window starts active. The parent is
    // switched off, not the card, so that the prompt's dim goes with it.
    prompt.transform().parent()->gameObject().SetActive(false);
    return root.gameObject();
}

engine::GameObject& SettingsPanel(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "SetUIPanel");
    auto& panel = root.gameObject().AddComponent<SetUIPanel>();
    auto& card = Dialog(root, {900, 1160});
    TableTitle(card, kSettings, "Settings", {760, 130}, 92).At(0, 470);
    // SwitchRow writes the button and its two faces straight into the panel's fields. Rows step
    // down by 150, from 300 to 0, and the language row continues the step at -150.
    SwitchRow(card, 300, kSound, "voiceButton", panel.voiceButton, panel.goVoiceList);
    SwitchRow(card, 150, kVibration, "shockButton", panel.shockButton, panel.goShockList);
    SwitchRow(card, 0, kEffects, "postButton", panel.postButton, panel.goPostList);
    TableLabel(card, kLanguage, "", {420, 80}, 50, palette::Ink).At(-170, -150);
    // Uses the x of the switch buttons, 230, and the y of its caption, so it lines up with the
    // rows above.
    panel.languageDropdown = LanguageChoice(card, {230, -150});
    auto sync = kit::Button(card, "musicButton", "Audio sync", kit::Cyan, {560, 140});
    sync.At(0, -360);
    LocaliseButton(sync.get(), kAudioSync);
    panel.musicButton = sync.get();
    auto close = kit::RoundButton(card, "hideButton", "kit/close", 100);
    // Anchored to the card's top right corner and moved 20 outwards both ways, so it overhangs the
    // corner.
    close.Anchor(1, 1).At(20, 20);
    panel.hideButton = close.get();
    // The whole panel starts hidden, unlike the death, settlement and pause roots, which are not
    // switched off here.
    root.gameObject().SetActive(false);
    return root.gameObject();
}

engine::GameObject& CoinBar(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "TokensUIPanel");
    auto& panel = root.gameObject().AddComponent<TokensUIPanel>();
    auto counter = kit::CoinCounter(root, "Coins", "0", "coinsButton", {330, 92});
    // The counter hands over its amount and plus button but not the pill, which is reached as the
    // button's parent. This relies on the button sitting directly under the pill.
    auto& pill = *counter.plus.rect().transform().parent()->gameObject().GetComponent<ui::RectTransform>();
    pill.SetAnchors({0, 1}, {0, 1});
    // With anchor and pivot both at the top left, the offset runs from corner to corner: 30 in
    // from the left and 34 down, whatever the pill's width.
    pill.SetPivot({0, 1});
    pill.SetAnchoredPosition({30, -34});
    panel.coinsText = counter.amount.get();
    panel.coinsButton = counter.plus.get();
    // goldIcon is set only if the pill has a child named "Icon"; otherwise it keeps its starting
    // value.
    if (engine::Transform* icon = pill.transform().Find("Icon")) {
        panel.goldIcon = icon->gameObject().GetComponent<ui::RectTransform>();
    }
    auto& dot = Spot(counter.plus.rect(), "goRad", Vec2(26), {22, 22});
    Picture(dot, kit::Art::Get().Sprite("kit/dot"));
    panel.goRad = &dot.gameObject();
    auto stars = kit::Coin(root, "0", 56, 200);
    stars.Anchor(0, 1).At(380, -52);
    if (engine::Transform* icon = stars.rect().transform().Find("Icon")) {
        // The star count reuses the coin piece and swaps only its picture; without an "Icon" child
        // nothing is swapped.
        icon->gameObject().GetComponent<ui::Image>()->sprite = kit::Art::Get().Sprite("kit/star_lit");
    }
    panel.goStar = &stars.gameObject();
    panel.goStarText = stars.get();
    panel.tokenParent = Area(root, "tokenParent");
    // Only the recipe for a coin is stored here: 70 units across, centred in its parent, with its
    // own GoldMoveAnimator.
    panel.goMoveGold = engine::Template("FlyingCoin", [](engine::Transform* p) -> engine::GameObject& {
        auto& coin = PanelRoot(p, "FlyingCoin");
        coin.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        coin.SetSizeDelta(Vec2(70));
        Picture(coin, kit::Art::Get().Sprite("kit/coin"));
        coin.gameObject().AddComponent<GoldMoveAnimator>();
        return coin.gameObject();
    });
    return root.gameObject();
}

engine::GameObject& GetCoinsPanel(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "GoldUIPanel");
    auto& panel = root.gameObject().AddComponent<GoldUIPanel>();
    auto& card = Dialog(root, {820, 760});
    // goBG is the card alone; the dim belongs to the window around it.
    panel.goBG = card;
    TableTitle(card, kFreeCoins, "Free coins", {720, 130}, 90).At(0, 250);
    auto amount = kit::Coin(card, "300", 110, 360);
    amount.At(30, 60);
    panel.goldText = amount.get();
    auto get = kit::VideoButton(card, "getButton", "Get", kit::Mint, {480, 150});
    get.At(0, -150);
    LocaliseButton(get.get(), kGet);
    panel.getButton = get.get();
    auto close = kit::RoundButton(card, "closeButton", "kit/close", 100);
    close.Anchor(1, 1).At(20, 20);
    panel.closeButton = close.get();
    auto tips = kit::Tip(card, "No video right now.", {520, 190});
    tips.At(120, -20);
    Localise(tips.get(), kNoVideo);
    panel.goTips = &tips.gameObject();
    // Hidden at first, so the notice about a missing video shows only when goTips is activated.
    tips.gameObject().SetActive(false);
    panel.startVec = amount.rect();
    return root.gameObject();
}

engine::GameObject& SoundPanel(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "AudioUIPanel");
    auto& panel = root.gameObject().AddComponent<AudioUIPanel>();
    // Makes a zero-sized child with one audio source and returns a reference to it. The lambda
    // uses the local root by reference, so it must not outlive this function.
    const auto source = [&](const char* name) {
        auto& child = Spot(root, name, Vec2(0));
        auto& audio = child.gameObject().AddComponent<engine::AudioSource>();
        return engine::Ref<engine::AudioSource>(audio);
    };
    panel.bgAudioSource = source("bgAudioSource");
    // Only the background source loops and has its volume lowered; the other three keep their
    // defaults.
    panel.bgAudioSource->SetLoop(true);
    panel.bgAudioSource->SetVolume(0.6f);
    panel.buttonClickAudioSource = source("buttonClickAudioSource");
    panel.goldAudioSource = source("goldAudioSource");
    panel.catAudioSource = source("catAudioSource");
    auto& sounds = root.gameObject().AddComponent<run::SoundLoader>();
    // The loader is handed the sources through the panel's fields, so those must be assigned
    // first. Only the click and coin sources are registered here.
    sounds.Add(run::SoundAddress("click"), *panel.buttonClickAudioSource);
    sounds.Add(run::SoundAddress("coin"), *panel.goldAudioSource);
    return root.gameObject();
}

}  // namespace content::screens
