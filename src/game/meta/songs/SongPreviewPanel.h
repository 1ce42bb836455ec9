#pragma once
// A panel that offers one song with a preview button on its cover: a tap shows the spectrum ring
// and a spinner in the button's place; the clip plays looped on the panel's own source with the
// menu music paused, and the cover's picture shows; a failed load gives the button back. The
// won-song pop-up and the push offer are such panels; each names the identity of its song events
// and says when its cover's picture shows.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/datatable_level.h"
#include "game/meta/songs/SongPreview.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Texture;
}  // namespace engine
namespace engine::ui {
class Button;
class RawImage;
}  // namespace engine::ui

class SongPreviewPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Button> playButton;
    engine::Ref<engine::GameObject> goDowload;
    engine::Ref<engine::ui::RawImage> PlayMusicRawImage;
    std::shared_ptr<engine::Texture> texture2D;
    engine::Ref<engine::AudioSource> mainAudioSource;

    // The song on offer; none between shows.
    std::optional<datatable_level> musicInfoItem;
    SongPreview musicClipHandler;
    // The preview started its clip and paused the menu music for it.
    bool isPlaying = false;

    void PlayMusic(const std::string& musicName);
    void AudioPlay(std::shared_ptr<engine::AudioClip> clip);
    // The preview controls as they are before a tap: spinner and picture hidden, button shown.
    void Fail();
    void HidePlayAnimator();

protected:
    // What goes with this panel's song events.
    virtual SongPreview::Report Identity() const = 0;

    // A tap on the preview button: the ring on the panel's source, the load of the offered song's
    // clip, the spinner for the button. The cover's picture shows from the tap when
    // `pictureAtTap`, else once the clip plays.
    void StartPreview(bool pictureAtTap);
    // A new show: no clip on the source, its volume as the sound switch has it.
    void ReadySource();
    // Hides the ring, lets go of the preview and gives the menu music back when the preview played.
    void EndPreview();
};
