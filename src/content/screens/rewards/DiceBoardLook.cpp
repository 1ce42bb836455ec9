// The dice board: a ring of reward cells around the board from the start to the goal, the piece on
// its cell, the die and the throws left in the middle, the free and video throw buttons under it,
// and the pop-ups for a role or coins won, switched off.

#include "content/screens/rewards/DiceBoardLook.h"

#include <array>
#include <memory>
#include <string>

#include "content/screens/ScreenPieces.h"
#include "content/screens/rewards/RewardLooks.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameCacheData.h"
#include "game/meta/rewards/EndPlayDiceItem.h"
#include "game/meta/rewards/PlayDiceItem.h"
#include "game/meta/rewards/PlayDiceUIPanel.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"

namespace content::screens {

namespace ui = engine::ui;
namespace palette = kit::palette;
using engine::AnimationCurve;
using engine::Vec2;

namespace {

// Numbers handed to Localise, LocaliseButton, TableLabel and TableTitle to pick the board's words.
// The English text beside them in the calls is what the label is built with, so a changed number
// and its English wording have to be changed together.
constexpr int kDiceBoard = 641;
constexpr int kFreeRoll = 642;
constexpr int kExtraRoll = 643;
constexpr int kStart = 644;
constexpr int kGoal = 645;
constexpr int kRollTip = 646;
constexpr int kComeBack = 647;
constexpr int kClaim = text::Claim;

// The ring: five cells a side, 16 in all, from the start at the lower left clockwise to the goal.
constexpr int kSide = 5;
// A step of 166 under a cell of 150 leaves a gap of 16 between neighbours. The outermost centres
// lie 332 from the middle and the cells' outer edges 407, which fits the 470 on either side of the
// 940 wide background. A larger cell, step or side has to be checked against that.
constexpr float kCell = 150;
constexpr float kStep = 166;
// Cells the sample's piece has come along.
constexpr int kSampleSteps = 3;

// Where cell `i` of the ring stands, from the board's centre.
Vec2 RingPlace(int i) {
    // The centres run from -half to half on both axes: 166 * 4 / 2 = 332. Each branch owns the
    // corner it starts from and leaves the next corner to the following branch, so no place comes
    // twice: 0 is (-332, -332), 4 is (-332, 332), 8 is (332, 332), 12 is (332, -332) and 15, the
    // last, is (-166, -332), right beside the start. An index past 15 would run on along the foot,
    // as nothing here wraps it.
    const float half = kStep * (kSide - 1) / 2.0f;
    const int edge = kSide - 1;
    if (i < edge) return {-half, -half + kStep * static_cast<float>(i)};               // up the left
    if (i < 2 * edge) return {-half + kStep * static_cast<float>(i - edge), half};     // along the top
    if (i < 3 * edge) return {half, half - kStep * static_cast<float>(i - 2 * edge)};  // down the right
    return {half - kStep * static_cast<float>(i - 3 * edge), -half};                   // back along the foot
}

// Each cell takes this function as its spriteOf, so the item can ask for a picture by name while
// the choice of pictures stays with the looks.
std::shared_ptr<ui::Sprite> PictureOf(const std::string& name) { return rewards::PrizeSprite(name); }

// A cell's collect: it pops, then settles.
std::shared_ptr<const engine::AnimatorController> CollectMotion() {
    // Built on the first call and shared from then on: all the cells point to one const
    // controller, so a change to a clip here changes the whole ring.
    static const auto controller = [] {
        auto still = std::make_shared<engine::AnimationClip>("Idle", 0.1f);
        // The empty path means the animated object itself, so the entire cell scales with its
        // contents. Idle holds the scale at 1, and the pop begins and ends at 1 too, so moving
        // between the two states makes no jump in size.
        still->LocalScale("", AnimationCurve::Constant(0, 0.1f, 1));
        auto pop = std::make_shared<engine::AnimationClip>(PlayDiceItem::kCollectState, 0.4f);
        pop->LocalScale("", AnimationCurve{{0, 1}, {0.12f, 1.25f}, {0.4f, 1}});
        engine::AnimatorController a;
        // The state is named by the item's own constant, which keeps the name in the controller
        // equal to the one the item uses for its collect. A literal here could drift from it.
        a.AddState("Idle", still).AddState(PlayDiceItem::kCollectState, pop);
        return std::make_shared<const engine::AnimatorController>(std::move(a));
    }();
    return controller;
}

// A die's face: a rounded square with `pips` dots (1 to 6) in their places; cream on the dark
// board, gold on a cream cell.
ui::RectTransform& Die(ui::RectTransform& parent, const char* name, float size, int pips, Vec2 at, bool onCream) {
    auto& die = Spot(parent, name, {size, size}, at);
    Picture(die, onCream ? kit::Art::Get().Sprite("kit/chip", kit::Gold) : kit::Art::Get().Sprite("kit/card")).type =
        ui::Image::Type::Sliced;
    // All measures follow the size, so one function draws both the big die and the small one. At
    // 200 the dots are 36 wide and stand 52 from the centre; at 70 they are 12.6 wide and stand
    // 18.2 from it.
    const float d = size * 0.26f;
    // The order of these places is the order of the flags in kFaces: the upper pair, the middle
    // row from left to right, then the lower pair. Moving an entry here without its column there
    // would scramble the faces.
    const std::array<Vec2, 7> spots{Vec2{-d, d}, Vec2{d, d},   Vec2{-d, 0}, Vec2{0, 0},
                                    Vec2{d, 0},  Vec2{-d, -d}, Vec2{d, -d}};
    // Which of the seven places each count uses.
    static const std::array<std::array<bool, 7>, 6> kFaces{{{false, false, false, true, false, false, false},
                                                            {true, false, false, false, false, false, true},
                                                            {true, false, false, true, false, false, true},
                                                            {true, true, false, false, false, true, true},
                                                            {true, true, false, true, false, true, true},
                                                            {true, true, true, false, true, true, true}}};
    // The clamp keeps the index within the six rows: 0 or less shows one dot, 7 or more shows six.
    // A 5 picks row 4, which is the four corners and the centre.
    const auto& face = kFaces[static_cast<std::size_t>(std::clamp(pips, 1, 6) - 1)];
    for (std::size_t i = 0; i < spots.size(); ++i) {
        if (!face[i]) continue;
        // The dots are lifted by a fiftieth of the die's size, 4 on a die of 200, so the pattern
        // sits slightly above the exact centre of the face.
        auto& pip = Spot(die, "Pip", Vec2(size * 0.18f), spots[i] + Vec2(0, size * 0.02f));
        Picture(pip, kit::Art::Get().Sprite("kit/dot"), palette::Ink);
    }
    return die;
}

// Sliced drawing stretches the middle of the chip and keeps its corners, so the same small picture
// serves any cell size. The image is returned for a caller that wants to alter it further.
ui::Image& Tile(ui::RectTransform& rect, kit::Tone tone) {
    auto& face = Picture(rect, kit::Art::Get().Sprite("kit/chip", tone));
    face.type = ui::Image::Type::Sliced;
    return face;
}

// Builds a cell for ring places 1 to 14; places 0 and 15 belong to Ends. It makes the objects and
// wires them into the item's fields without choosing what the cell holds: coins, role and free
// throw all lie in the same spot under goNormal, and the item's Show receives the record later.
// The fields therefore have to be wired before Show is called.
PlayDiceItem& RewardCell(ui::RectTransform& board, int index) {
    auto& cell = Spot(board, "PlayDiceItem" + std::to_string(index), {kCell, kCell}, RingPlace(index));
    auto& item = cell.gameObject().AddComponent<PlayDiceItem>();
    item.spriteOf = PictureOf;
    auto& animator = cell.gameObject().AddComponent<engine::Animator>();
    animator.controller = CollectMotion();
    item.getAnimator = animator;

    auto& normal = Area(cell, "goNormal");
    Picture(normal, kit::Art::Get().Sprite("kit/card")).type = ui::Image::Type::Sliced;
    item.goNormal = normal.gameObject();
    auto& coinRect = Spot(normal, "goldHead", {90, 90}, {0, 16});
    // Built with no sprite, as the picture depends on the record the cell is given. Keeping the
    // aspect lets pictures of other proportions fit the square without being stretched. The role's
    // head below is made the same way.
    auto& coin = Picture(coinRect, nullptr);
    coin.preserveAspect = true;
    item.goldHead = coin;
    // Under the coins' picture, so that it goes with it on a cell of another kind.
    auto amount = kit::Label(coinRect, "X100", {136, 44}, 36, palette::Ink);
    amount.At(0, -62);
    amount.gameObject().SetName("goldText");
    item.goldText = amount.get();
    auto& headRect = Spot(normal, "roleHead", {124, 124}, {0, 4});
    auto& head = Picture(headRect, nullptr);
    head.preserveAspect = true;
    item.roleHead = head;
    // A free throw: a small die with its word.
    auto& free = Area(normal, "goFree");
    Die(free, "Die", 70, 3, {0, 18}, true);
    TableLabel(free, text::Free, "Free", {136, 44}, 36, palette::Ink).At(0, -46);
    item.goFree = free.gameObject();

    // Added after goNormal, so the tile and its tick lie over the cell's contents when the item
    // shows them.
    auto& got = Area(cell, "goGet", false);
    Tile(got, kit::Mint);
    Picture(Spot(got, "Tick", {80, 80}), rewards::CheckMark());
    item.goGet = got.gameObject();
    return item;
}

// Builds the two fixed cells, which carry no PlayDiceItem. It has to run before the list of points
// is filled, because that list reads goStart and goEndPoint from the panel.
void Ends(ui::RectTransform& board, PlayDiceUIPanel& panel) {
    auto& start = Spot(board, "goStart", {kCell, kCell}, RingPlace(0));
    Tile(start, kit::Cyan);
    TableLabel(start, kStart, "Start", {136, 56}, 40).At(0, 0);
    panel.goStart = start.gameObject();
    // The start cell fills two fields: it is the object the panel knows as its start, and also the
    // position the piece starts from.
    panel.playerStartPos = start.gameObject();

    // Four sides of five cells share their corners, so the ring has 4 * 4 = 16 places and the last
    // index is 15.
    const int last = 4 * (kSide - 1) - 1;
    auto& end = Spot(board, "goEndPoint", {kCell, kCell}, RingPlace(last));
    Tile(end, kit::Pink);
    auto& goal = end.gameObject().AddComponent<EndPlayDiceItem>();
    auto& head = Spot(end, "goHead", {96, 96}, {0, 14});
    Picture(head, kit::Art::Get().Sprite("kit/gift")).preserveAspect = true;
    goal.goHead = head.gameObject();
    TableLabel(end, kGoal, "Goal", {136, 44}, 36).At(0, -50);
    panel.goEndPoint = end.gameObject();
}

// Fills the space inside the ring. The animator sits on the holder and the die is drawn as its
// child, so whatever moves the holder carries the face and its dots along.
void Middle(ui::RectTransform& board, PlayDiceUIPanel& panel) {
    auto& dice = Spot(board, "Dice", {200, 200}, {0, 60});
    auto& diceAnimator = dice.gameObject().AddComponent<engine::Animator>();
    diceAnimator.controller = rewards::PulseMotion("Idle", "Roll");
    panel.diceAnimator = diceAnimator;
    Die(dice, "Face", 200, 5, {0, 0}, false);
    auto throws = kit::Badge(board, "x3", kit::Gold, 64);
    throws.At(0, -90);
    throws.gameObject().SetName("sieveText");
    panel.sieveText = throws.get();
    // The MAX badge overlaps the upper right of the throws badge and starts switched off. It is a
    // separate object, so it can come and go without touching the count.
    auto max = kit::Badge(board, "MAX", kit::Pink, 48);
    max.At(110, -50);
    max.gameObject().SetName("goMaxPoint");
    max.gameObject().SetActive(false);
    panel.goMaxPoint = max.gameObject();
    auto tip = kit::Tip(board, "Roll the dice to move along the board!", {440, 150});
    Localise(tip.get(), kRollTip);
    tip.At(30, -210);
    tip.gameObject().SetName("goTips");
    panel.goTips = tip.gameObject();
    // This line lies where the tip does, at the same height of -210, so the two are meant to take
    // turns: the tip starts on and this one off.
    auto over = kit::Label(board, "Come back tomorrow for more rolls", {460, 70}, 40);
    Localise(over.get(), kComeBack);
    over.At(0, -210);
    over.gameObject().SetName("goOverText");
    over.gameObject().SetActive(false);
    panel.goOverText = over.gameObject();
}

// Takes the cell's centre as `at`. The piece stands 24 above it, while the mark is laid exactly on
// it.
void Piece(ui::RectTransform& board, PlayDiceUIPanel& panel, Vec2 at) {
    auto& piece = Spot(board, "goPlayer", {110, 110}, at + Vec2(0, 24));
    auto& animator = piece.gameObject().AddComponent<engine::Animator>();
    animator.controller = rewards::PulseMotion("Idle", "Jump");
    panel.playerAnimator = animator;
    // The disc is 110 wide and the cat 92, which leaves a pink rim of 9 around the picture.
    Picture(Spot(piece, "Pin", {110, 110}), kit::Art::Get().Sprite("kit/round"), palette::Pink);
    auto& face = Spot(piece, "Cat", {92, 92});
    Picture(face, kit::Art::Get().Sprite("kit/cat")).preserveAspect = true;
    panel.goPlayer = piece;
    // The mark on the cell the piece is headed for.
    auto& point = Spot(board, "goPoint", {kCell + 16, kCell + 16}, at);
    Picture(point, kit::Art::Get().Sprite("kit/card"), palette::Gold).type = ui::Image::Type::Sliced;
    // The mark is built after the cells and would otherwise cover the one it marks. As the first
    // sibling it lies beneath them, and since it is 16 larger than a cell, a gold rim of 8 shows
    // on each side.
    point.transform().SetAsFirstSibling();
    panel.goPoint = point.gameObject();
}

// A pop-up over the board, switched off: a picture, its words and a claim button.
ui::RectTransform& Prize(ui::RectTransform& parent, const char* name) {
    auto& box = Spot(parent, name, {620, 560});
    box.gameObject().SetActive(false);
    Picture(box, kit::Art::Get().Sprite("kit/card")).type = ui::Image::Type::Sliced;
    return box;
}

void Prizes(ui::RectTransform& board, PlayDiceUIPanel& panel) {
    // The shade is made before both boxes, so it darkens the board and the piece but stays behind
    // the pop-ups. Prizes has to come after Middle and Piece for the same reason.
    auto& click = Shade(board, "goBGClick", palette::Night.WithAlpha(0.7f));
    click.gameObject().SetActive(false);
    panel.goBGClick = &click.gameObject();

    auto& role = Prize(board, "goRoleUI");
    panel.goRoleUI = role.gameObject();
    auto& roleParent = Spot(role, "goRoleParent", {260, 260}, {0, 100});
    panel.goRoleParent = roleParent;
    auto& headImage = Picture(roleParent, nullptr);
    headImage.preserveAspect = true;
    panel.roleUIHead = headImage;
    auto roleWords = kit::Label(role, "A new cat!", {540, 70}, 48, palette::Ink);
    roleWords.At(0, -70);
    roleWords.gameObject().SetName("goRoleUIText");
    // One label fills two fields: its object, for switching the words on and off, and its text
    // component, for writing them.
    panel.goRoleUIText = roleWords.gameObject();
    panel.roleUIText = roleWords.get();
    auto roleClaim = kit::Button(role, "roleUIButton", "Claim", kit::Mint, {380, 130});
    roleClaim.At(0, -190);
    LocaliseButton(roleClaim.get(), kClaim);
    panel.roleUIButton = roleClaim.get();

    auto& gold = Prize(board, "goGoldUI");
    panel.goGoldUI = gold.gameObject();
    Picture(Spot(gold, "Coins", {240, 240}, {0, 100}), rewards::CoinPile(3)).preserveAspect = true;
    auto goldWords = kit::Label(gold, "X100", {540, 80}, 60, palette::Ink);
    goldWords.At(0, -70);
    goldWords.gameObject().SetName("goldUIText");
    panel.goldUIText = goldWords.get();
    auto goldClaim = kit::Button(gold, "goldUIButton", "Claim", kit::Mint, {380, 130});
    goldClaim.At(0, -190);
    LocaliseButton(goldClaim.get(), kClaim);
    panel.goldUIButton = goldClaim.get();
}

}  // namespace

// Does nothing when the UI root or its panel layer is not there yet. Otherwise it builds the panel
// from back to front, wires the fields as the parts are made, fills the cells with records and
// brings the panel to the front.
void OpenDiceBoardSample() {
    InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
    if (!root || !root->normalUIPanelParent) return;
    auto& panelRoot = PanelRoot(&root->normalUIPanelParent->transform(), "PlayDiceUIPanel");
    auto& panel = panelRoot.gameObject().AddComponent<PlayDiceUIPanel>();
    Shade(panelRoot, "Dim", palette::Night.WithAlpha(0.85f));
    auto& card = kit::Card(panelRoot, {1000, 1440});
    card.gameObject().SetName("Card");
    card.gameObject().AddComponent<kit::PopIn>();
    TableTitle(card, kDiceBoard, "Dice board", {700, 120}, 84).At(0, 610);
    auto close = kit::RoundButton(card, "closeButton", "kit/close", 96);
    close.Anchor(1, 1).At(-24, -24);
    panel.closeButton = close.get();

    auto& bg = Spot(card, "goBG", {940, 940}, {0, 40});
    Picture(bg, kit::Art::Get().Sprite("kit/card"), palette::Plum).type = ui::Image::Type::Sliced;
    panel.goBG = bg;
    auto& content = Area(bg, "goContent");
    panel.goContent = content;
    panel.goParent = content;

    GameCacheData* store = GameCacheData::Instance.Get();
    // The 16 places less the start and the goal leave 14 reward cells.
    const int cells = 4 * (kSide - 1) - 2;
    Ends(content, panel);
    // allPointPos has to follow the ring's order, so that an index in it is the same place
    // RingPlace gives: the start at 0, the reward cells at 1 to 14 and the goal at 15.
    panel.allPointPos.emplace_back(&ui::RectTransform::Of(*panel.goStart));
    for (int i = 1; i <= cells; ++i) {
        PlayDiceItem& item = RewardCell(content, i);
        panel.allPointPos.emplace_back(&ui::RectTransform::Of(item.gameObject()));
        if (store && !store->playDiceDatas.empty()) {
            // Records repeat when there are fewer than 14: with six of them, cell 7 takes (7 - 1)
            // % 6 = 0, the first again. The test for an empty list also keeps the remainder from
            // dividing by zero; without records the cells keep the look they were built with.
            item.Show(store->playDiceDatas[static_cast<std::size_t>(i - 1) % store->playDiceDatas.size()]);
        }
        // The cells the piece has passed are collected.
        if (i < kSampleSteps) item.GetInit();
    }
    panel.allPointPos.emplace_back(&ui::RectTransform::Of(*panel.goEndPoint));
    Middle(content, panel);
    Piece(content, panel, RingPlace(kSampleSteps));
    Prizes(content, panel);

    auto free = kit::Button(card, "freeButton", "Free roll", kit::Mint, {420, 150});
    free.At(-220, -560);
    LocaliseButton(free.get(), kFreeRoll);
    panel.freeButton = free.get();
    auto video = kit::VideoButton(card, "adButton", "Extra roll", kit::Cyan, {420, 150});
    video.At(220, -560);
    LocaliseButton(video.get(), kExtraRoll);
    panel.adButton = video.get();

    // Matches the x3 the badge was built with; a change to one needs the same change to the other.
    panel.sieveNumber = 3;
    panel.isFree = true;
    // The board has no rules yet: its close control is the one that acts.
    PanelSteps::OnClick(panel, panel.closeButton.Get(), [&panel] { panel.gameObject().SetActive(false); });
    PanelSteps::ShowInFront(panelRoot.gameObject());
}

}  // namespace content::screens
