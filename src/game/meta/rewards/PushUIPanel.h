#pragma once
// The offer that opens by itself on the home screen: one locked song (with a preview and the
// spectrum ring), one locked role or vehicle, or a coin gift, each granted after one rewarded video.
// Daily caps are kept apart for the first home visit after launch and for later visits.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/RewardRecords.h"
#include "game/data/RoleAssets.h"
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
class RectTransform;
class Image;
class RawImage;
struct Sprite;
class Text;
}  // namespace engine::ui

class PushUIPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Button> adButton;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Button> playButton;
    engine::Ref<engine::GameObject> goSong;
    engine::Ref<engine::GameObject> goRole;
    engine::Ref<engine::GameObject> goGold;
    engine::Ref<engine::GameObject> goTips;
    engine::Ref<engine::ui::Image> headRole;
    engine::Ref<engine::ui::Image> headMusic;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> goldText;
    engine::Ref<engine::ui::RectTransform> goldRect;
    engine::Ref<engine::GameObject> goDowload;
    engine::Ref<engine::ui::RawImage> PlayMusicRawImage;
    std::shared_ptr<engine::Texture> texture2D;
    engine::Ref<engine::AudioSource> mainAudioSource;

    std::optional<datatable_level> musicInfoItem;
    std::optional<RoleAssets> roleAssets;
    // 1 when roleAssets is a vehicle, 0 for a role.
    int roleType = 0;
    std::optional<PushDatas> pushDatas;
    // The song icon key to let go of on close; "" when none.
    std::string imageName;
    // Opened by the scheduler: hiding continues its chain.
    bool isAuto = false;
    SongPreview musicClipHandler;
    bool isPlaying = false;
    // The sprite of a role's or vehicle's head, by name; set by the look.
    std::function<std::shared_ptr<engine::ui::Sprite>(const std::string&)> spriteOf;

    // Whether an offer of `type` (1 coins, 2 song, 3 role) may open now.
    bool AutoTrue(int type, bool isColdStart);
    void AutoShow(LandRweardType landRweardType, bool isColdStart, bool isAuto);
    void Hide();

    void AdButtonClick();
    void CloseButtonClick();
    void PlayButtonClick();
    void PlayVideoRewards();
    void FilailTap();

    void PlayMusic(const std::string& musicName);
    void AudioPlay(std::shared_ptr<engine::AudioClip> clip);
    void HidePlayAnimator();
    void Fail();

    // An index drawn with probability rate[i] over the sum of the weights (which must be above 0).
    static int RandomNum(const std::vector<int>& rate);

protected:
    void Start() override;

private:
    void TimeData();
    // Lets go of the preview and gives the menu music back when the preview played.
    void StopPreview();
    SongPreview::Report Identity() const;
};
