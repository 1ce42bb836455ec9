// The daily challenge: one card for both views. Over it, today's song and the day's progress bar
// with its three tier marks (3, 6 and 9 stars), each with its coins and a tick once paid; the third
// tier is a gift. The start view adds the entry (a video or free); the result view the coins won with
// collect and double. Nine stars open a collect view of their own, "X{0}" under the gift.

#include "content/screens/ScreenPieces.h"
#include "content/screens/rewards/RewardLooks.h"
#include "content/screens/shop/ShopLooks.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/challenge/ChallengeLevelUIPanel.h"

namespace content::screens {

namespace ui = engine::ui;
namespace palette = kit::palette;
using engine::Vec2;

namespace {

// Text ids. The English strings passed beside them, or already on the buttons, are the fallback
// wording.
constexpr int kDailyChallenge = 350;
constexpr int kReachStars = 351;
constexpr int kStart = 352;
constexpr int kDouble = 353;
constexpr int kComplete = 354;
constexpr int kCollect = 253;
constexpr int kTodaysSong = 461;
constexpr int kYouWon = 462;
constexpr int kNiceTry = 463;

// Shared by both background cards and the body, so the body's contents line up with whichever card
// is showing. Positions count from the centre: the top edge is at 640 and the bottom edge at -640.
constexpr Vec2 kCard{900, 1280};
constexpr float kBarWidth = 680;
constexpr float kBarY = -40;
// One height for the buttons of both views. The tips are placed relative to it, so they follow
// when it changes.
constexpr float kButtonsY = -440;

// Shows the stars of the run on show each time the result view opens, under "Challenge complete!"
// and a lit star once the run reached the first tier, under "Nice try!" and a dim star below it.
class RunStars final : public engine::Component {
public:
    engine::Ref<ChallengeLevelUIPanel> panel;
    engine::Ref<ui::Text> label;
    engine::Ref<engine::GameObject> complete;
    engine::Ref<engine::GameObject> nearly;
    engine::Ref<engine::GameObject> litStar;

protected:
    // Reads the panel once per opening and does not follow later changes, so panel->star has to be
    // set before the result view is switched on.
    void OnEnable() override {
        if (!panel) return;
        if (label) label->SetText(std::to_string(panel->star));
        // The tier rule stays in ChallengeLevelUIPanel, so the heading cannot disagree with it.
        // The two headings share one place, and this flag makes sure that just one of them shows.
        const bool reached = ChallengeLevelUIPanel::TiersReached(panel->star) > 0;
        if (complete) complete->SetActive(reached);
        if (nearly) nearly->SetActive(!reached);
        if (litStar) litStar->SetActive(reached);
    }
};

// Appends to the panel's lists, so it must run once per tier in the order 0, 1, 2. The place in
// scoresImageList, goldTextList and duigouLsit is then the tier's index.
void Tier(ui::RectTransform& bar, ChallengeLevelUIPanel& panel, int index) {
    // With a width of 680 the marks stand at -340, 0 and 340. The first tier is therefore at the
    // bar's left end, not a third of the way along, which matters when turning stars into a fill
    // amount.
    const float x = -kBarWidth / 2 + kBarWidth * static_cast<float>(index) / 2;
    auto& mark = Spot(bar, "Tier" + std::to_string(index + 1), {150, 300}, {x, 0});
    kit::Star(mark, false, 96);
    // Lies exactly over the dim star, which stays on. Lighting a tier only means switching this
    // one on.
    auto lit = kit::Star(mark, true, 96);
    lit.gameObject().SetName("scoresImage" + std::to_string(index + 1));
    lit.gameObject().SetActive(false);
    panel.scoresImageList.emplace_back(lit.get());
    // Gives 3, 6 and 9. These are captions only, so a change to the tiers in the panel has to be
    // repeated here and in the line of text in StartView.
    auto stars = kit::Label(mark, std::to_string((index + 1) * 3), {120, 50}, 40, palette::Plum);
    stars.At(0, -80);

    // Above the mark: the tier's coins (the coin goes with its amount when that hides), or the gift
    // for the last tier.
    auto& prize = Spot(mark, "Prize", {150, 110}, {0, 110});
    if (index == 2) {
        // The gift is white: a disc of its own keeps it off the cream card.
        auto& disc = Spot(prize, "GiftDisc", {116, 116});
        Picture(disc, kit::Art::Get().Sprite("kit/round"), palette::Plum);
        kit::Icon(prize, "kit/gift", 84);
    }
    auto coins = kit::Title(prize, "0", {112, 64}, 52);
    // The first two tiers have their amount in the middle of the prize, shifted right to leave
    // room for the coin. The last tier's amount moves 70 down, as the gift takes the middle.
    coins.At(index == 2 ? 28 : 26, index == 2 ? -70 : 0);
    coins.gameObject().SetName("goldText" + std::to_string(index + 1));
    kit::Icon(coins.rect(), "kit/coin", 56).Anchor(0, 0.5f).At(-58, 0);
    panel.goldTextList.emplace_back(coins.get());
    auto tick = kit::Icon(prize, "kit/tick", 70);
    tick.At(52, 30);
    tick.gameObject().SetName("duigou" + std::to_string(index + 1));
    tick.gameObject().SetActive(false);
    panel.duigouLsit.emplace_back(&tick.gameObject());
    // Only the first two tiers hand over their prize rectangle; the third has no counterpart here.
    if (index == 0) panel.rewardOneRect = &prize;
    if (index == 1) panel.rewardTwoRect = &prize;
}

// The track is made before the marks, so the stars are drawn on top of the bar.
void Progress(ui::RectTransform& body, ChallengeLevelUIPanel& panel) {
    auto& bar = Spot(body, "Progress", {kBarWidth, 300}, {0, kBarY});
    auto& track = Spot(bar, "Track", {kBarWidth, 40});
    auto& trackImage = Picture(track, kit::Art::Get().Sprite("kit/bar_track"));
    trackImage.type = ui::Image::Type::Sliced;
    // 12 units less than the track both ways, 668 by 28 inside 680 by 40, which leaves a rim of 6
    // all round.
    auto& fill = Spot(track, "progressImage", {kBarWidth - 12, 28});
    auto& fillImage = Picture(fill, kit::Art::Get().Sprite("kit/bar_fill", kit::Gold));
    // A filled image is cut off at fillAmount, from 0 to 1, instead of being resized, so its left
    // end stays put as the bar grows.
    fillImage.type = ui::Image::Type::Filled;
    fillImage.fillMethod = ui::Image::FillMethod::Horizontal;
    fillImage.fillOrigin = ui::Image::Left;
    fillImage.fillAmount = 0;
    panel.progressImage = &fillImage;
    for (int i = 0; i < 3; ++i) Tier(bar, panel, i);
}

// The view starts switched off. Its two entry buttons have the same size and place and are both
// left on, so the panel has to choose which of them shows.
void StartView(ui::RectTransform& body, ChallengeLevelUIPanel& panel) {
    auto& view = Area(body, "goStart", false);
    panel.goStart = &view.gameObject();
    // Today's cover over a disc; the note stands in until it loads.
    auto& disc = Spot(view, "Song", {220, 220}, {0, 250});
    Picture(disc, kit::Art::Get().Sprite("kit/round"), palette::Plum);
    auto& cover = Spot(disc, "songIcon", {196, 196});
    auto& coverImage = Picture(cover, kit::Art::Get().Sprite("kit/note"));
    coverImage.preserveAspect = true;
    panel.songIcon = &coverImage;
    // Sits low, between the bar and the buttons, and is the line that the tip below covers while
    // it is up.
    TableLabel(view, kReachStars, "Reach 3, 6 and 9 stars to win coins", {780, 60}, 42, palette::Plum).At(0, -270);

    auto video = kit::VideoButton(view, "adButton", "Start", kit::Mint, {520, 150});
    video.At(0, kButtonsY);
    LocaliseButton(video.get(), kStart);
    panel.adButton = video.get();
    auto free = kit::Button(view, "levelInButton", "Start", kit::Mint, {520, 150});
    free.At(0, kButtonsY);
    LocaliseButton(free.get(), kStart);
    panel.levelInButton = free.get();
    auto& tip = rewards::NoVideoTip(view);
    tip.SetName("goStartTips");
    // Over the line under the bar, pointing at the button.
    tip.GetComponent<ui::RectTransform>()->SetSizeDelta({720, 140});
    // Works out to -275, almost level with the line of text at -270. At 140 high the tip reaches
    // from -345 to -205 and hides the 60 high line completely.
    tip.GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, kButtonsY + 165});
    panel.goStartTips = &tip;
    auto close = kit::RoundButton(view, "closeButton", "kit/close", 96);
    close.Anchor(1, 1).At(-20, -20);
    panel.closeButton = close.get();
}

