// The won-song pop-up: a card with "New song!", the cover with its preview button (the spectrum
// ring round it while it plays), the song's name and the button that takes it.

#include "content/screens/ScreenArt.h"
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

constexpr int kNewSong = 309;
constexpr int kCollect = 253;
constexpr float kCover = 300;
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
    auto& playing = Spot(cover, "PlayMusicRawImage", Vec2(kRing));
    auto& raw = playing.gameObject().AddComponent<ui::RawImage>();
    raw.raycastTarget = false;
    panel.PlayMusicRawImage = &raw;
    panel.texture2D = songs::RingPicture();
    playing.gameObject().SetActive(false);
    auto& disc = Spot(cover, "Disc", Vec2(kCover));
    Picture(disc, kit::Art::Get().Sprite("kit/round"), palette::Plum);
    auto& icon = Spot(cover, "iconImage", Vec2(kCover - 24));
    panel.iconImage = &Picture(icon, kit::Art::Get().Sprite("kit/note"));
    auto play = kit::RoundButton(cover, "playButton", "kit/note", 110);
    play.Anchor(1, 0).At(20, -10);
    panel.playButton = play.get();
    auto& loading = Spot(cover, "goDowload", Vec2(kCover + 20));
    Picture(loading, art::Spinner(kCover + 20), palette::Pink);
    loading.gameObject().AddComponent<songs::Spin>();
    loading.gameObject().SetActive(false);
    panel.goDowload = &loading.gameObject();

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

    panel.mainAudioSource = root.gameObject().AddComponent<engine::AudioSource>();
    root.gameObject().SetActive(false);
    return root.gameObject();
}

}  // namespace content::screens
