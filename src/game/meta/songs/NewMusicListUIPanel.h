#pragma once
// The song list: tabs over a recycling list of song rows, a search button, a close button, a red
// dot that flags a locked event or paid song, and a looping song preview with the spectrum ring.
// It opens on the first tab, in front of everything, and closes by its close button or when a row
// starts a song.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/meta/songs/SongPreview.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Texture;
}  // namespace engine
namespace engine::ui {
class Button;
}
class CellViewRow;
class MultipleCellTypes;
class MusicListItem;
class SongCell;
class UIToggleRoot;

class NewMusicListUIPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Button> searchButton;
    engine::Ref<engine::ui::Button> hideButton;
    engine::Ref<MultipleCellTypes> multipleCellTypes;
    engine::Ref<UIToggleRoot> uIToggleRootMusicList;
    engine::Ref<engine::GameObject> goRedPoint;
    // What the previewing row shows while its song plays: the spectrum ring's picture.
    std::shared_ptr<engine::Texture> texture2D;

    engine::Ref<engine::AudioSource> mainAudioSource;
    SongPreview musicClipHandler;
    int uIToggleIndex = 0;
    bool isStart = true;

    int UIToggleIndex() const { return uIToggleIndex; }

    void Show();
    // `isStartUI`: the player closed the list, so the menu music may resume; false when a row
    // starts a song.
    void HideButtonClick(bool isStartUI);
    void UIToggleRootDataUpdate(int index);
    void PlayMusicAudioSource(const std::string& id, CellViewRow& cellViewRow);
    void PlayMusicAudioSource(const std::string& id, MusicListItem& musicListItem);
    void AudioPlay(std::shared_ptr<engine::AudioClip> clip);
    std::shared_ptr<engine::Texture> PlayMusicRawImagePosShow() const { return texture2D; }
    void ButtonClickAudio();

private:
    void IsStart();
    void Preview(const std::string& id, SongCell& cell);
};