// Holds every state of the result at once: both headings, the coins won, the collect and double
// pair, and the lone continue button. Several of these overlap, so they must not all be left on
// together.
void EndView(ui::RectTransform& body, ChallengeLevelUIPanel& panel) {
    auto& view = Area(body, "goEnd", false);
    panel.goEnd = &view.gameObject();
    auto complete = TableTitle(view, kComplete, "Challenge complete!", {640, 110}, 84);
    complete.At(0, 540);
    auto nearly = TableTitle(view, kNiceTry, "Nice try!", {640, 110}, 84);
    nearly.At(0, 540);
    auto& run = Spot(view, "RunStars", {320, 160}, {0, 385});
    kit::Star(run, false, 140).At(-60, 0);
    auto lit = kit::Star(run, true, 140);
    lit.At(-60, 0);
    auto count = kit::Title(run, "0", {150, 130}, 110, palette::Gold);
    count.At(85, -5);
    count.gameObject().SetName("starCount");
    // The run sits in a view that is still switched off, so OnEnable waits until the view opens,
    // and by then the fields set below are in place.
    auto& shows = run.gameObject().AddComponent<RunStars>();
    shows.panel = &panel;
    shows.label = count.get();
    shows.complete = &complete.gameObject();
    shows.nearly = &nearly.gameObject();
    shows.litStar = &lit.gameObject();

    // Above the bar, clear of the tip that points at the double button.
    auto& won = Spot(view, "goGoldShowText", {700, 130}, {0, 220});
    // Wraps caption and amount, so that hiding this one object removes both.
    panel.goGoldShowText = &won.gameObject();
    TableLabel(won, kYouWon, "You won", {600, 44}, 36, palette::Plum).At(0, 42);
    auto amount = kit::Coin(won, "0", 72, 360);
    amount.At(0, -22);
    amount.gameObject().SetName("goldShowText");
    panel.goldShowText = amount.get();

    // At 380 wide and 200 off centre, this button and the double button span -390 to -10 and 10 to
    // 390, a gap of 20 between them.
    auto collect = kit::Button(view, "getNormalButton", "Collect", kit::Cyan, {380, 140});
    collect.At(-200, kButtonsY);
    LocaliseButton(collect.get(), kCollect);
    panel.getNormalButton = collect.get();
    auto twice = kit::VideoButton(view, "getDounleButton", "Double", kit::Mint, {380, 140});
    twice.At(200, kButtonsY);
    LocaliseButton(twice.get(), kDouble);
    panel.getDounleButton = twice.get();
    // Centred and 480 wide, it lies over both buttons of the pair, so it is meant to show in their
    // place and not beside them.
    auto over = kit::Button(view, "overCloseButton", "Continue", kit::Mint, {480, 140});
    over.At(0, kButtonsY);
    LocaliseButton(over.get(), text::Continue);
    panel.overCloseButton = over.get();
    auto& tip = rewards::NoVideoTip(view);
    tip.SetName("goEndTips");
    tip.GetComponent<ui::RectTransform>()->SetAnchoredPosition({180, kButtonsY + 165});
    panel.goEndTips = &tip;
    auto close = kit::RoundButton(view, "winCloseButton", "kit/close", 96);
    close.Anchor(1, 1).At(-20, -20);
    panel.winCloseButton = close.get();
}

