// The card flip: nine cards in three rows under "Pick a card". A card turns over when it gets its
// prize; a picked card pops and wears "Claimed". Under the cards, the video button with the picks
// left on its corner; the close button in the card's corner.

#include <cmath>
#include <numbers>
#include <string>

#include "content/screens/ScreenPieces.h"
#include "content/screens/rewards/RewardLooks.h"
#include "content/screens/songs/SongLooks.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/meta/rewards/DailyRewardUIPanel.h"
#include "game/meta/rewards/NewRewardItem.h"

namespace content::screens {

namespace ui = engine::ui;
namespace palette = kit::palette;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Vec2;
using engine::Vec3;

namespace {

// Text ids, each used with an English string that serves as the fallback wording.
constexpr int kPickACard = 365;
constexpr int kPicksLeft = 366;
constexpr int kAllPicked = 367;
constexpr int kClaimed = 371;
constexpr int kPickAny = 500;
constexpr int kFirstFree = 501;
constexpr int kOneMore = 502;
constexpr int kPickGranted = 503;

// Smaller than the 300 by 350 grid step below, which leaves gaps of 30 between columns and 20
// between rows.
constexpr Vec2 kCardSize{270, 330};
constexpr float kColumn = 300;
constexpr float kRow = 350;
constexpr float kGridY = 0;
constexpr float kVideoY = -650;
// Shared by the three hint lines, of which one at a time is meant to show.
constexpr float kHintY = 598;
// Seconds of a card's turn.
constexpr float kTurnSeconds = 0.32f;

// Turns the card over when it gets its prize: the face narrows to nothing and the other side widens
// out. Also shows the "Claimed" mark of a picked card.
class CardTurn final : public engine::Component {
public:
    engine::Ref<NewRewardItem> item;
    engine::Ref<engine::GameObject> turn, back, front, taken;

protected:
    // Takes the current side without a turn: the time is set to the end, so a panel that opens
    // again shows its cards as they already lie.
    void OnEnable() override {
        faceUp_ = FaceUp();
        time_ = kTurnSeconds;
        Pose(1, faceUp_);
    }
    // Watches the item every frame instead of being told, so the item can change its prize without
    // knowing about the turn.
    void LateUpdate() override {
        if (!item) return;
        const bool up = FaceUp();
        // A change in mid-turn starts a new turn from full width.
        if (up != faceUp_) {
            faceUp_ = up;
            time_ = 0;
        }
        // Stands before the early return, so the mark also follows the item while no turn is
        // running.
        if (taken) taken->SetActive(item->isReward);
        if (time_ >= kTurnSeconds) return;
        // Unscaled time, so that cards still turn while game time is slowed or stopped.
        time_ += engine::Time::unscaledDeltaTime();
        const float p = std::min(time_ / kTurnSeconds, 1.0f);
        // Falls from 1 to 0 at half time and rises to 1 again. After 0.08 of 0.32 seconds p is
        // 0.25 and the width about 0.71.
        const float width = std::fabs(std::cos(std::numbers::pi_v<float> * p));
        // faceUp_ already holds the new side, so the first half shows its opposite. The sides swap
        // at p = 0.5, when the card is at its thinnest and the change is not seen. The floor of
        // 0.02 keeps the scale from reaching zero.
        Pose(std::max(width, 0.02f), p < 0.5f ? !faceUp_ : faceUp_);
    }

private:
    // Prize data alone is enough, so a card that was given its prize without being picked lies
    // face up as well, but without the "Claimed" mark.
    bool FaceUp() const { return item && (item->isReward || item->rewardData.has_value()); }
    void Pose(float width, bool showFront) {
        if (turn) turn->transform().SetLocalScale(Vec3(width, 1, 1));
        if (back) back->SetActive(!showFront);
        if (front) front->SetActive(showFront);
    }
    bool faceUp_ = false;
    float time_ = kTurnSeconds;
};

// Sinks its object while the control is held down.
class SinkWhileHeld final : public engine::Component {
public:
    engine::Ref<ui::Selectable> control;

protected:
    // Writes the scale every frame, overriding whatever else sets it. It therefore needs an object
    // of its own, with neither the animator nor CardTurn scaling it.
    void LateUpdate() override {
        const bool held = control && control->currentState() == ui::Selectable::State::Pressed;
        transform().SetLocalScale(Vec3(held ? 0.94f : 1.0f));
    }
};

// Shown until the first pick of the opening.
class BeforeFirstPick final : public engine::Component {
public:
    engine::Ref<DailyRewardUIPanel> panel;
    engine::Ref<engine::GameObject> hint;

protected:
    // Must not sit on the hint itself: once the hint was switched off, this update would stop and
    // could not bring it back when rewardNumber returns to 0.
    void LateUpdate() override {
        if (hint && panel) hint->SetActive(panel->rewardNumber == 0);
    }
};

// The panel's opening: the card grows in from below with a slight overshoot.
std::shared_ptr<const engine::AnimatorController> OpeningMotion() {
    // Built on first use and then shared by later panels, so it must not be changed after this.
    static std::shared_ptr<engine::AnimatorController> made;
    if (made) return made;
    made = std::make_shared<engine::AnimatorController>();
    auto rest = std::make_shared<AnimationClip>("Shown", 1.0f, true);
    rest->LocalScale("", AnimationCurve{{0, 1}, {1, 1}});
    auto in = std::make_shared<AnimationClip>(DailyRewardUIPanel::kOpen, 0.4f);
    in->LocalScale("", AnimationCurve{{0, 0.7f}, {0.24f, 1.04f}, {0.4f, 1}});
    // Rises from 120 below, passes its place by 8 at 0.24 seconds and settles at 0.4, with the
    // same timing as the scale above.
    in->LocalPosition("", {}, AnimationCurve{{0, -120}, {0.24f, 8}, {0.4f, 0}}, {});
    made->AddState("Shown", rest).AddState(DailyRewardUIPanel::kOpen, in);
    return made;
}

// A card's moods, played on its "Body": face-down it breathes; picked it pops; with picks left it
// wiggles now and then; while a paid pick is open it bobs.
std::shared_ptr<const engine::AnimatorController> CardMotion() {
    // One controller serves all nine cards; each card has an Animator of its own to play it.
    static std::shared_ptr<engine::AnimatorController> made;
    if (made) return made;
    made = std::make_shared<engine::AnimatorController>();
    auto idle = std::make_shared<AnimationClip>("Idle", 2.4f, true);
    // Paths are looked up by name from the animator's object, so the child made in Card has to
    // stay called "Body".
    idle->LocalScale("Body", AnimationCurve{{0, 1}, {1.2f, 1.03f}, {2.4f, 1}});
    auto pick = std::make_shared<AnimationClip>(NewRewardItem::kPick, 0.5f);
    pick->LocalScale("Body", AnimationCurve{{0, 1}, {0.16f, 1.16f}, {0.34f, 0.96f}, {0.5f, 1}});
    // Holds the angle at zero, so that a card picked in the middle of a wiggle does not stay
    // tilted.
    pick->LocalEulerAngles("Body", {}, {}, AnimationCurve{{0, 0}, {0.5f, 0}});
    auto tips = std::make_shared<AnimationClip>(NewRewardItem::kTips, 2.0f, true);
    tips->LocalEulerAngles("Body", {}, {},
                           AnimationCurve{{0, 0}, {0.1f, -5}, {0.2f, 5}, {0.3f, -4}, {0.4f, 3}, {0.5f, 0}, {2.0f, 0}});
    // The movement takes the first half second; the flat keys up to 2.0 make the pause before the
    // loop wiggles again.
    tips->LocalScale("Body", AnimationCurve{{0, 1}, {0.25f, 1.05f}, {0.5f, 1}, {2.0f, 1}});
    auto normal = std::make_shared<AnimationClip>(NewRewardItem::kNormal, 1.2f, true);
    normal->LocalPosition("Body", {}, AnimationCurve{{0, 0}, {0.6f, 10}, {1.2f, 0}}, {});
    normal->LocalEulerAngles("Body", {}, {}, AnimationCurve{{0, 0}, {1.2f, 0}});
    made->AddState("Idle", idle)
        .AddState(NewRewardItem::kPick, pick)
        .AddState(NewRewardItem::kTips, tips)
        .AddState(NewRewardItem::kNormal, normal);
    return made;
}

// Starts hidden like the other two prize faces. The item gets the cover's parts and fills them in
// when the prize is a song.
void SongFace(ui::RectTransform& front, NewRewardItem& item) {
    auto& music = Area(front, "goMusic", false);
    item.goMusic = &music.gameObject();
    const rewards::SongCoverParts cover = rewards::SongCover(music, 170, 150, {0, 40});
    item.PlayMusicRawImage = cover.playing;
    item.musicHead = cover.icon;
    item.playButton = cover.play;
    item.goDowload = cover.loading;
}

// Nests one object per movement: Body for the animator, Sink for the press, Turn for the flip.
// Each writes its own scale, so breathing, pressing and turning can happen together without
// overwriting one another.
NewRewardItem& Card(ui::RectTransform& grid, int index, Vec2 at) {
    auto& card = Spot(grid, "Card" + std::to_string(index + 1), kCardSize, at);
    auto& item = card.gameObject().AddComponent<NewRewardItem>();
    // An invisible picture over the whole card takes the taps. It hangs on the card and not on
    // Body, so the touch area keeps its size while the card pops, sinks or narrows.
    auto& hit = Shade(card, "rewardButton", {0, 0, 0, 0});
    auto& button = hit.gameObject().AddComponent<ui::Button>();
    button.targetGraphic = &hit;
    item.rewardButton = button;

    auto& body = Area(card, "Body");
    auto& sink = Area(body, "Sink");
    sink.gameObject().AddComponent<SinkWhileHeld>().control = &button;
    auto& turn = Area(sink, "Turn");
    auto& back = Area(turn, "Back");
    Picture(back, rewards::CardBack());
    kit::Title(back, "?", {120, 130}, 110).At(0, 6);
    auto& front = Area(turn, "Front", false);
    Picture(front, kit::Art::Get().Sprite("kit/card")).type = ui::Image::Type::Sliced;

    auto& coins = Spot(front, "headImage", {190, 160}, {0, 40});
    auto& coinPicture = Picture(coins, rewards::CoinPile(1));
    coinPicture.preserveAspect = true;
    item.headImage = &coinPicture;
    // Coins, portrait and song share the front and all start hidden, leaving the item to show the
    // one that fits its prize.
    coins.gameObject().SetActive(false);
    auto& portrait = Spot(front, "roleHead", {190, 190}, {0, 44});
    auto& portraitPicture = Picture(portrait, kit::Art::Get().Sprite("kit/cat"));
    portraitPicture.preserveAspect = true;
    item.roleHead = &portraitPicture;
    portrait.gameObject().SetActive(false);
    SongFace(front, item);
    auto label = kit::Label(front, "", {240, 64}, 46, palette::Ink);
    label.At(0, -112);
    label.gameObject().SetName("goldNumberText");
    item.goldNumberText = label.get();

    // Belongs to Turn and not to Front, so it narrows with the card while CardTurn alone decides
    // whether it shows.
    auto taken = kit::Badge(turn, "Claimed", kit::Mint, 54);
    Localise(taken.get(), kClaimed);
    taken.At(0, 150);
    taken.gameObject().SetName("Taken");
    taken.gameObject().SetActive(false);

    auto& turner = card.gameObject().AddComponent<CardTurn>();
    turner.item = &item;
    turner.turn = &turn.gameObject();
    turner.back = &back.gameObject();
    turner.front = &front.gameObject();
    turner.taken = &taken.gameObject();
    auto& animator = card.gameObject().AddComponent<engine::Animator>();
    animator.controller = CardMotion();
    // Runs on the same unscaled clock as the turn.
    animator.unscaledTime = true;
    item.rewardAnimator = animator;
    return item;
}

void VideoRow(ui::RectTransform& card, DailyRewardUIPanel& panel) {
    auto video = kit::VideoButton(card, "playVideoButton", "One more", kit::Mint, {480, 150});
    video.At(-90, kVideoY);
    LocaliseButton(video.get(), kOneMore);
    panel.playVideoButton = video.get();
    // The picks left stand beside the button and go with it.
    auto& left = Spot(video.rect(), "PicksLeft", {220, 150}, {370, 0});
    TableLabel(left, kPicksLeft, "Picks left", {220, 50}, 36, palette::Ink).At(0, 46);
    // "X8" is only a starting text; the panel holds the label as numberText.
    auto chip = kit::Chip(left, "X8", kit::Pink, {150, 90});
    chip.At(0, -24);
    chip.gameObject().SetName("numberText");
    panel.numberText = chip.get();
    video.gameObject().SetActive(false);

    // Placed 150 above the video button, so it moves along when kVideoY changes.
    panel.goTap = &rewards::PassingNoVideoTip(card, "goTap", {120, kVideoY + 150});

    auto granted = kit::Badge(card, "+1 pick", kit::Gold, 70);
    Localise(granted.get(), kPickGranted);
    granted.At(0, kVideoY);
    granted.gameObject().SetName("goTimer");
    granted.gameObject().SetActive(false);
    panel.goTimer = &granted.gameObject();
}

// Three lines lie on the same spot. The first is on from the start and is run by BeforeFirstPick;
// the other two start hidden and belong to the panel.
void Hints(ui::RectTransform& card, DailyRewardUIPanel& panel) {
    auto first = TableLabel(card, kFirstFree, "The first card is free!", {820, 70}, 48, palette::Ink);
    first.At(0, kHintY);
    first.gameObject().SetName("FirstFree");
    auto& shown = card.gameObject().AddComponent<BeforeFirstPick>();
    shown.panel = &panel;
    shown.hint = &first.gameObject();
    auto pick = TableLabel(card, kPickAny, "Pick any card!", {820, 70}, 52, palette::Pink);
    pick.At(0, kHintY);
    pick.gameObject().SetName("goText");
    pick.gameObject().SetActive(false);
    panel.goText = &pick.gameObject();
    auto over = TableLabel(card, kAllPicked, "All cards picked!", {820, 70}, 52, palette::Ink);
    over.At(0, kHintY);
    over.gameObject().SetName("OverText");
    over.gameObject().SetActive(false);
    panel.OverText = over.get();
}

}  // namespace

engine::GameObject& DailyRewardPanel(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "DailyRewardUIPanel");
    auto& panel = root.gameObject().AddComponent<DailyRewardUIPanel>();
    Shade(root, "Dim", palette::Night.WithAlpha(0.8f));
    // Sits between the root and the card, so the opening moves and scales the card while the dim
    // behind it stays still.
    auto& window = Spot(root, "Window", {1000, 1660});
    auto& opening = window.gameObject().AddComponent<engine::Animator>();
    opening.controller = OpeningMotion();
    opening.unscaledTime = true;
    panel.startAnimator = opening;
    auto& card = kit::Card(window, {1000, 1660});
    TableTitle(card, kPickACard, "Pick a card", {820, 120}, 90).At(0, 705);
    Hints(card, panel);

