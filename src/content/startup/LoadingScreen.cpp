#include "content/startup/LoadingScreen.h"

#include "content/kit/Kit.h"
#include "content/startup/Pieces.h"
#include "content/startup/StartupArt.h"
#include "content/startup/Sway.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/startup/LoadingUIPanel.h"

namespace content::startup {

namespace ui = engine::ui;
using engine::Vec2;
using Tonvale::Qorr::LoadingUIPanel;
namespace palette = kit::palette;

namespace {

// Text ids of the failed view.
constexpr int kLoadFailedText = 400;
constexpr int kTryAgainText = 401;

// A label takes the name of the field that holds it.
ui::Text& Named(const kit::Placed<ui::Text>& label, const char* field) {
    label.gameObject().SetName(field);
    return label.get();
}

// A note or a star that floats beside the cat.
void Floating(ui::RectTransform& parent, const char* picture, float height, Vec2 at, engine::Color tint, float phase) {
    auto icon = kit::Icon(parent, picture, height).At(at.x, at.y);
    icon->color = tint;
    auto& sway = icon.gameObject().AddComponent<Sway>();
    sway.travel = {0, height * 0.16f};
    sway.period = 2.6f;
    sway.phase = phase;
}

// What both faces stand on: a warm glow rising from the bottom, the game's name, and the cat on the
// light that picks it out of the backdrop with notes floating round it at its scale.
void Stage(ui::RectTransform& face, float titleSize, float titleY, float catSize, float catY) {
    Picture(face, "Horizon", art::Glow(1600), 1600, {0, -1000}, palette::Pink.WithAlpha(0.3f));
    kit::Title(face, "Marimbola", {1000, titleSize * 1.3f}, titleSize).At(0, titleY);
    const Vec2 cat{0, catY};
    Picture(face, "Glow", art::Glow(catSize * 2.2f), catSize * 2.2f, cat, palette::Violet.WithAlpha(0.5f));
    Picture(face, "Cat", art::CatFace(catSize), catSize, cat);
    const float s = catSize / 440;
    Floating(face, "kit/note", 110 * s, cat + Vec2(-330, 270) * s, palette::Pink, 0);
    Floating(face, "kit/star_lit", 80 * s, cat + Vec2(320, 240) * s, palette::White, 0.3f);
    Floating(face, "kit/note", 76 * s, cat + Vec2(340, -230) * s, palette::Cyan, 0.6f);
}

// The boot face: the game's name over the cat, and a slim bar that runs to and fro while the game
// gets ready, since nothing tells it how far along it is.
void BootFace(ui::RectTransform& screen, LoadingUIPanel& panel) {
    auto& face = Area(screen, "initNode");
    panel.initNode = face.gameObject();
    Stage(face, 180, 560, 460, 60);

    const Vec2 track{520, 22};
    auto bar = kit::Bar(face, "bootBar", 0, kit::Cyan, track).At(0, -520);
    const Vec2 runner{150, track.y * 0.76f};
    auto& run = Picture(bar.rect(), "Runner", art::Pill(runner, palette::Pink), runner.x, {0, 0});
    auto& sway = run.gameObject().AddComponent<Sway>();
    sway.travel = {(track.x - track.y * 0.24f - runner.x) / 2, 0};
    sway.period = 1.6f;

    panel.downLoadText = Named(kit::Label(face, "", {900, 64}, 44, palette::Lavender).At(0, -590), "downLoadText");
}

// The headset tip: the picture and the line on a dark pill.
void TipLine(ui::RectTransform& progress, LoadingUIPanel& panel) {
    auto& tips = Area(progress, "goTips");
    panel.goTips = tips.gameObject();
    auto& pill = ui::RectTransform::Create("Tip", &tips);
    pill.SetSizeDelta({940, 150});
    pill.SetAnchoredPosition({0, -410});
    auto& back = pill.gameObject().AddComponent<ui::Image>();
    back.sprite = kit::Art::Get().Sprite("kit/tab_track");
    back.type = ui::Image::Type::Sliced;
    back.raycastTarget = false;
    Picture(pill, "Headset", art::Headset(84), 84, {-382, 0}, palette::Cyan);
    auto line = kit::Label(pill, "", {740, 120}, 42, palette::White).At(58, 0);
    line->style.wrap = true;
    line->style.horizontalAlign = engine::text::HorizontalAlign::Left;
    panel.tileText = Named(line, "tileText");
}

// The progress face of a level switch: the bar with its fill, the share loaded above it, and the
// caption or the headset tip under it.
void ProgressFace(ui::RectTransform& screen, LoadingUIPanel& panel) {
    auto& face = Area(screen, "progressNode");
    panel.progressNode = face.gameObject();
    Stage(face, 120, 560, 360, 170);

    const Vec2 track{720, 48};
    auto& bar = ui::RectTransform::Create("progressBar", &face);
    bar.SetSizeDelta(track);
    bar.SetAnchoredPosition({0, -250});
    auto& back = bar.gameObject().AddComponent<ui::Image>();
    back.sprite = kit::Art::Get().Sprite("kit/bar_track");
    back.type = ui::Image::Type::Sliced;
    // Round ends at any height: the art is 28 rows tall.
    back.pixelsPerUnitMultiplier = 28 / track.y;
    back.raycastTarget = false;
    const float inset = track.y * 0.14f;
    const Vec2 fill = track - 2 * inset;
    auto& fillImage = Picture(bar, "fillImage", art::Pill(fill, palette::Cyan), fill.x, {0, 0});
    fillImage.type = ui::Image::Type::Filled;
    fillImage.fillMethod = ui::Image::FillMethod::Horizontal;
    fillImage.fillOrigin = ui::Image::Left;
    fillImage.fillAmount = 0;
    panel.fillImage = fillImage;
    panel.progressText = Named(kit::Title(face, "0%", {360, 100}, 76).At(0, -150), "progressText");

    auto& normal = Area(face, "goNormal");
    panel.goNormal = normal.gameObject();
    panel.loadingText = Named(kit::Label(normal, "", {900, 64}, 46, palette::Lavender).At(0, -350), "loadingText");
    TipLine(face, panel);
}

// The failed view: a card over the loading screen with what went wrong and a retry.
void FailedView(ui::RectTransform& screen, LoadingUIPanel& panel) {
    auto& view = Area(screen, "failNode");
    panel.failNode = view.gameObject();
    // Off until a load fails, so that its labels read the text table only once it is in.
    view.gameObject().SetActive(false);
    Shade(view, "Dim", palette::Night.WithAlpha(0.8f));
    auto& card = kit::Card(view, {840, 600});
    // Over the bar and the caption, which would peek out from under it.
    card.SetAnchoredPosition({0, -100});
    card.gameObject().AddComponent<kit::PopIn>();

    auto message = kit::Label(card, "Couldn't load the game data.", {720, 200}, 56, palette::Ink).At(0, 90);
    message->style.wrap = true;
    Localised(message.get(), kLoadFailedText);

    auto retry = kit::Button(card, "retryButton", "Try again", kit::Pink, {500, 150}).At(0, -140);
    Localised(*kit::ButtonLabel(retry.get()), kTryAgainText);
    retry->onClick.AddListener(panel, [target = &panel] { target->FailClick(); });
}

}  // namespace

void LoadingScreen(ui::RectTransform& canvas) {
    auto& screen = Area(canvas, "LoadingUIPanel");
    // The backdrop hides the level being built behind the screen, and takes its touches.
    auto& backdrop = screen.gameObject().AddComponent<ui::Image>();
    backdrop.sprite = art::Backdrop();
    backdrop.raycastTarget = true;
    auto& panel = screen.gameObject().AddComponent<LoadingUIPanel>();
    BootFace(screen, panel);
    ProgressFace(screen, panel);
    FailedView(screen, panel);
}

}  // namespace content::startup