// A child of the root and not of the body, and made last, so its dim covers the card, the body and
// their buttons.
void NineStarView(ui::RectTransform& root, ChallengeLevelUIPanel& panel) {
    auto& view = Area(root, "goGet", false);
    panel.goGet = &view.gameObject();
    Shade(view, "Dim", palette::Night.WithAlpha(0.7f));
    auto& card = kit::Card(view, {780, 900});
    card.gameObject().AddComponent<kit::PopIn>();
    kit::Stars(card, 3, 3, 120, true).At(0, 420);
    auto& gift = Spot(card, "startGold", {320, 320}, {0, 110});
    panel.startGold = &gift;
    Picture(gift, shop::Disc(0.45f), palette::Gold.WithAlpha(0.5f)).preserveAspect = true;
    auto& art = Spot(gift, "getImage", {230, 230});
    auto& image = Picture(art, kit::Art::Get().Sprite("kit/gift"));
    image.preserveAspect = true;
    panel.getImage = &image;
    // The panel gets both pictures up front and can change getImage without knowing about the art
    // kit. The image starts with the gift, the same as spriteOne.
    panel.spriteOne = kit::Art::Get().Sprite("kit/gift");
    panel.spriteDuoble = kit::Art::Get().Sprite("kit/coin");
    auto amount = kit::Title(card, "X0", {600, 130}, 110, palette::Gold);
    amount.At(0, -140);
    amount.gameObject().SetName("goGetText");
    panel.goGetText = amount.get();
    auto get = kit::Button(card, "getButton", "Collect", kit::Mint, {480, 150});
    get.At(0, -330);
    LocaliseButton(get.get(), kCollect);
    panel.getButton = get.get();
    auto close = kit::RoundButton(card, "getCloseButton", "kit/close", 96);
    close.Anchor(1, 1).At(-20, -20);
    panel.getCloseButton = close.get();
}

}  // namespace