    // The cards lie on a dark tray so that their cream faces stand out from the card.
    auto& tray = Spot(card, "Tray", {3 * kColumn + 40, 3 * kRow + 30}, {0, kGridY});
    Picture(tray, kit::Art::Get().Sprite("kit/card"), palette::Plum).type = ui::Image::Type::Sliced;
    auto& grid = Spot(card, "Cards", {3 * kColumn, 3 * kRow}, {0, kGridY});
    // Card 0 lands at (-300, 350) and card 5, in row 1 and column 2, at (300, 0). goList thus runs
    // left to right from the top row down.
    for (int i = 0; i < 9; ++i) {
        const int row = i / 3;
        const Vec2 at{kColumn * static_cast<float>(i % 3 - 1), kRow * static_cast<float>(1 - row)};
        NewRewardItem& item = Card(grid, i, at);
        panel.goList.emplace_back(&item);
    }
    VideoRow(card, panel);

    auto close = kit::RoundButton(card, "closeButton", "kit/close", 100);
    close.Anchor(1, 1).At(-24, -24);
    // Hidden until the panel decides that it can be closed.
    close.gameObject().SetActive(false);
    panel.closeButton = close.get();

    panel.mainAudioSource = root.gameObject().AddComponent<engine::AudioSource>();
    panel.texture2D = songs::RingPicture();
    // Lets the panel ask for a prize picture by name without depending on the art code.
    panel.spriteOf = [](const std::string& name) { return rewards::PrizeSprite(name); };
    root.gameObject().SetActive(false);
    return root.gameObject();
}

}  // namespace content::screens
