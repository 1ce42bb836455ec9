/*
 * Build puts the whole calibration screen together on one root: the canvas and its tappable
 * background, the lane with its bars, the buttons, the delay readout and the audio parts. Each
 * piece the screen works with is handed to the MusicSettings component on that root. The test clip
 * comes last and in the background: the loader puts it into the timeline that the screen has
 * already been given.
 */
#include "content/screens/CalibrationScreen.h"

#include <memory>

#include "content/run/parts/SoundLoader.h"
#include "content/screens/ScreenArt.h"
#include "content/screens/ScreenPieces.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SongPlayer.h"
#include "engine/audio/SongTimeline.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/screens/MusicSettings.h"

namespace content::screens {

namespace ui = engine::ui;
using engine::Vec2;
namespace palette = kit::palette;

namespace {

// Text ids.
constexpr int kAudioSync = 275;
constexpr int kTapOnBeat = 280;
constexpr int kEarlier = 282;
constexpr int kLater = 283;

// Over the run's UI (10), under the launch scene's loading screen (100).
constexpr int kCanvasOrder = 20;
// The 2 s test clip, its one beat at 1 s.
const char* const kClip = "calibration";
constexpr float kLaneWidth = 860;
constexpr float kLaneHeight = 1000;

// A bar across the lane, anchored at one height of it.
ui::RectTransform& LaneBar(ui::RectTransform& lane, const char* name, float thickness, engine::Color color, float y) {
    // Both anchors share one y, so the bar keeps its thickness and its place is a fraction of the
    // lane's height: 0 is the bottom, 0.5 the middle, 1 the top.
    auto& bar = Spot(lane, name, {kLaneWidth, thickness});
    bar.SetAnchors({0.5f, y}, {0.5f, y});
    Picture(bar, nullptr, color);
    return bar;
}

engine::GameObject& Build(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "MusicSettings");
    auto& canvas = root.gameObject().AddComponent<ui::Canvas>();
    canvas.sortingOrder = kCanvasOrder;
    canvas.barColor = palette::Night;
    // The screen itself takes the taps that mark the beat, so its background is the target.
    auto& back = root.gameObject().AddComponent<ui::Image>();
    back.sprite = art::Gradient(palette::Plum, palette::Night);
    back.raycastTarget = true;
    auto& screen = root.gameObject().AddComponent<MusicSettings>();

    TableTitle(root, kAudioSync, "Audio sync", {800, 130}, 96).Anchor(0.5f, 1).At(0, -110);
    TableLabel(root, kTapOnBeat, "Tap on the beat", {860, 80}, 52, palette::Lavender).Anchor(0.5f, 1).At(0, -250);
    auto close = kit::RoundButton(root, "backButton", "kit/back", 110);
    close.Anchor(0, 1).At(40, -100);
    screen.backButton = close.get();

    // The lane the line sweeps down: the top is the clip's start, the middle its beat.
    auto& lane = Spot(root, "Lane", {kLaneWidth, kLaneHeight}, {0, 40});
    // Sliced, so that the track's corners keep their shape when the sprite is stretched to the
    // size of the lane.
    Picture(lane, kit::Art::Get().Sprite("kit/tab_track"), {1, 1, 1, 0.55f}).type = ui::Image::Type::Sliced;
    LaneBar(lane, "Beat", 6, palette::Lavender.WithAlpha(0.6f), 0.5f);
    // This height agrees with the "-0.16" that the readout is built with. The lane's full height
    // stands for the clip's 2 s, so 0.08 below the middle is 0.16 s after the beat. Change one and
    // the other no longer matches.
    auto& marker = LaneBar(lane, "CtrlNode", 14, palette::Gold, 0.42f);
    screen.CtrlNode = marker;
    auto& mark = LaneBar(lane, "AnchorsLine", 10, palette::Pink, 0.5f);
    screen.AnchorsLine = mark;
    // The starting height comes from MusicSettings itself, so that the template and the screen
    // agree on where the line is parked.
    auto& line = LaneBar(lane, "MusicLine", 18, palette::Cyan, MusicSettings::kParked);
    screen.MusicLine = line;

    // The two buttons stand 320 to either side of the centre with the delay between them. All
    // three are 300 wide, which leaves a gap of 20 on each side of the readout.
    auto reduce = kit::Button(root, "reduceButton", "Earlier", kit::Violet, {300, 130});
    reduce.Anchor(0.5f, 0).At(-320, 150);
    LocaliseButton(reduce.get(), kEarlier);
    screen.reduceButton = reduce.get();
    auto plus = kit::Button(root, "plusButton", "Later", kit::Mint, {300, 130});
    plus.Anchor(0.5f, 0).At(320, 150);
    LocaliseButton(plus.get(), kLater);
    screen.plusButton = plus.get();
    auto delay = kit::Title(root, "-0.16", {300, 130}, 96, palette::Gold);
    delay.Anchor(0.5f, 0).At(0, 150);
    screen.CurDelayText = delay.get();

    auto& source = root.gameObject().AddComponent<engine::AudioSource>();
    auto& player = root.gameObject().AddComponent<engine::SongPlayer>();
    // The player and its source sit on the same root as the screen, so they share its lifetime.
    player.SetSource(&source);
    screen.MPlayer = player;
    // The loader's callback captures this shared pointer, so the timeline stays alive until the
    // clip has arrived, whatever becomes of the screen's own hold on it.
    auto timeline = std::make_shared<engine::SongTimeline>();
    timeline->name = "Adjustment";
    timeline->clipAddress = run::SoundAddress(kClip);
    screen.kore = timeline;
    // The clip goes on the timeline and not on the source, hence the overload that takes a
    // callback. The address is the timeline's own, so the two cannot drift apart.
    root.gameObject().AddComponent<run::SoundLoader>().Add(
        timeline->clipAddress, [timeline](const std::shared_ptr<engine::AudioClip>& clip) { timeline->clip = clip; });
    return root.gameObject();
}

}  // namespace

engine::Template CalibrationScreen() { return engine::Template("MusicSettings", Build); }

}  // namespace content::screens