// Builds the whole panel switched off and fills in the panel's references. The order of creation
// is the drawing order: dim, the two cards, the shared body, then the collect view.
engine::GameObject& ChallengePanel(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "ChallengeLevelUIPanel");
    auto& panel = root.gameObject().AddComponent<ChallengeLevelUIPanel>();
    Shade(root, "Dim", palette::Night.WithAlpha(0.8f));
    // Two cards of equal size, both off at first, lie behind one body. The title, song name and
    // bar are built once and serve both views.
    auto& start = kit::Card(root, kCard);
    start.gameObject().SetName("goBG");
    start.gameObject().AddComponent<kit::PopIn>();
    start.gameObject().SetActive(false);
    panel.goBG = &start.gameObject();
    auto& over = kit::Card(root, kCard);
    over.gameObject().SetName("goBGOver");
    over.gameObject().AddComponent<kit::PopIn>();
    over.gameObject().SetActive(false);
    panel.goBGOver = &over.gameObject();

    auto& body = Spot(root, "Body", kCard);
    body.gameObject().AddComponent<kit::PopIn>();
    auto title = TableTitle(body, kDailyChallenge, "Daily challenge", {640, 110}, 84);
    title.At(0, 560);
    title.gameObject().SetName("goTitle");
    panel.goTitle = &title.gameObject();
    auto name = kit::Label(body, "", {780, 80}, 60, palette::Ink);
    name.At(0, 405);
    name.gameObject().SetName("musicNameText");
    panel.musicNameText = name.get();
    // A child of the song name, 68 above it, so it moves and hides with the name.
    TableLabel(name, kTodaysSong, "Today's song", {600, 44}, 36, palette::Plum).At(0, 68);

    Progress(body, panel);
    StartView(body, panel);
    EndView(body, panel);
    NineStarView(root, panel);
    // Whoever makes the panel gets it switched off and has to activate it to open it.
    root.gameObject().SetActive(false);
    return root.gameObject();
}

}  // namespace content::screens
