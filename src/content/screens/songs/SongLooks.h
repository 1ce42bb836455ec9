#pragma once
// The song screens' templates: the song list (SongListLook.cpp), its rows and the search cells
// (SongRowLook.cpp), the song search (SearchLook.cpp), the won-song pop-up (PopMusicLook.cpp) and
// the spectrum ring with the picture it draws into (SoundWaveLook.cpp).

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
class Texture;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class RawImage;
class RectTransform;
}  // namespace engine::ui
class SongCell;
class SongPreviewPanel;

namespace content::screens {

engine::GameObject& SongListPanel(engine::Transform* parent);
engine::GameObject& SearchPanel(engine::Transform* parent);
engine::GameObject& PopMusicPanel(engine::Transform* parent);
engine::Template SoundWaveRing();

namespace songs {

// Canvas units.
inline constexpr float kRowWidth = 1000;
inline constexpr float kRowHeight = 230;

// The spectrum ring's picture: the ring's camera draws into it and previewing rows show it.
std::shared_ptr<engine::Texture> RingPicture();

// Builds the preview cover inside `cover` (a square of `size`; the ring's picture is `ring` wide):
// the ring's picture, a disc, the icon image named `iconName`, the play button and the spinner.
// The panel receives the preview's parts; the icon, which each panel keeps under its own name, is
// returned.
engine::ui::Image& PreviewCoverParts(engine::ui::RectTransform& cover, const char* iconName, float size, float ring,
                                     SongPreviewPanel& panel);

// A song row's template: a list row (CellViewRow) or a search cell (MusicListItem) of the
// identifier given.
engine::Template RowTemplate(bool searchCell, const char* ident);

// Turns its object steadily, on unscaled time: a loading mark.
class Spin final : public engine::Component {
public:
    // Degrees a second, clockwise.
    float speed = 360;

protected:
    void Update() override;
};

}  // namespace songs

}  // namespace content::screens
