#include "content/screens/HomeScreen.h"

#include "content/run/parts/Decor.h"
#include "content/screens/ReadingOrderPair.h"
#include "content/screens/ScreenArt.h"
#include "content/screens/ScreenPieces.h"
#include "content/startup/Sway.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "game/ui/framework/UIToggleRoot.h"
#include "game/ui/screens/InternalStartPlayUIPanel.h"

namespace content::screens {

namespace ui = engine::ui;
using engine::Color;
using engine::Vec2;
namespace palette = kit::palette;

namespace {

// Text ids.
constexpr int kTapToPlay = 220;
constexpr int kSongs = 221;
constexpr int kShop = 222;
constexpr int kDailyGift = 224;
constexpr int kChallenge = 225;
constexpr int kLuckySpin = 226;
constexpr int kNormal = 228;
constexpr int kEndless = 229;
constexpr int kBest = 230;
constexpr int kTwoHearts = 231;
constexpr int kDragToSteer = 236;
constexpr int kLandOnTheBeat = 237;
constexpr int kNoVideo = 219;
constexpr int kCatHouse = 602;
constexpr int kDifficultyTexts[] = {232, 233, 234};

// The top of the screen, in units below its upper edge.
constexpr float kCoinBarRow = 80;
constexpr float kLevelRowX = 110;
constexpr float kStripWidth = 400;
// Under the level strip, clear of the level's own title over the track.
constexpr float kPatternRow = 215;
// Above the bottom edge; the menu's captions clear the banner strip (72 units) under them.
constexpr float kMenuRow = 205;
constexpr float kMenuButton = 150;
constexpr float kMenuSpacing = 34;
constexpr float kSongRow = 365;
constexpr float kOffersRow = 600;

void Sways(ui::RectTransform& rect, Vec2 travel, float swell, float period) {
    auto& sway = rect.gameObject().AddComponent<startup::Sway>();
    sway.travel = travel;
    sway.swell = swell;
    sway.period = period;
}

// A row of `count` stars, dark under lit ones; the lit ones are returned for the panel to switch.
std::vector<engine::Ref<engine::GameObject>> StarRow(ui::RectTransform& parent, int count, float height, Vec2 at,
                                                     int kind = 0) {
    auto& row = Spot(parent, "Stars", {height * 1.1f * static_cast<float>(count), height}, at);
    std::vector<engine::Ref<engine::GameObject>> lit;
    for (int i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * height * 1.1f;
        auto& slot = Spot(row, "Star" + std::to_string(i + 1), Vec2(height), {x, 0});
        auto& litRect = Spot(slot, "Lit", Vec2(height));
        if (kind == 0) {
            Picture(slot, kit::Art::Get().Sprite("kit/star_dark"));
            Picture(litRect, kit::Art::Get().Sprite("kit/star_lit"));
        } else {
            const bool crown = kind == 1;
            Picture(slot, crown ? art::Crown(height, false) : art::Trophy(height, false));
            Picture(litRect, crown ? art::Crown(height, true) : art::Trophy(height, true));
        }
        litRect.gameObject().SetActive(false);
        lit.emplace_back(&litRect.gameObject());
    }
    return lit;
}

// The song in a card over the menu: its name and artist, its stars and its best score. The title
// over the track shows the name large and the difficulty.
void SongBlock(ui::RectTransform& root, InternalStartPlayUIPanel& panel) {
    auto& card = Spot(root, "Song", {900, 160});
    card.SetAnchors({0.5f, 0}, {0.5f, 0});
    card.SetAnchoredPosition({0, kSongRow});
    auto name = kit::Title(card, "", {860, 64}, 52).At(0, 44);
    name.gameObject().SetName("musicNameText");
    panel.musicNameText = name.get();
    auto artist = kit::Label(card, "", {860, 44}, 34, palette::Lavender).At(0, 0);
    artist.gameObject().SetName("musicArtNameText");
    panel.musicArtNameText = artist.get();
    for (int i = 0; i < 3; ++i) {
        static const char* kNames[] = {"goDifficultyNormal", "goDifficultyHard", "goDifficultyExpert"};
        static const kit::Tone kTones[] = {kit::Mint, kit::Pink, kit::Violet};
        auto badge = kit::Badge(card, "Normal", kTones[i], 48);
        badge.At(-330, -44).gameObject().SetName(kNames[i]);
        Localise(badge.get(), kDifficultyTexts[i]);
        badge.gameObject().SetActive(false);
        engine::Ref<engine::GameObject> ref(&badge.gameObject());
        (i == 0 ? panel.goDifficultyNormal : i == 1 ? panel.goDifficultyHard : panel.goDifficultyExpert) = ref;
    }
    panel.allNormalStar = StarRow(card, 3, 48, {-110, -44});
    auto bestLabel = TableLabel(card, kBest, "Best", {170, 46}, 34, palette::Lavender).At(80, -44);
    auto max = kit::Label(card, "0", {200, 50}, 40, palette::White).At(270, -44);
    max.gameObject().SetName("maxText");
    panel.maxText = max.get();
    auto& best = card.gameObject().AddComponent<ReadingOrderPair>();
    best.caption = &bestLabel.get();
    best.number = &max.get();
    best.centre = 150;
    best.captionWidth = 170;
    best.numberWidth = 200;
}

// The level strip: five places (or three, from level 6 on) over a bar that fills to the current one.
void LevelStrips(ui::RectTransform& root, InternalStartPlayUIPanel& panel) {
    // Between the coin bar on the left and the settings button on the right.
    auto& row = Spot(root, "LevelRow", {560, 90});
    row.SetAnchors({0.5f, 1}, {0.5f, 1});
    row.SetAnchoredPosition({kLevelRowX, -kCoinBarRow});
    auto lv = kit::Label(row, "Lv.0", {130, 60}, 40, palette::Gold).At(-215, 0);
    lv.gameObject().SetName("lvText");
    panel.lvText = lv.get();
    const auto strip = [&](const char* name, int places, std::vector<engine::Ref<ui::Text>>& texts,
                           engine::Ref<ui::Image>& fill, bool descending) -> ui::RectTransform& {
        auto& area = Spot(row, name, {kStripWidth, 90}, {65, 0});
        auto bar = kit::Bar(area, "Track", 1, kit::Cyan, {kStripWidth, 22});
        // The kit bar's fill stretches; the strip fills by amount, so its fill is cut instead.
        auto* fillRect = bar.rect().transform().Find("FillArea/Fill");
        ui::Image* fillImage = fillRect ? fillRect->gameObject().GetComponent<ui::Image>() : nullptr;
        if (fillImage) {
            fillImage->type = ui::Image::Type::Filled;
            fillImage->fillMethod = ui::Image::FillMethod::Horizontal;
            fillImage->fillOrigin = ui::Image::Left;
            fillImage->fillAmount = 0;
            fill = fillImage;
        }
        for (int i = 0; i < places; ++i) {
            // The second strip counts down from its first place, so that it reads left to right.
            const int slot = descending ? places - 1 - i : i;
            const float x =
                (static_cast<float>(slot) + 0.5f) / static_cast<float>(places) * kStripWidth - kStripWidth / 2;
            auto chip = kit::Chip(area, "0", kit::Violet, {62, 62});
            chip.At(x, 0).gameObject().SetName("Level" + std::to_string(i + 1));
            texts.emplace_back(chip.get());
        }
        return area;
    };
    panel.goLevelProgress = &strip("goLevelProgress", 5, panel.levelText, panel.progressImage, false).gameObject();
    auto& second = strip("goLevelProgress_2", 3, panel.levelText_2, panel.progressImage_2, true);
    panel.goLevelProgress_2 = &second.gameObject();
    second.gameObject().SetActive(false);
}

// The mode tabs, with the song's endless stars and best endless score under them.
void ModeTabs(ui::RectTransform& root, InternalStartPlayUIPanel& panel) {
    auto& pattern = Spot(root, "goPattern", {500, 180});
    pattern.SetAnchors({0.5f, 1}, {0.5f, 1});
    pattern.SetPivot({0.5f, 1});
    pattern.SetAnchoredPosition({40, -kPatternRow + 45});
    panel.goPattern = &pattern.gameObject();
    auto tabs =
        kit::Tabs(pattern, "patternUIToggleRoot", {{"normalTab", "Normal"}, {"endlessTab", "Endless"}}, 0, {480, 84});
    tabs.At(0, 40);
    for (const auto& [tab, id] : {std::pair{"normalTab", kNormal}, std::pair{"endlessTab", kEndless}}) {
        if (engine::Transform* label = tabs.rect().transform().Find(std::string("Row/") + tab + "/Label")) {
            if (auto* words = label->gameObject().GetComponent<ui::Text>()) Localise(*words, id);
        }
    }
    auto& toggles = tabs.gameObject().AddComponent<UIToggleRoot>();
    toggles.toggleType = UIToggleRoot::ToggleType::Radio;
    panel.patternUIToggleRoot = toggles;

    // Three groups of three: stars for the first lap, crowns for the second, trophies for the third.
    for (int group = 0; group < 3; ++group) {
        auto& area = Spot(pattern, "EndlessGroup" + std::to_string(group + 1), {200, 56}, {-80, -40});
        panel.allEndlessList.emplace_back(&area.gameObject());
        for (auto& lit : StarRow(area, 3, 52, {0, 0}, group)) panel.allEndlessStar.push_back(lit);
    }
    auto score = kit::Label(pattern, "0", {180, 52}, 40, palette::White).At(130, -40);
    score.gameObject().SetName("goScoreText");
    panel.goScoreText = &score.gameObject();
    panel.scoreText = score.get();
    pattern.gameObject().SetActive(false);
}

// The menu buttons along the bottom, in a row that closes up over the hidden ones.
void MenuRow(ui::RectTransform& root, InternalStartPlayUIPanel& panel) {
    auto& row = Spot(root, "Menu", {1040, 200});
    row.SetAnchors({0.5f, 0}, {0.5f, 0});
    row.SetAnchoredPosition({0, kMenuRow});
    auto& layout = row.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    layout.spacing = kMenuSpacing;
    layout.childAlignment = ui::Alignment::MiddleCenter;
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;

    const auto icon = [&](const char* name, const char* glyph, int id, const char* caption, kit::Tone tone, bool dot) {
        auto button = kit::IconButton(row, name, glyph, caption, tone, kMenuButton, dot);
        LocaliseButton(button.get(), id);
        // Captions keep to their own button's share of the row, shrinking rather than meeting.
        if (engine::Transform* under = button.rect().transform().Find("Caption")) {
            auto& rect = ui::RectTransform::Of(under->gameObject());
            rect.SetSizeDelta({kMenuButton + kMenuSpacing - 8, rect.sizeDelta().y});
        }
        return button;
    };
    auto songs = icon("musicButton", "kit/note", kSongs, "Songs", kit::Pink, true);
    panel.musicButton = songs.get();
    panel.goMusicRedPoint = &songs.rect().transform().Find("Dot")->gameObject();
    auto shop = icon("shopButton", "kit/cat", kShop, "Shop", kit::Violet, true);
    panel.shopButton = shop.get();
    panel.goShopRedPoint = &shop.rect().transform().Find("Dot")->gameObject();
    panel.loginRewardButton = icon("loginRewardButton", "kit/gift", kDailyGift, "Daily gift", kit::Gold, false).get();
    auto challenge = icon("challengeLevelButton", "kit/star_lit", kChallenge, "Challenge", kit::Cyan, false);
    if (ui::Image* glyph = Glyph(challenge.get())) glyph->sprite = art::Trophy(100, true);
    panel.challengeLevelButton = challenge.get();
    auto spin = icon("goLuckyDraw", "kit/coin", kLuckySpin, "Lucky spin", kit::Mint, false);
    panel.goLuckyDraw = spin.get();
    auto dice = icon("playDiceButton", "kit/star_lit", 0, "", kit::Plum, false);
    panel.playDiceButton = dice.get();
    panel.playDiceText = kit::Label(dice.rect(), "", {200, 50}, 34, palette::White).At(0, 110).get();
}

// The two-hearts video and the event song, either side above the menu row, with their tips.
void Offers(ui::RectTransform& root, InternalStartPlayUIPanel& panel) {
    auto hearts = kit::VideoButton(root, "playVideoButton", "+2 hearts", kit::Mint, {380, 130});
    hearts.Anchor(1, 0).At(-40, kOffersRow - 65);
    LocaliseButton(hearts.get(), kTwoHearts);
    panel.playVideoButton = hearts.get();
    panel.loveTransform = &hearts.rect();
    auto tap = kit::Tip(root, "No video right now. Try again later.", {520, 190});
    tap.Anchor(1, 0).At(-40, kOffersRow + 90);
    Localise(tap.get(), kNoVideo);
    panel.goTap = &tap.gameObject();
    tap.gameObject().SetActive(false);

    auto event = kit::IconButton(root, "activitesButton", "kit/note", "Holiday song", kit::Gold, 130);
    event.Anchor(0, 0).At(60, kOffersRow - 80);
    panel.activitesButton = event.get();
    panel.activitesMusicHead = Glyph(event.get());
    if (engine::Transform* caption = event.rect().transform().Find("Caption")) {
        panel.activitesMusicName = caption->gameObject().GetComponent<ui::Text>();
    }
    auto tips = kit::Tip(root, "No video right now. Try again later.", {520, 190});
    tips.Anchor(0, 0).At(40, kOffersRow + 110);
    Localise(tips.get(), kNoVideo);
    panel.goActivitesTips = &tips.gameObject();
    tips.gameObject().SetActive(false);

    // Over the holiday song and clear of its tip.
    auto house = kit::IconButton(root, "catHouseButton", "kit/house", "Cat house", kit::Pink, 130);
    house.Anchor(0, 0).At(60, kOffersRow + 330);
    LocaliseButton(house.get(), kCatHouse);
    panel.catHouseButton = house.get();
}

// The first-run guide: how to steer, over a dim screen; its buttons close it.
void Guide(ui::RectTransform& root, InternalStartPlayUIPanel& panel) {
    auto& guide = Area(root, "goGuide", false);
    panel.goGuide = &guide.gameObject();
    Shade(guide, "Dim", palette::Night.WithAlpha(0.72f));
    auto& card = kit::Card(guide, {880, 860});
    card.gameObject().AddComponent<kit::PopIn>();
    TableLabel(card, kDragToSteer, "Drag to steer", {760, 110}, 76, palette::Ink).At(0, 300);
    // A finger drags the cat from side to side along a track.
    auto& track = Spot(card, "Track", {620, 200}, {0, 90});
    auto bar = kit::Bar(track, "Line", 1, kit::Cyan, {560, 20});
    bar.At(0, -40);
    auto& cat = Spot(track, "Cat", {130, 130}, {0, 40});
    Picture(cat, kit::Art::Get().Sprite("kit/cat"), palette::Pink);
    Sways(cat, {200, 0}, 0, 2.2f);
    auto& hand = Spot(cat, "Hand", {110, 110}, {30, -110});
    Picture(hand, art::Hand(110), palette::White);
    TableLabel(card, kLandOnTheBeat, "Land on the beat", {760, 90}, 52, palette::Plum).At(0, -90);
    auto ok = kit::Button(card, "guideButton", "OK", kit::Mint, {420, 140});
    ok.At(0, -270);
    LocaliseButton(ok.get(), text::Ok);
    panel.guideButton = ok.get();
    auto close = kit::RoundButton(card, "guideCloseButton", "kit/close", 96);
    close.Anchor(1, 1).At(20, 20);
    panel.guideCloseButton = close.get();
}

}  // namespace

engine::GameObject& HomeScreen(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "InternalStartPlayUIPanel");
    auto& panel = root.gameObject().AddComponent<InternalStartPlayUIPanel>();
    panel.difficulty = {palette::Mint, palette::Pink, palette::Violet};

