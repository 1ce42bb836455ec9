// The star reward: the bar of stars with a marker at each milestone (shown by the sample, as a
// settlement would show it), and the pop-up that a met milestone opens, with its coins, the video
// button for three times as many and the plain claim.

#include <fmt/format.h>

#include <string>

#include "content/screens/ScreenPieces.h"
#include "content/screens/rewards/BonusSamples.h"
#include "content/screens/rewards/RewardLooks.h"
#include "content/startup/Drawing.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameCacheData.h"
#include "game/meta/rewards/MainStarItemData.h"
#include "game/meta/rewards/StarRewardItem.h"
#include "game/meta/rewards/StarRewardUIPanel.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"

namespace content::screens {

namespace ui = engine::ui;
namespace palette = kit::palette;
using engine::Vec2;

namespace {

// Each of these numbers is handed to TableTitle, TableLabel or LocaliseButton for a text that is
// also given an English wording here. kStarReward heads both the pop-up and the sample's card, so
// changing it changes both.
constexpr int kStarReward = 380;
constexpr int kMilestoneReached = 666;
constexpr int kClaimTriple = 667;
constexpr int kStarsThisCycle = 668;

// Sizes three things at once: the track, the fill's art and the holder, which is 120 units wider
// (860). Change it here and they stay matched.
constexpr Vec2 kBar{740, 44};
constexpr float kMarker = 96;
// Markers a bar holds: one per milestone of the record.
constexpr int kMarkers = 3;

// Drawn at the bar's full size, so the art needs no stretching. The corner radius is half the
// height, 44 / 2 = 22, which makes both ends half circles.
std::shared_ptr<ui::Sprite> FillArt() {
    startup::Drawing d(kBar, 1);
    d.RoundedRect({0, 0}, kBar, kBar.y / 2, palette::Gold);
    return d.ToSprite();
}

// One of the marker's three looks: a star and the milestone's count under it.
engine::GameObject& MarkerLook(StarRewardItem& item, ui::RectTransform& marker, const char* name, bool lit,
                               engine::Color count, float alpha) {
    auto& look = Area(marker, name);
    auto star = kit::Star(look, lit, kMarker);
    star.At(0, 0);
    // Only the star fades. The count under a passed milestone keeps its full colour, so it stays
    // readable at an alpha of 0.55.
    star->color = star->color.WithAlpha(alpha);
    auto label = kit::Label(look, "0", {140, 56}, 40, count);
    // Half the star plus a gap: -96 / 2 - 34 puts the label 82 units below the star's centre.
    label.At(0, -kMarker / 2 - 34);
    // Every look brings its own label, so after three calls the item holds three, in the order
    // Marker makes them: none, get, disabled.
    item.starNumber.emplace_back(&label.get());
    return look.gameObject();
}

// Stacks the three looks in one spot and gives the item a pointer to each; none is switched off
// here. The index goes only into the object's name: it sets no position, so the place along the
// bar is not decided here.
StarRewardItem& Marker(ui::RectTransform& bar, int index) {
    auto& marker = Spot(bar, fmt::format("StarRewardItem{}", index), {kMarker, kMarker});
    auto& item = marker.gameObject().AddComponent<StarRewardItem>();
    item.goNone = &MarkerLook(item, marker, "goNone", false, palette::Lavender, 1);
    engine::GameObject& get = MarkerLook(item, marker, "goGet", true, palette::Gold, 1);
    get.AddComponent<kit::PopIn>();
    item.goGet = &get;
    engine::GameObject& passed = MarkerLook(item, marker, "goDisabled", true, palette::Violet, 0.55f);
    // A child of the passed look, so the tick shows and hides with it.
    auto& tick = Spot(*passed.GetComponent<ui::RectTransform>(), "Tick", {44, 44}, {30, -26});
    Picture(tick, rewards::CheckMark());
    item.goDisabled = &passed;
    return item;
}

MainStarItemData& Bar(ui::RectTransform& parent) {
    auto& holder = Spot(parent, "MainStarItemData", {kBar.x + 120, 240}, {0, -10});
    auto& bar = holder.gameObject().AddComponent<MainStarItemData>();
    auto& track = Spot(holder, "progressEXP", kBar);
    // With the pivot on the left edge, x places the bar's left end: -740 / 2 = -370, so the track
    // runs from -370 to 370 around the holder's centre.
    track.SetPivot({0, 0.5f});
    track.SetAnchoredPosition({-kBar.x / 2, 20});
    Picture(track, kit::Art::Get().Sprite("kit/bar_track"));
    auto& fillRect = Area(track, "progressImage");
    ui::Image& fill = Picture(fillRect, FillArt());
    // Filled from the left, the image shows a share of its width: a fillAmount of 0.5 would
    // uncover 370 of the 740 units. It starts empty.
    fill.type = ui::Image::Type::Filled;
    fill.fillMethod = ui::Image::FillMethod::Horizontal;
    fill.fillOrigin = ui::Image::Left;
    fill.fillAmount = 0;
    bar.progressEXP = &track;
    bar.progressImage = &fill;
    // The markers are children of the holder, not of the track, and entry i of starList is the
    // object named with i.
    for (int i = 0; i < kMarkers; ++i) bar.starList.emplace_back(&Marker(holder, i));
    return bar;
}

}  // namespace

// Builds the pop-up, stores in the panel component the parts it works with, and returns it
// switched off, so it has to be activated before it can be seen.
engine::GameObject& StarRewardPanel(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "StarRewardUIPanel");
    auto& panel = root.gameObject().AddComponent<StarRewardUIPanel>();
    Shade(root, "Dim", palette::Night.WithAlpha(0.75f));
    auto& card = kit::Card(root, {880, 1000});
    card.gameObject().SetName("Card");
    card.gameObject().AddComponent<kit::PopIn>();
    TableTitle(card, kStarReward, "Star reward", {760, 130}, 90).At(0, 390);
    TableLabel(card, kMilestoneReached, "Star milestone reached!", {760, 80}, 50, palette::Ink).At(0, 290);
    // The coins and their amount side by side, so that the tip over the video button hides neither.
    auto& gold = Spot(card, "goGold", {220, 220}, {-190, 90});
    kit::Icon(gold, "kit/coin", 210);
    panel.goGold = &gold;
    auto amount = kit::Title(card, "+900", {420, 130}, 110, palette::Gold);
    amount.At(130, 90);
    amount.gameObject().SetName("goGoldText");
    panel.goGoldText = amount.get();
    auto video = kit::VideoButton(card, "playVideoButton", "Claim x3", kit::Mint, {520, 150});
    video.At(0, -250);
    LocaliseButton(video.get(), kClaimTriple);
    panel.playVideoButton = video.get();
    auto claim = kit::Button(card, "closeButton", "Claim", kit::Violet, {360, 110});
    claim.At(0, -400);
    LocaliseButton(claim.get(), text::Claim);
    panel.closeButton = claim.get();
    panel.goTips = &rewards::PassingNoVideoTip(card, "goTips", {130, -100});
    root.gameObject().SetActive(false);
    return root.gameObject();
}

