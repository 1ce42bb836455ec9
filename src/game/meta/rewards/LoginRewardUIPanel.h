#pragma once
// The login week: seven daily gifts, one claimable a calendar day, or claimed doubled after a
// rewarded video. Each gift is coins, a role or a song, always with coins. After the seventh claim
// the next new day starts the next configured week; past the last one the last week repeats.
//
// Opened by the pop-up scheduler and by the home screen's login button. Every claim stamps the day
// for the scheduler, whichever opened the panel, so that the week does not open by itself again
// that day; an automatic opening hands the scheduler on when it closes.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/RewardRecords.h"
#include "game/meta/songs/SongPreview.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Texture;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
struct Sprite;
}  // namespace engine::ui
class LoginRewardItem;

class LoginRewardUIPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Button> rewardButton;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Button> doubleRewardButton;
    engine::Ref<engine::GameObject> goTips;
    // Days one to six; the seventh-day cell of the week shown is appended at opening.
    std::vector<engine::Ref<engine::GameObject>> alItem;
    engine::Ref<LoginRewardItem> loginRewardItem;
    bool isReward = false;
    LoginBonus loginBonus;
    engine::Ref<engine::GameObject> loginBonusOne;
    engine::Ref<engine::GameObject> loginBonusTwo;
    bool isAuto = false;
    engine::Ref<engine::AudioSource> mainAudioSource;
    std::shared_ptr<engine::Texture> texture2D;
    SongPreview musicClipHandler;
    bool isPlaying = false;
    // The pictures that day records and roles name; filled by the template.
    std::function<std::shared_ptr<engine::ui::Sprite>(const std::string&)> spriteOf;

    bool IsReward() const { return isReward; }

    void Show(bool isAuto);
    void Hide();
    void RewardButtonClick();
    void DoubleRewardButtonClick();
    void CloseButtonClick();
    // The end of the claim's coin flight.
    void LoginAction();
    // The doubled claim's video callbacks.
    void PlayVideoRewards();
    void FilailTap();
    void DisplayReward() {}
    void HideReward();
    void DisplayFilailReward();

    void PlayMusic(const std::string& musicName, LoginRewardItem& loginRewardItem);
    void LoadMusicClip(const std::string& songKey, LoginRewardItem& loginRewardItem);
    void AudioPlay(std::shared_ptr<engine::AudioClip> audioClip);
    std::shared_ptr<engine::Texture> PlayMusicRawImagePosShow() const { return texture2D; }
    static void ChangeLayer(engine::Transform& transform, int layer);

    // The kind of a day as the reports name it: "Gold", "Skin", "Song", or empty.
    static std::string KindName(const LandReward* day);
    // The day record on offer (or last claimed) in the week shown; none past the seventh day.
    const LandReward* CurrentDay() const;

protected:
    void Start() override;

private:
    // Reads the claim stamp: whether today's gift is open, rolling the week over on a new day.
    void ReadClaimDay();
    void ChooseWeek();
    void FillCells();
    void Claim(int multiple);
    void ShowClaimButtons(bool claimable);

    // A claim of this opening was made: nothing more is paid until the panel opens again.
    bool claimed_ = false;
    // The week shown uses the coin-style seventh day.
    bool lastWeek_ = false;
};
