// The multiplier bar: seven zones drawn to the widths the pointer's positions give them, the
// pointer under them, the badge of a song on offer, and the video button with its amount.

#include <string>

#include "content/screens/ScreenPieces.h"
#include "content/screens/rewards/RewardLooks.h"
#include "content/startup/Drawing.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/rewards/PulleyItem.h"

namespace content::screens {

namespace ui = engine::ui;
using engine::Vec2;
namespace palette = kit::palette;

namespace {

constexpr int kClaim = 205;
constexpr int kNewSong = 309;

// The bar is laid out in the pointer's units and drawn smaller to fit the card.
constexpr float kBarScale = 0.84f;
constexpr float kBarY = 60;
constexpr float kChipGap = 6;

// The zones from left to right: their ends in the pointer's units and their multiple.
constexpr struct {
    float from, to;
    const char* text;
    kit::Tone tone;
} kZones[] = {{-PulleyItem::kBarEnd, -331, "x3", kit::Cyan},
              {-331, -203, "x4", kit::Violet},
              {-203, -65, "x2", kit::Mint},
              {-65, 70, "x5", kit::Pink},
              {70, 200, "x2", kit::Mint},
              {200, 335, "x4", kit::Violet},
              {335, PulleyItem::kBarEnd, "x3", kit::Cyan}};

// An upward triangle in plum, pointing at the multiple under it.
std::shared_ptr<ui::Sprite> Pointer(float width) {
    startup::Drawing d({100, 74}, width / 100);
    d.Triangle({8, 70}, {50, 6}, {92, 70}, 6, palette::Plum);
    return d.ToSprite();
}

void Bar(PulleyItem& bar, ui::RectTransform& widget) {
    auto& zones = Spot(widget, "Zones", {2 * PulleyItem::kBarEnd, 200}, {0, kBarY});
    zones.transform().SetLocalScale(engine::Vec3(kBarScale));
    for (const auto& zone : kZones) {
        kit::Chip(zones, zone.text, zone.tone, {zone.to - zone.from - kChipGap, 110}).At((zone.from + zone.to) / 2, 30);
    }
    auto& pointer = Spot(zones, "goPointer", {72, 54}, {-PulleyItem::kBarEnd, -56});
    Picture(pointer, Pointer(72));
    bar.goPointer = pointer;
    auto multiple = kit::Label(pointer, "x3", {72, 30}, 22, palette::White);
    multiple.At(0, -8);
    bar.multipleText = multiple.get();
}

// The song on offer: a badge under the bar, with the preview's parts (no control starts it).
void SongBadge(PulleyItem& bar, ui::RectTransform& widget) {
    auto badge = kit::Badge(widget, "New song!", kit::Pink, 44);
    Localise(badge.get(), kNewSong);
    // Under the x5 zone, which wins it.
    badge.At(2.5f * kBarScale, -48);
    badge.gameObject().SetName("goNewMusic");
    badge.gameObject().SetActive(false);
    bar.goNewMusic = &badge.gameObject();
    ui::RectTransform& holder = badge;
    // The song's own icon, for a caller that loads one.
    auto icon = kit::Icon(holder, "kit/note", 44);
    icon.gameObject().SetActive(false);
    bar.iconImage = icon.get();
    auto& playing = Area(holder, "goMusicPlay", false);
    bar.goMusicPlay = &playing.gameObject();
    auto& raw = Area(holder, "PlayMusicRawImage", false);
    bar.PlayMusicRawImage = &raw.gameObject().AddComponent<ui::RawImage>();
    auto& loading = Area(holder, "goLoadAniamtor", false);
    bar.goLoadAniamtor = &loading.gameObject();
    auto play = kit::RoundButton(holder, "musicPlayButton", "kit/note", 56);
    play.Anchor(1, 0.5f).At(34, 0);
    play.gameObject().SetActive(false);
    bar.musicPlayButton = play.get();
}

// "Claim" on the left of the face and the amount on its right, as one line.
void ClaimButton(PulleyItem& bar, ui::RectTransform& widget) {
    auto claim = kit::VideoButton(widget, "playAdButton", "Claim", kit::Mint, rewards::kVideoButton);
    claim.At(0, rewards::kVideoButtonY);
    LocaliseButton(claim.get(), kClaim);
    bar.playAdButton = claim.get();
    const auto rectAt = [&claim](const char* path) -> ui::RectTransform* {
        engine::Transform* found = claim.get().transform().Find(path);
        return found ? found->gameObject().GetComponent<ui::RectTransform>() : nullptr;
    };
    ui::RectTransform* face = rectAt("Face");
    ui::RectTransform* label = rectAt("Face/Label");
    if (face && label) {
        constexpr float kAmountShare = 0.4f;
        const float amountWidth = rewards::kVideoButton.x * kAmountShare;
        label->SetOffsetMax({label->offsetMax().x - amountWidth + 20, label->offsetMax().y});
        auto amount = kit::Label(*face, "0", {amountWidth, rewards::kVideoButton.y * 0.6f}, 50, palette::White);
        amount.Anchor(1, 0.5f).At(-28, 0);
        amount.gameObject().SetName("playGoldText");
        bar.playGoldText = amount.get();
    }
    bar.goGoldStartPosition = &claim.rect();
}

}  // namespace

PulleyItem& PulleyItemLook(ui::RectTransform& parent) {
    auto& widget = Spot(parent, "pulleyItem", {760, 220});
    widget.gameObject().SetActive(false);
    auto& bar = widget.gameObject().AddComponent<PulleyItem>();
    Bar(bar, widget);
    SongBadge(bar, widget);
    ClaimButton(bar, widget);
    bar.goTips = &rewards::NoVideoTip(widget);
    bar.mainAudioSource = widget.gameObject().AddComponent<engine::AudioSource>();
    return bar;
}

}  // namespace content::screens
