#pragma once
// The settlement's multiplier bar: a pointer sweeps over zones of x2 to x5 and a video pays the
// settlement's coins times the zone it was in when the player pressed; with a song on offer the x5
// zone also wins the song, presented by the won-song pop-up before the coins fly.
//
// The operations live in files by topic: PulleyItem.cpp (the sweep and the payout) and
// PulleyItemPreview.cpp (the song preview and the icon).

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/data/datatable_level.h"
#include "game/meta/songs/SongPreview.h"

namespace engine {
class AudioClip;
class AudioSource;
class Texture;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class RawImage;
class RectTransform;
class Text;
}  // namespace engine::ui
class SettlementUIPanel;

class PulleyItem : public engine::Component {
public:
    // Half the bar's width, in canvas units: the pointer turns at either end.
    static constexpr float kBarEnd = 430;

    engine::Ref<engine::ui::RectTransform> goPointer;
    engine::Ref<engine::ui::Button> playAdButton;
    engine::Ref<engine::ui::Text> multipleText;
    engine::Ref<engine::ui::Text> playGoldText;
    engine::Ref<engine::ui::RectTransform> goGoldStartPosition;
    engine::Ref<engine::GameObject> goTips;
    engine::Ref<engine::GameObject> goNewMusic;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::RawImage> PlayMusicRawImage;
    engine::Ref<engine::GameObject> goLoadAniamtor;
    engine::Ref<engine::GameObject> goMusicPlay;
    engine::Ref<engine::ui::Button> musicPlayButton;

    engine::Ref<SettlementUIPanel> settlementUIPanel;
    bool isMove = false;
    // Canvas units per second.
    float speed = 1200;
    int direction = 1;
    int multiple = 0;
    int scoreNoConver = 0;
    int coin = 0;
    float roleGoldAddPercent = 0;
    float vehicleGoldAddPercent = 0;
    std::optional<datatable_level> rewardMusicInfoItem;
    // Holds the loaded preview clip and the running load.
    SongPreview musicClipHandler;
    engine::Ref<engine::AudioSource> mainAudioSource;
    engine::AssetHandle<engine::Texture> iconHandler;

    // The multiple of the zone under the pointer at `pos`; each zone includes its lower bound.
    static int MultipleAt(float pos);

    void Show(SettlementUIPanel& panel, int scoreNoConver, int coin, float roleGoldAddPercent,
              float vehicleGoldAddPercent);
    void SetDataNumber(float pos);
    // What a video pays at the current multiple.
    int Coins() const;
    void PlayAdButtonClick();
    void PlayVideoAdRewards();
    void NewFilailTap();
    void PulleyOver(engine::Vec2 vec);
    void ButtonClickAudio();

    // ---- The song preview ----
    void PlayMusicAudioSource();
    void AudioPlay(std::shared_ptr<engine::AudioClip> clip);
    void StopMusic();
    void MusicPlayButtonClick() {}
    void LoadIcon(const std::string& key);
    void Release();

    int Showing() const { return showing_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Each showing's callbacks answer only while it lasts.
    int showing_ = 0;
};
