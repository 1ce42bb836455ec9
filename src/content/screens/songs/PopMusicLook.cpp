// The won-song pop-up: a card with "New song!", the cover with its preview button (the spectrum
// ring round it while it plays), the song's name and the button that takes it.

#include "content/screens/ScreenPieces.h"
#include "content/screens/songs/SongLooks.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/songs/PopMusicUIPanel.h"

namespace content::screens {

namespace ui = engine::ui;
namespace palette = kit::palette;
using engine::Vec2;

namespace {

// Lays out the pop-up and connects it to a PopMusicUIPanel. The cover's parts come from
// PreviewCoverParts, which fills in the panel's preview fields itself, so the component has to
// exist before the cover is made.
constexpr int kNewSong = 309;
constexpr int kCollect = 253;
constexpr float kCover = 300;
// Wider than the cover: (460 - 300) / 2 leaves 80 units of ring showing on each side.
constexpr float kRing = 460;

}  // namespace

engine::GameObject& PopMusicPanel(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "PopMusicUIPanel");
    auto& panel = root.gameObject().AddComponent<PopMusicUIPanel>();
    Shade(root, "Dim", palette::Night.WithAlpha(0.75f));
    auto& card = kit::Card(root, {860, 1000});
    card.gameObject().AddComponent<kit::PopIn>();
    TableTitle(card, kNewSong, "New song!", {760, 130}, 90).At(0, 390);

    auto& cover = Spot(card, "Cover", Vec2(kCover), {0, 90});
    // Only the icon comes back as a result; the play button, spinner and ring are set on the panel
    // inside the call.
    panel.iconImage = &songs::PreviewCoverParts(cover, "iconImage", kCover, kRing, panel);

    // Starts empty, since the song is known only when the panel fills it in.
    auto name = kit::Label(card, "", {760, 90}, 64, palette::Ink);
    name.At(0, -160);
    name.gameObject().SetName("musicText");
    panel.musicText = name.get();

    auto get = kit::Button(card, "getButton", "Collect", kit::Mint, {480, 150});
    get.At(0, -340);
    LocaliseButton(get.get(), kCollect);
    panel.getButton = get.get();
    auto close = kit::RoundButton(card, "closeButton", "kit/close", 96);
    close.Anchor(1, 1).At(-20, -20);
    panel.closeButton = close.get();

    // The source sits on the root, which is switched off below together with the rest of the
    // pop-up.
    panel.mainAudioSource = root.gameObject().AddComponent<engine::AudioSource>();
    root.gameObject().SetActive(false);
    return root.gameObject();
}

}  // namespace content::screens