// Tests everything it needs before it creates anything, so an early return leaves no half-built
// card. Each call builds a bar of its own and adds another kStep to the stored stars.
void OpenStarRewardSample() {
    InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!root || !root->normalUIPanelParent || !store) return;
    auto& holder = PanelRoot(&root->normalUIPanelParent->transform(), "StarRewardBar");
    Shade(holder, "Dim", palette::Night.WithAlpha(0.7f));
    auto& card = kit::Card(holder, {960, 640});
    card.gameObject().SetName("Card");
    card.gameObject().AddComponent<kit::PopIn>();
    TableTitle(card, kStarReward, "Star reward", {760, 120}, 84).At(0, 220);
    TableLabel(card, kStarsThisCycle, "Stars this cycle", {700, 70}, 46, palette::Ink).At(0, 120);
    MainStarItemData& bar = Bar(card);
    auto close = kit::Button(card, "closeButton", "Close", kit::Mint, {360, 120});
    close.At(0, -220);
    LocaliseButton(close.get(), text::Close);
    // The listener outlives this function, so it holds a checked reference by value. Destroying
    // the holder takes the dim, the card and the bar with it.
    engine::Ref<engine::GameObject> owner(&holder.gameObject());
    close->onClick.AddListener(holder.gameObject(), [owner] {
        if (owner) engine::Destroy(owner.Get());
    });
    // As a settlement does: three more stars, then the bar's set-up, its fill and its end.
    store->StarObtainNumber.Set(store->StarObtainNumber.Get() + MainStarItemData::kStep);
    // The stars are added before this call, so that the bar is set up from the new total.
    bar.Show(store->starReward);
    bar.SetData();
    // The card may be closed before the fill time is over. The bar is then destroyed, the
    // reference tests false and the end step is skipped.
    engine::Ref<MainStarItemData> shown(&bar);
    engine::Tween::Wait(bar, MainStarItemData::kFillTime).OnComplete([shown] {
        if (shown) shown->AnimatorOver();
    });
}

}  // namespace content::screens