    // The revive face: a soft dim while the revive gets ready.
    auto& revive = Area(root, "goBG", false);
    Picture(revive, nullptr, palette::Night.WithAlpha(0.35f));
    panel.goBG = &revive.gameObject();

    // A shade behind the buttons at the bottom, so that they read over the scene.
    auto& bottomShade = Spot(root, "BottomShade", {1080, 820});
    bottomShade.SetAnchors({0, 0}, {1, 0});
    bottomShade.SetPivot({0.5f, 0});
    bottomShade.SetSizeDelta({0, 820});
    Picture(bottomShade, art::Gradient(palette::Night.WithAlpha(0), palette::Night.WithAlpha(0.9f)));
    panel.goBG_2 = {&bottomShade.gameObject()};

    // The whole screen is the play control, under everything else; it acts on release.
    auto& play = Area(root, "playButton");
    auto& surface = play.gameObject().AddComponent<ui::Image>();
    surface.color = {0, 0, 0, 0};
    surface.raycastTarget = true;
    auto& playButton = play.gameObject().AddComponent<ui::Button>();
    playButton.targetGraphic = &surface;
    playButton.onClick.AddListener(panel, [target = &panel] { target->PlayButtonClick(); });
    auto& prompt = Spot(play, "goAnimator", {900, 300}, {0, -60});
    panel.goAnimator = &prompt.gameObject();
    auto tapLabel = TableTitle(prompt, kTapToPlay, "Tap to play", {860, 120}, 92);
    // A shine sweeps over the prompt now and then.
    run::Shine(tapLabel.get());
    Sways(tapLabel.rect(), {0, 0}, 0.05f, 1.4f);
    auto& hand = Spot(prompt, "goHand", {110, 110}, {300, -120});
    Picture(hand, art::Hand(110), palette::White);
    Sways(hand, {0, 16}, 0, 1.4f);
    panel.goHand = {&hand.gameObject()};

    panel.musicCD = &Area(root, "musicCD", false).gameObject();
    panel.roleCD = &Area(root, "roleCD", false).gameObject();

    LevelStrips(root, panel);
    SongBlock(root, panel);
    ModeTabs(root, panel);
    MenuRow(root, panel);
    Offers(root, panel);

    auto settings = kit::RoundButton(root, "setButton", "kit/settings", 110);
    settings.Anchor(1, 1).At(-36, -kCoinBarRow + 55);
    panel.setButton = settings.get();

    Guide(root, panel);
    return root.gameObject();
}

}  // namespace content::screens
