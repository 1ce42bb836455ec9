// The cover every song offer previews on: a disc with the song's icon (a note until the icon
// loads), its play button, the loading spinner and the spectrum ring's picture round it.

#include "content/screens/ScreenArt.h"
#include "content/screens/ScreenPieces.h"
#include "content/screens/songs/SongLooks.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/songs/SongPreviewPanel.h"

namespace content::screens::songs {

namespace ui = engine::ui;
namespace palette = kit::palette;
using engine::Vec2;

ui::Image& PreviewCoverParts(ui::RectTransform& cover, const char* iconName, float size, float ring,
                             SongPreviewPanel& panel) {
    auto& playing = Spot(cover, "PlayMusicRawImage", Vec2(ring));
    panel.PlayMusicRawImage = &playing.gameObject().AddComponent<ui::RawImage>();
    panel.PlayMusicRawImage->raycastTarget = false;
    panel.texture2D = RingPicture();
    playing.gameObject().SetActive(false);
    auto& disc = Spot(cover, "Disc", Vec2(size));
    Picture(disc, kit::Art::Get().Sprite("kit/round"), palette::Plum);
    auto& icon = Spot(cover, iconName, Vec2(size - 24));
    ui::Image& iconImage = Picture(icon, kit::Art::Get().Sprite("kit/note"));
    auto play = kit::RoundButton(cover, "playButton", "kit/note", 110);
    play.Anchor(1, 0).At(20, -10);
    panel.playButton = &play.get();
    auto& loading = Spot(cover, "goDowload", Vec2(size + 20));
    Picture(loading, art::Spinner(size + 20), palette::Pink);
    loading.gameObject().AddComponent<Spin>();
    loading.gameObject().SetActive(false);
    panel.goDowload = &loading.gameObject();
    return iconImage;
}

}  // namespace content::screens::songs
