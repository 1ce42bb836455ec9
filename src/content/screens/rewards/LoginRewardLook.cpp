// The login week: six day cells in two rows, the seventh day as a wide cell under them (a role on
// its stage, or a big pile of coins), and under it the doubled claim and the claim, or the close
// once today's gift is taken. Claimed days wear a tick; today glows.

#include <memory>
#include <string>

#include "content/screens/ScreenPieces.h"
#include "content/screens/rewards/RewardLooks.h"
#include "content/screens/shop/ShopLooks.h"
#include "content/screens/songs/SongLooks.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/data/GameCacheData.h"
#include "game/meta/rewards/LoginRewardItem.h"
#include "game/meta/rewards/LoginRewardUIPanel.h"
#include "game/ui/framework/TableText.h"

namespace content::screens {

namespace ui = engine::ui;
namespace palette = kit::palette;
using engine::Vec2;

namespace {

// Numbers that choose the panel's words, passed along with an English wording. kDay differs from
// the rest: its text has a {0} that DayCaption fills with the day.
constexpr int kDailyGift = 224;
constexpr int kEveryDay = 370;
constexpr int kClaimed = 371;
constexpr int kClaim = 205;
constexpr int kDouble = 353;
constexpr int kClose = 201;
constexpr int kNewCat = 54;
constexpr int kDay = 59;

// The sizes and places depend on one another. Cells 280 wide in columns 300 apart leave gaps of
// 20, and three of them span 2 * 300 + 280 = 880, the width of the seventh cell. The rows are 350
// apart for cells 330 high, again a gap of 20, which the glow's 14 on each side must stay within.
constexpr Vec2 kCellSize{280, 330};
constexpr Vec2 kWideSize{880, 300};
constexpr float kColumn = 300;
constexpr float kFirstRowY = 360;
constexpr float kSecondRowY = 10;
constexpr float kSeventhY = -360;
constexpr float kButtonsY = -650;

// Writes "Day {0}" with the cell's day on a label that no field of the cell holds (the song face's).
class DayCaption final : public engine::Component {
public:
    engine::Ref<LoginRewardItem> item;
    engine::Ref<ui::Text> label;

protected:
    void LateUpdate() override {
        // Day 0 stands for an item that has no record yet. The record is read anew on each pass,
        // so the caption follows the item when it is given another one.
        const int day = item && item->landReward ? item->landReward->id : 0;
        // The label is built and written only when the day changes. shown_ is set after the test
        // for a label, so a day is not counted as shown while there is nothing to write it on.
        if (day == shown_ || !label) return;
        shown_ = day;
        label->SetText(TableText::Format(TableText::Get(kDay, "Day {0}"), day));
    }

private:
    // No day is -1, so the first pass writes the label even when the day is 0.
    int shown_ = -1;
};

// The seventh-day role's portrait and coins, which the cell's own fields leave to its look.
class SeventhRole final : public engine::Component {
public:
    engine::Ref<LoginRewardItem> item;
    engine::Ref<ui::Image> portrait;
    engine::Ref<ui::Text> amount;

protected:
    void LateUpdate() override {
        if (!item || !item->landReward) return;
        const LandReward& day = *item->landReward;
        // Both values must match for the pass to be skipped; a change in either one refreshes the
        // portrait and the coins together.
        if (day.roleIdName == role_ && day.diamondNumber == coins_) return;
        // The pair is stored before the lookup, so the role is looked up once for each change and
        // not on every frame.
        role_ = day.roleIdName;
        coins_ = day.diamondNumber;
        GameCacheData* store = GameCacheData::Instance.Get();
        const RoleAssets* role = store ? store->GetRoleInfoData(role_) : nullptr;
        if (role && portrait) {
            // The portrait is replaced only when the role is found and has a picture. In any other
            // case the cat the cell was built with stays, so the stage is never left blank by a
            // failed lookup.
            if (auto sprite = rewards::PrizeSprite(role->Head)) portrait->sprite = sprite;
        }
        if (amount) amount->SetText(TableText::Format("X{0}", coins_));
    }

private:
    // Together with the -1 below, a starting value meant to differ from any real record, so that
    // the first one is always written.
    std::string role_ = "-";
    int coins_ = -1;
};

// Has to be called before the faces and marks are added, as later children lie over earlier ones.
// The glow comes first and reaches 14 past the cell on all sides; the card then covers its middle,
// so a pink rim is what remains to be seen.
engine::GameObject& CellFrame(ui::RectTransform& cell, LoginRewardItem& item) {
    auto& glow = Area(cell, "goSelect", false);
    glow.SetOffsetMin({-14, -14});
    glow.SetOffsetMax({14, 14});
    auto& frame = Picture(glow, kit::Art::Get().Sprite("kit/tab_on", kit::Pink));
    frame.type = ui::Image::Type::Sliced;
    glow.gameObject().AddComponent<engine::Animator>().controller = rewards::PulseMotion("Glow", "GlowWon");
    item.goSelect = &glow.gameObject();
    auto& face = Area(cell, "Face");
    Picture(face, kit::Art::Get().Sprite("kit/card")).type = ui::Image::Type::Sliced;
    return face.gameObject();
}

// Called last for a cell, so that the veil and the badge lie over whichever face is shown. The
// veil with its tick and the badge are separate children of the cell with a field each, so one can
// be shown without the other.
void Marks(ui::RectTransform& cell, LoginRewardItem& item, Vec2 size) {
    auto& done = Area(cell, "goComplete", false);
    Picture(done, kit::Art::Get().Sprite("kit/card"), palette::Plum.WithAlpha(0.55f)).type = ui::Image::Type::Sliced;
    // The tick's height follows the cell: 330 * 0.08 puts it 26.4 above the centre of a day cell,
    // and 300 * 0.08 puts it 24 above that of a wide one. This leaves room for the badge at the
    // foot.
    auto& tick = Spot(done, "Tick", {120, 120}, {0, size.y * 0.08f});
    Picture(tick, rewards::CheckMark());
    item.goComplete = &done.gameObject();
    auto claimed = kit::Badge(cell, "Claimed", kit::Mint, 54);
    Localise(claimed.get(), kClaimed);
    // Inside the cell, clear of the glow around the cell below.
    claimed.At(0, -size.y / 2 + 18);
    claimed.gameObject().SetName("goOne");
    claimed.gameObject().SetActive(false);
    item.goOne = &claimed.gameObject();
}

kit::Placed<ui::Text> Caption(ui::RectTransform& parent, const char* name, Vec2 at, float width) {
    auto label = kit::Label(parent, "Day 1", {width, 50}, 40, palette::Ink);
    label.At(at.x, at.y);
    label.gameObject().SetName(name);
    return label;
}

// A coin or role face: its picture, the day above and the coins under it (beside the picture on a
// wide cell).
struct GiftFace {
    engine::GameObject* area = nullptr;
    ui::Image* picture = nullptr;
    ui::Text* day = nullptr;
    ui::Text* amount = nullptr;
};

// Shared by the coin and the role faces, which differ in names, picture and measures. The object
// names are passed in to match the item's fields, and the sprite is taken by value so that it can
// be moved into the image.
GiftFace Face(ui::RectTransform& cell, const char* name, const char* pictureName,
              std::shared_ptr<engine::ui::Sprite> sprite, Vec2 pictureSize, Vec2 pictureAt, const char* dayName,
              const char* amountName, Vec2 size, bool wide) {
    GiftFace face;
    auto& area = Area(cell, name, false);
    face.area = &area.gameObject();
    auto& image = Picture(Spot(area, pictureName, pictureSize, pictureAt), std::move(sprite));
    image.preserveAspect = true;
    face.picture = &image;
    // On a day cell 330 high the day stands at 330 / 2 - 44 = 121, with the coins at -96 and the
    // picture between. On a wide cell both captions move to x = 160: the coins' label, 420 wide,
    // begins at -50, clear of the coin picture, which ends at -90.
    face.day = &Caption(area, dayName, wide ? Vec2(160, 80) : Vec2(0, size.y / 2 - 44), 240).get();
    auto amount = kit::Label(area, "X100", {wide ? 420.0f : 240.0f, 70}, wide ? 72 : 48, palette::Ink);
    amount.At(wide ? 160 : 0, wide ? -20 : -96);
    amount.gameObject().SetName(amountName);
    face.amount = &amount.get();
    return face;
}

// Draws one pile of coins or the bigger third one, then hands the parts to the item's coin fields.
void CoinFace(ui::RectTransform& cell, LoginRewardItem& item, Vec2 size, bool wide) {
    const GiftFace face =
        Face(cell, "goGold", "headImage", rewards::CoinPile(wide ? 3 : 1), wide ? Vec2(260, 220) : Vec2(180, 150),
             wide ? Vec2(-220, -6) : Vec2(0, 18), "dayNumber", "number", size, wide);
    item.goGold = face.area;
    item.headImage = face.picture;
    item.dayNumber = face.day;
    item.number = face.amount;
}

// The same layout as the coin face with the cat as the first picture. roleNameText receives the
// label that Face builds for the amount, so on this face that field stands in the coins' place.
void RoleFace(ui::RectTransform& cell, LoginRewardItem& item, Vec2 size, bool wide) {
    const GiftFace face =
        Face(cell, "goRole", "roleHead", kit::Art::Get().Sprite("kit/cat"), wide ? Vec2(240, 240) : Vec2(180, 180),
             wide ? Vec2(-220, 0) : Vec2(0, 18), "roleTextDay", "roleNameText", size, wide);
    item.goRole = face.area;
    item.roleHead = face.picture;
    item.roleTextDay = face.day;
    item.roleNameText = face.amount;
}

void SongFace(ui::RectTransform& cell, LoginRewardItem& item, Vec2 size) {
    auto& music = Area(cell, "goMusic", false);
    item.goMusic = &music.gameObject();
    // Square covers fit inside the disc, corners and all.
    const rewards::SongCoverParts cover = rewards::SongCover(music, 160, 112, {0, 18});
    item.PlayMusicRawImage = cover.playing;
    item.musicHead = cover.icon;
    item.playButton = cover.play;
    item.goDowload = cover.loading;
    // The captions lie over the cover so that its playing ring does not hide them.
    auto day = Caption(music, "Day", {0, size.y / 2 - 44}, 240);
    // The item has no field for this label, so the component watches the item's record and writes
    // the day itself.
    auto& caption = music.gameObject().AddComponent<DayCaption>();
    caption.item = &item;
    caption.label = day.get();
    // Has the width, font size and place of the amount on the other two narrow faces, so the row
    // keeps one line whatever the days hold.
    auto amount = kit::Label(music, "x100", {240, 70}, 48, palette::Ink);
    amount.At(0, -96);
    amount.gameObject().SetName("musicNameText");
    item.musicNameText = amount.get();
}

// A day cell gets all three faces, one on top of another, so any of the first six days can be
// coins, a role or a song without rebuilding the cell. The order of the calls is the drawing
// order: frame, faces, marks.
LoginRewardItem& DayCell(ui::RectTransform& parent, int day, Vec2 at) {
    auto& cell = Spot(parent, "Day" + std::to_string(day), kCellSize, at);
    auto& item = cell.gameObject().AddComponent<LoginRewardItem>();
    CellFrame(cell, item);
    CoinFace(cell, item, kCellSize, false);
    RoleFace(cell, item, kCellSize, false);
    SongFace(cell, item, kCellSize);
    Marks(cell, item, kCellSize);
    return item;
}

// The seventh day when it is a role: the role on a violet stage, with its coins and day.
engine::GameObject& SeventhRoleCell(ui::RectTransform& parent) {
    auto& cell = Spot(parent, "loginBonusOne", kWideSize, {0, kSeventhY});
    auto& item = cell.gameObject().AddComponent<LoginRewardItem>();
    CellFrame(cell, item);
    auto& stage = Spot(cell, "Stage", {280, 280}, {-220, 0});
    Picture(stage, shop::Disc(0.45f), palette::Violet.WithAlpha(0.5f)).preserveAspect = true;
    auto& portrait = Spot(stage, "Portrait", {240, 240});
    auto& image = Picture(portrait, kit::Art::Get().Sprite("kit/cat"));
    image.preserveAspect = true;
    auto day = Caption(cell, "textDayOne", {160, 90}, 300);
    item.textDayOne = day.get();
    auto badge = kit::Badge(cell, "New cat!", kit::Pink, 60);
    Localise(badge.get(), kNewCat);
    badge.At(160, 20);
    badge.gameObject().SetName("NewCat");
    kit::Icon(cell, "kit/coin", 64).At(60, -64);
    auto coins = kit::Label(cell, "X100", {260, 80}, 64, palette::Ink);
    coins.At(210, -64);
    coins.gameObject().SetName("Coins");
    auto& shown = cell.gameObject().AddComponent<SeventhRole>();
    shown.item = &item;
    shown.portrait = &image;
    shown.amount = coins.get();
    Marks(cell, item, kWideSize);
    cell.gameObject().SetActive(false);
    return cell.gameObject();
}

// The seventh day when it is coins, and every seventh day of a repeated week.
engine::GameObject& SeventhCoinCell(ui::RectTransform& parent) {
    auto& cell = Spot(parent, "loginBonusTwo", kWideSize, {0, kSeventhY});
    auto& item = cell.gameObject().AddComponent<LoginRewardItem>();
    CellFrame(cell, item);
    CoinFace(cell, item, kWideSize, true);
    // This cell has a role face as well as coins, but no song face, so the item's song fields are
    // not set here.
    RoleFace(cell, item, kWideSize, true);
    Marks(cell, item, kWideSize);
    cell.gameObject().SetActive(false);
    return cell.gameObject();
}

void Buttons(ui::RectTransform& card, LoginRewardUIPanel& panel) {
    auto twice = kit::VideoButton(card, "doubleRewardButton", "Double", kit::Mint, {420, 150});
    twice.At(-220, kButtonsY);
    LocaliseButton(twice.get(), kDouble);
    panel.doubleRewardButton = twice.get();
    auto claim = kit::Button(card, "rewardButton", "Claim", kit::Cyan, {380, 150});
    claim.At(220, kButtonsY);
    LocaliseButton(claim.get(), kClaim);
    panel.rewardButton = claim.get();
    // Close lies across the other two buttons: it spans -210 to 210, while the doubled claim ends
    // at -10 and the claim begins at 30. It starts switched off and must be shown only when those
    // two are hidden.
    auto close = kit::Button(card, "closeButton", "Close", kit::Violet, {420, 150});
    close.At(0, kButtonsY);
    LocaliseButton(close.get(), kClose);
    close.gameObject().SetActive(false);
    panel.closeButton = close.get();
    panel.goTips = &rewards::PassingNoVideoTip(card, "goTips", {-100, kButtonsY + 150});
}

}  // namespace

// Builds the whole panel under the given parent, wires its fields and returns it switched off,
// leaving it to the caller to show it.
engine::GameObject& LoginRewardPanel(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "LoginRewardUIPanel");
    auto& panel = root.gameObject().AddComponent<LoginRewardUIPanel>();
    Shade(root, "Dim", palette::Night.WithAlpha(0.8f));
    auto& card = kit::Card(root, {1000, 1640});
    card.gameObject().AddComponent<kit::PopIn>();
    TableTitle(card, kDailyGift, "Daily gift", {820, 130}, 90).At(0, 690);
    TableLabel(card, kEveryDay, "Come back every day for gifts", {860, 64}, 44, palette::Ink).At(0, 590);

    auto& week = Area(card, "Week");
    for (int day = 1; day <= 6; ++day) {
        // The remainder gives the column and the comparison the row. Day 1 gives 0 - 1 = -1, so x
        // is -300 in the first row; day 5 gives 4 % 3 - 1 = 0, the middle column of the second
        // row.
        const Vec2 at{kColumn * static_cast<float>((day - 1) % 3 - 1), day <= 3 ? kFirstRowY : kSecondRowY};
        // Added in day order, so the cell for a day is at index day - 1. The seventh day is not in
        // this list; its two cells have fields of their own.
        panel.alItem.emplace_back(&DayCell(week, day, at).gameObject());
    }
    panel.loginBonusOne = &SeventhRoleCell(week);
    panel.loginBonusTwo = &SeventhCoinCell(week);
    Buttons(card, panel);

    panel.mainAudioSource = root.gameObject().AddComponent<engine::AudioSource>();
    panel.texture2D = songs::RingPicture();
    panel.spriteOf = [](const std::string& name) { return rewards::PrizeSprite(name); };
    root.gameObject().SetActive(false);
    return root.gameObject();
}

}  // namespace content::screens
