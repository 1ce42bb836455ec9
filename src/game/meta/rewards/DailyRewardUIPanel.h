#pragma once
// The card-flip reward: nine face-down cards. The first pick is free and deals a prize to every
// other card; each further pick costs a rewarded video, up to nine picks. A prize is coins, a song,
// a role or a vehicle, drawn from the card-flip list of the player state. Until the first big prize
// (a role, a vehicle, a song or 3000 coins and more) the first-time rules hold: the free card is a
// role and the others are coins. Opened by the pop-up scheduler alone; the panel lives for one level
// and opens at most once.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/data/RewardRecords.h"
#include "game/meta/songs/SongPreview.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class GameObject;
class Texture;
}  // namespace engine
namespace engine::ui {
class Button;
class Text;
struct Sprite;
}  // namespace engine::ui
class NewRewardItem;

class DailyRewardUIPanel : public engine::Component {
public:
    static constexpr const char* kOpen = "In";

    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Button> playVideoButton;
    engine::Ref<engine::GameObject> goTap;
    // Picks left, "X{0}".
    engine::Ref<engine::ui::Text> numberText;
    engine::Ref<engine::Animator> startAnimator;
    std::vector<engine::Ref<NewRewardItem>> goList;
    engine::Ref<engine::ui::Text> OverText;
    engine::Ref<engine::GameObject> goTimer;
    engine::Ref<engine::GameObject> goText;
    int playNumber = 9;
    int rewardNumber = 0;
    std::vector<RewardData> musicRoleRewardData;
    std::vector<RewardData> goldRewardDataList;
    std::vector<RewardData> gameFirstDataList;
    std::vector<RewardData> freeFirstDataList;
    int goldMaxNumber = 0;
    bool isAuto = false;
    engine::Ref<engine::AudioSource> mainAudioSource;
    std::shared_ptr<engine::Texture> texture2D;
    bool isStart = true;
    SongPreview musicClipHandler;
    bool isPlaying = false;
    // The pictures that prize rows and roles name (coin piles, portraits); filled by the template.
    std::function<std::shared_ptr<engine::ui::Sprite>(const std::string&)> spriteOf;

    int RewardNumber() const { return rewardNumber; }

    void Show(bool isAuto);
    void Hide();
    void PlayVideoButtonClick();
    // The rewarded video's callbacks: a paid pick opens, or the tip replays.
    void PlayVideoRewards();
    void FilailTap();
    // A card has paid out; the new pick count.
    int UpdateRewardNumber();

    // Builds the pools of this opening.
    void RewradData();
    // Takes a random row of the dealing pool out of it; none when it is empty.
    std::optional<RewardData> LastRewardData();
    // The free pick under the normal rules: a coin row below the largest, or any coin row when
    // every coin row is as large.
    std::optional<RewardData> FirstRewradData();
    // The free pick under the first-time rules: a role row, taken out of its pool.
    std::optional<RewardData> GameFirstRewradData();
    // The coin row a card shows and pays when its prize cannot be had: fourth from the end of the list.
    std::optional<RewardData> FallbackRewardData() const;

    void PlayMusic(const std::string& musicName, NewRewardItem& newRewardItem);
    void LoadMusicClip(const std::string& songKey, NewRewardItem& newRewardItem);
    void AudioPlay(std::shared_ptr<engine::AudioClip> audioClip);
    std::shared_ptr<engine::Texture> PlayMusicRawImagePosShow() const { return texture2D; }

protected:
    void Start() override;

private:
    engine::Routine TimerReward();
    engine::Routine Timer();
    void DealCards();
};
