// A song row: a cream card with the cover on the left (the spectrum ring around it while the song
// previews), name, artist, badges, stars and best score in the middle, and on the right the play
// button, or the coin or video unlock while the song is locked.

#include <string>

#include "content/screens/ScreenArt.h"
#include "content/screens/ScreenPieces.h"
#include "content/screens/songs/SongLooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/songs/CellViewRow.h"
#include "game/meta/songs/MusicListItem.h"
#include "game/ui/framework/UIComponent/UIRecyclableCell.h"

namespace content::screens {

namespace ui = engine::ui;
namespace palette = kit::palette;
using engine::Vec2;

namespace {

// Text ids. The English words given beside them below are the text each piece is built with before
// it is localised.
constexpr int kPlay = 200;
constexpr int kFree = 206;
constexpr int kNotEnoughCoins = 288;
constexpr int kNoVideo = 219;
constexpr int kHot = 303;
constexpr int kNew = 304;
constexpr int kHard = 233;
constexpr int kExpert = 234;

constexpr float kCover = 150;
// Wider than the cover by 35 on each side, and still 5 short of the row's top and bottom edges
// (230 high).
constexpr float kRing = 220;
constexpr float kCoverX = 100;
constexpr float kTextX = 200;
constexpr float kTextWidth = 440;
// Measured from the row's right edge; Controls() turns it into the buttons' position.
constexpr float kButtonX = -130;
constexpr Vec2 kButton{220, 110};

// The card's picture sliced, its rounded corners drawn at half size to suit a row this low.
void Card(ui::RectTransform& area, engine::Color tint) {
    auto& image = Picture(area, kit::Art::Get().Sprite("kit/card"), tint);
    image.type = ui::Image::Type::Sliced;
    image.pixelsPerUnitMultiplier = 2;
}

// Switches the object off and hands back its address, so a part can be built hidden and stored in
// its field in one expression.
engine::GameObject* Off(engine::GameObject& go) {
    go.SetActive(false);
    return &go;
}

// The card: plain, new-song (violet rim) and event (gold rim) looks under it.
void Backgrounds(SongCell& cell, ui::RectTransform& row) {
    // The inset of 6 at the sides and 8 above and below leaves the edge of goSelect uncovered:
    // that card fills the whole row and is made before these, so it shows as a pink rim when it is
    // on.
    const auto back = [&row](const char* name, engine::Color rim) -> engine::GameObject& {
        auto& area = Area(row, name);
        area.SetOffsetMin({6, 8});
        area.SetOffsetMax({-6, -8});
        Card(area, rim);
        return area.gameObject();
    };
    // The plain look starts on and the other two off, so a fresh row shows one background.
    cell.goBG = &back("goBG", palette::White);
    cell.goNewBG = Off(back("goNewBG", palette::Lavender));
    // A warm cream: the gold of the event songs without drowning the words.
    cell.goActivitesBg = Off(back("goActivitesBg", engine::Color::Hex(0xffe3a0)));
}

// Everything here hangs under the cover's own square, so moving the cover takes the ring, the
// preview button and the spinner along.
void Cover(SongCell& cell, ui::RectTransform& row) {
    auto& cover = Spot(row, "Cover", Vec2(kCover));
    cover.SetAnchors({0, 0.5f}, {0, 0.5f});
    cover.SetAnchoredPosition({kCoverX, 0});
    // Set before the icon is made, which takes it as its first picture.
    cell.IconDefSprite = kit::Art::Get().Sprite("kit/note");
    auto& disc = Spot(cover, "Disc", Vec2(kCover));
    Picture(disc, kit::Art::Get().Sprite("kit/round"), palette::Plum);
    // 16 smaller than the disc, so 8 units of plum show around the icon.
    auto& icon = Spot(cover, "iconImage", Vec2(kCover - 16));
    cell.iconImage = &Picture(icon, cell.IconDefSprite);
    // The ring around the cover while this row previews.
    auto& playing = Spot(cover, "goMusicPlay", Vec2(kRing));
    // The parent is switched off, not the raw image inside it; turning goMusicPlay on is enough to
    // bring the ring up.
    cell.goMusicPlay = Off(playing.gameObject());
    auto& ring = Area(playing, "PlayMusicRawImage");
    auto& raw = ring.gameObject().AddComponent<ui::RawImage>();
    // The ring reaches past the cover, so it must let presses through to what lies under it.
    raw.raycastTarget = false;
    cell.PlayMusicRawImage = &raw;
    auto preview = kit::RoundButton(cover, "musicPlayButton", "kit/note", 64);
    preview.Anchor(1, 0).At(14, -10);
    cell.musicPlayButton = preview.get();
    // Slightly larger than the cover, so the spinner runs around its edge. Spin turns it, and it
    // stays hidden until goLoadAniamtor is switched on.
    auto& loading = Spot(cover, "goLoadAniamtor", Vec2(kCover + 10));
    Picture(loading, art::Spinner(kCover + 10), palette::Pink);
    loading.gameObject().AddComponent<songs::Spin>();
    cell.goLoadAniamtor = Off(loading.gameObject());
}

void Words(SongCell& cell, ui::RectTransform& row) {
    // The label's second argument is its text, not its name, so the object is named separately
    // below. The left edge is shared with the artist and the stars.
    auto name = kit::Label(row, "", {kTextWidth, 60}, 46, palette::Ink);
    name.Anchor(0, 0.5f).At(kTextX, 58);
    name->style.horizontalAlign = engine::text::HorizontalAlign::Left;
    name.gameObject().SetName("musicNameText");
    cell.musicNameText = name.get();
    auto artist = kit::Label(row, "", {kTextWidth, 42}, 32, palette::Violet);
    artist.Anchor(0, 0.5f).At(kTextX, 10);
    artist->style.horizontalAlign = engine::text::HorizontalAlign::Left;
    artist.gameObject().SetName("authorNameText");
    cell.authorNameText = artist.get();
    auto score = kit::Label(row, "0", {150, 44}, 34, palette::Plum);
    // 280 right of the text edge: the star holder is 260 wide, which leaves a gap of 20 before the
    // score.
    score.Anchor(0, 0.5f).At(kTextX + 280, -50);
    score->style.horizontalAlign = engine::text::HorizontalAlign::Left;
    score.gameObject().SetName("scoreText");
    cell.scoreText = score.get();
}

// Star, crown and trophy frames, each with its three marks.
void Stars(SongCell& cell, ui::RectTransform& row) {
    auto& holder = Spot(row, "goStarCrownTrophy", {260, 60});
    holder.SetAnchors({0, 0.5f}, {0, 0.5f});
    // With the pivot on its left edge the holder starts exactly at kTextX, in line with the words
    // above.
    holder.SetPivot({0, 0.5f});
    holder.SetAnchoredPosition({kTextX, -50});
    const std::shared_ptr<ui::Sprite> frames[] = {kit::Art::Get().Sprite("kit/star_dark"), art::Crown(54, false),
                                                  art::Trophy(54, false)};
    const std::shared_ptr<ui::Sprite> marks[] = {kit::Art::Get().Sprite("kit/star_lit"), art::Crown(54, true),
                                                 art::Trophy(54, true)};
    // The three frames lie on top of each other and all start off, so one of them is to be
    // switched on at a time.
    for (int f = 0; f < 3; ++f) {
        auto& frame = Area(holder, "Frame" + std::to_string(f));
        for (int m = 0; m < 3; ++m) {
            // Slots are placed from the holder's middle. The -130 is half its width, so the
            // centres fall 30, 94 and 158 from its left edge.
            auto& slot = Spot(frame, "Slot" + std::to_string(m), Vec2(54), {30 + m * 64.0f - 130, 0});
            Picture(slot, frames[f], palette::White.WithAlpha(f == 0 ? 0.45f : 0.6f));
            auto& mark = Spot(slot, "Mark", Vec2(54));
            Picture(mark, marks[f]);
            // The list is flat, frame after frame: mark m of frame f is entry f * 3 + m, so the
            // crown's middle mark is entry 4. A mark is a child of its slot, and shows only while
            // its frame is on too.
            cell.goStarList.emplace_back(Off(mark.gameObject()));
        }
        // Same order as the marks: 0 star, 1 crown, 2 trophy.
        cell.goStarCrownTrophyList.emplace_back(Off(frame.gameObject()));
    }
}

// New and Hot, then Hard and Expert, in one place right of the artist.
void Badges(SongCell& cell, ui::RectTransform& row) {
    const auto badge = [&row](const char* name, int id, const char* text, kit::Tone tone) -> engine::GameObject* {
        auto b = kit::Badge(row, text, tone, 40);
        Localise(b.get(), id);
        // Each badge is first put at 200 + 440 - 110 = 530. The labels are moved on to 620 at the
        // end, and the difficulty badges stay here.
        b.Anchor(0, 0.5f).At(kTextX + kTextWidth - 110, -50);
        b.gameObject().SetName(name);
        return Off(b.gameObject());
    };
    // The position in each list is what tells the badges apart: New is 0 and Hot 1, and below Hard
    // is 0 and Expert 1.
    cell.goLabelType = {badge("New", kNew, "New", kit::Mint), badge("Hot", kHot, "Hot", kit::Pink)};
    cell.goDifficultyType = {badge("Difficulty", kHard, "Hard", kit::Violet),
                             badge("Expert", kExpert, "Expert", kit::Gold)};
    // The difficulty sits left of the label when both show.
    for (auto& go : cell.goLabelType) ui::RectTransform::Of(*go).SetAnchoredPosition({kTextX + kTextWidth - 20, -50});
}

// Two areas cover the whole row, one for each state of the song. The row starts as unlocked, and
// switching the areas must keep one on and the other off.
void Controls(SongCell& cell, ui::RectTransform& row) {
    auto& unlocked = Area(row, "goUnlock");
    cell.goUnlock = &unlocked.gameObject();
    auto play = kit::Button(unlocked, "playButton", "Play", kit::Cyan, kButton);
    // The position works out at -130 + 110 - 10 = -30 from the right edge. The two unlock buttons
    // below use the same sum, so the button keeps its place when the song's state changes.
    play.Anchor(1, 0.5f).At(kButtonX + kButton.x / 2 - 10, 0);
    LocaliseButton(play.get(), kPlay);
    cell.playButton = play.get();

    auto& locked = Area(row, "goLcok");
    cell.goLcok = Off(locked.gameObject());
    auto video = kit::VideoButton(locked, "videoUnlockButton", "Free", kit::Mint, kButton);
    video.Anchor(1, 0.5f).At(kButtonX + kButton.x / 2 - 10, 0);
    LocaliseButton(video.get(), kFree);
    cell.videoUnlockButton = video.get();
    auto price = kit::PriceButton(locked, "tokenUnlockButton", "0", kButton);
    price.Anchor(1, 0.5f).At(kButtonX + kButton.x / 2 - 10, 0);
    cell.tokenUnlockButton = price.get();
    cell.tokenUnlockText = kit::ButtonLabel(price.get());
    // The coin is looked up by its path inside the price button. If that path changes,
    // tokenUnlockImage is simply left unset.
    if (engine::Transform* coin = price.get().transform().Find("Face/Icon")) {
        cell.tokenUnlockImage = coin->gameObject().GetComponent<ui::Image>();
    }
    // Both currencies get the coin picture, so a price looks the same whichever of the two sprites
    // the cell picks.
    cell.goldSprite = kit::Art::Get().Sprite("kit/coin");
    cell.diamondSprite = kit::Art::Get().Sprite("kit/coin");

    // Tips hang on the row itself rather than in the locked area, so hiding that area does not
    // hide a tip.
    const auto tip = [&row](const char* name, int id, const char* text) -> engine::GameObject* {
        auto t = kit::Tip(row, text, {440, 110});
        Localise(t.get(), id);
        t.Anchor(1, 0.5f).At(-20, 110);
        t.gameObject().SetName(name);
        return Off(t.gameObject());
    };
    cell.goTips = tip("goTips", kNoVideo, "No video right now. Try again later.");
    cell.goGoldTips = tip("goGoldTips", kNotEnoughCoins, "Not enough coins");
}

// One body for both kinds of row. Cell has to be a SongCell, since the helpers take it as one and
// fill its fields; the cell is therefore added before they run.
template <class Cell>
engine::GameObject& BuildRow(engine::Transform* parent, const char* ident) {
    auto& row = ui::RectTransform::Create(ident);
    // Without a parent the row is left standing on its own.
    if (parent) row.transform().SetParent(parent, false);
    row.SetSizeDelta({songs::kRowWidth, songs::kRowHeight});
    auto& cell = row.gameObject().AddComponent<Cell>();
    // Made before the backgrounds so that they cover its middle.
    auto& selected = Area(row, "goSelect");
    Card(selected, palette::Pink);
    cell.goSelect = Off(selected.gameObject());
    Backgrounds(cell, row);
    Cover(cell, row);
    Words(cell, row);
    Stars(cell, row);
    Badges(cell, row);
    Controls(cell, row);
    auto& recyclable = row.gameObject().AddComponent<UIFramework::UIComponent::UIRecyclableCell>();
    // The identifier marks which template the row came from, and the size repeats the height set
    // above for the list's layout.
    recyclable.m_Identifier = ident;
    recyclable.m_ItemSize = songs::kRowHeight;
    return row.gameObject();
}

}  // namespace

namespace songs {

// Subtracting makes the turn clockwise. At 360 degrees a second, a frame of 1/60 s turns the
// object by 6 degrees.
void Spin::Update() {
    transform().SetLocalEulerAngles(
        {0, 0, transform().localEulerAngles().z - speed * engine::Time::unscaledDeltaTime()});
}

// The function keeps the pointer `ident`, not a copy of the text, so the string must outlive the
// template; a literal or a constant does.
engine::Template RowTemplate(bool searchCell, const char* ident) {
    return engine::Template(ident, [searchCell, ident](engine::Transform* parent) -> engine::GameObject& {
        return searchCell ? BuildRow<MusicListItem>(parent, ident) : BuildRow<CellViewRow>(parent, ident);
    });
}

}  // namespace songs

}  // namespace content::screens
