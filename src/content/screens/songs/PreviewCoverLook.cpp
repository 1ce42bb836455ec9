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

namespace content::screens::songs {

namespace ui = engine::ui;
namespace palette = kit::palette;
using engine::Vec2;

PreviewCover PreviewCoverParts(ui::RectTransform& cover, const char* iconName, float size, float ring) {
    PreviewCover parts;
    auto& playing = Spot(cover, "PlayMusicRawImage", Vec2(ring));
    parts.ringImage = &playing.gameObject().AddComponent<ui::RawImage>();
    parts.ringImage->raycastTarget = false;
    parts.ringPicture = RingPicture();
    playing.gameObject().SetActive(false);
    auto& disc = Spot(cover, "Disc", Vec2(size));
    Picture(disc, kit::Art::Get().Sprite("kit/round"), palette::Plum);
    auto& icon = Spot(cover, iconName, Vec2(size - 24));
    parts.icon = &Picture(icon, kit::Art::Get().Sprite("kit/note"));
    auto play = kit::RoundButton(cover, "playButton", "kit/note", 110);
    play.Anchor(1, 0).At(20, -10);
    parts.playButton = &play.get();
    auto& loading = Spot(cover, "goDowload", Vec2(size + 20));
    Picture(loading, art::Spinner(size + 20), palette::Pink);
    loading.gameObject().AddComponent<Spin>();
    loading.gameObject().SetActive(false);
    parts.loading = &loading.gameObject();
    return parts;
}

}  // namespace content::screens::songs
