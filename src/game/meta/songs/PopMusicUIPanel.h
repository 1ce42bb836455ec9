#pragma once
// The pop-up that presents a song just won at the end of a level, on the prize wheel (type 2) or the
// multiplier bar (type 1): its icon and name, a preview with the spectrum ring, and a button that
// takes the prize and hands the settlement on, for type 1 after the bar's coins have flown. The
// caller has unlocked the song already.

#include <memory>
#include <optional>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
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
class Image;
class RawImage;
class Text;
}  // namespace engine::ui
class SettlementUIPanel;

class PopMusicUIPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> musicText;
    engine::Ref<engine::ui::Button> getButton;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Button> playButton;
    engine::Ref<engine::GameObject> goDowload;
    engine::Ref<engine::ui::RawImage> PlayMusicRawImage;
    std::shared_ptr<engine::Texture> texture2D;
    engine::Ref<engine::AudioSource> mainAudioSource;

    std::optional<datatable_level> musicInfoItem;
    int type = 0;
    engine::Ref<SettlementUIPanel> settlementUIPanel;
    // Canvas point the multiplier bar's coins fly from.
    engine::Vec3 vec{0.0f};
    SongPreview musicClipHandler;
    engine::AssetHandle<engine::Texture> iconHandler;
    bool isPlaying = false;

    void SetData(engine::Vec3 startVec, SettlementUIPanel& panel);
    void Show(const datatable_level& item, int showType);
    void GetButtonClick();
    void PlayButtonClick();
    void PlayMusic(const std::string& musicName);
    void AudioPlay(std::shared_ptr<engine::AudioClip> clip);
    void Fail();
    void HidePlayAnimator();
    void Release();
    void Hide() { gameObject().SetActive(false); }

protected:
    void Start() override;

private:
    SongPreview::Report Identity() const;
};
