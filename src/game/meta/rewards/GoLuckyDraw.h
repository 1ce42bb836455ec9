#pragma once
// The lucky spin: eight prize slots on a board and a highlight that hops round them and stops on the
// prize drawn. Three spins a calendar day, the first free and the other two each for a rewarded
// video. Five slots pay coins, one offers a song (with a preview), one a role or a vehicle, and one
// is a gift box that pays the coins of slot 7, the song or the role/vehicle. A won song, role,
// vehicle or gift-box coin prize is shown in a result pop-up inside the panel, with its own preview.
//
// An offer is kept across launches in its store key; one that names a missing or withdrawn item, or
// one the player owns already, is drawn anew before it is shown or paid, so no spin pays an item
// twice. Whichever way the panel closes, a preview that held the menu music lets it go on.
//
// The operations live in files by topic: GoLuckyDraw.cpp (showing, the slots, the start and the
// draw, the events), GoLuckyDrawPayout.cpp (the hop animation, the payout and the gift rule, the
// closes) and GoLuckyDrawPreviews.cpp (the two previews and the icons).

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/store/Stored.h"
#include "engine/tween/Tween.h"
#include "game/data/RewardRecords.h"
#include "game/data/RoleAssets.h"
#include "game/data/datatable_level.h"
#include "game/meta/rewards/Shuffle.h"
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
class RectTransform;
class Text;
struct Sprite;
}  // namespace engine::ui

class GoLuckyDraw : public engine::Component {
public:
    // Spins a day.
    static constexpr int conversionNumber = 3;
    // Canvas units the highlight stands below a slot's position.
    static constexpr float deviation = 120;
    // Outcome by index: coins (then probability_Gold), the song slot, the role slot, the gift box.
    static constexpr std::array<int, 4> probability_Sum{50, 20, 20, 10};
    // Slots 0, 2, 3, 5 and 7 in that order.
    static constexpr std::array<int, 5> probability_Gold{50, 40, 30, 20, 10};
    // The coins of slot 7, the offered song, the offered role or vehicle.
    static constexpr std::array<int, 3> probability_GiftBox{45, 20, 35};
    // The slots of the layout the draw relies on.
    static constexpr int kSongSlot = 1;
    static constexpr int kGiftSlot = 4;
    static constexpr int kRoleSlot = 6;
    static constexpr int kGiftCoinSlot = 7;
    static constexpr int kSlots = 8;
    static constexpr std::array<int, 5> kCoinSlots{0, 2, 3, 5, 7};

    // ---- The panel's own store keys ----
    static constexpr const char* kNone = "Null";
    // Music path of the song on offer.
    static inline const engine::Stored<std::string> GoLuckyDrawMusic{"GoLuckyDrawMusic_", kNone};
    // Name of the role, or of the vehicle, on offer; at most one of the two is set.
    static inline const engine::Stored<std::string> GoLuckyDrawRole{"GoLuckyDrawRole_", kNone};
    static inline const engine::Stored<std::string> GoLuckyDrawTail{"GoLuckyDrawTail_", kNone};
    // 1 once the first free spin ever was taken.
    static inline const engine::Stored<int> GoLuckyDrawFree{"GoLuckyDrawFree_", 0};
    // Spins started ever, and those of them started by a video.
    static inline const engine::Stored<int> StepNumberLuckySpinIn{"StepNumberLuckySpinIn_", 0};
    static inline const engine::Stored<int> Ads_StepNumberLuckySpinIn{"Ads_StepNumberLuckySpinIn_", 0};

    // ---- Panel state ----
    bool isAuto = false;
    bool isRotate = false;
    int index = 0;
    int _index = 0;
    engine::Ref<engine::ui::RectTransform> chooseBox;
    std::optional<GoLuckyDrawData> currentRewardData;
    std::optional<datatable_level> datatableLevel;
    bool isMusicOver = false;
    std::optional<RoleAssets> roleOrTail;
    // 1 role, 2 vehicle.
    int roleType = 0;
    bool isRoleOver = false;
    std::string imageName;
    std::shared_ptr<engine::ui::Sprite> giftBoxImage;
    std::string curGetMusicPath;
    bool isPlaying = false;
    bool isPopPlaying = false;
    std::map<std::string, engine::AssetHandle<engine::Texture>> allIconHandler;
    SongPreview musicClipHandler;
    SongPreview popMusicClipHandler;
    // The weighted pick's pool.
    std::vector<int> probability_Data;

    // ---- Template references ----
    std::vector<engine::Ref<engine::ui::RectTransform>> boxList;
    std::vector<engine::Ref<engine::ui::Text>> boxListText;
    std::vector<engine::Ref<engine::ui::Image>> allImage;
    engine::Ref<engine::ui::Image> transparentBox;
    engine::Ref<engine::ui::Image> transparentBox_2;
    engine::Ref<engine::ui::Button> freeButton;
    engine::Ref<engine::ui::Button> PlayVideoButton;
    engine::Ref<engine::GameObject> button_Bg;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Text> numberText;
    engine::Ref<engine::GameObject> goNumberText;
    engine::Ref<engine::ui::Text> numberTextFree;
    engine::Ref<engine::GameObject> goTip;
    engine::Ref<engine::ui::Text> goTipText;
    engine::Ref<engine::ui::Image> musicImage;
    engine::Ref<engine::GameObject> goMusicBG;
    engine::Ref<engine::ui::Button> playButton;
    engine::Ref<engine::GameObject> goDowload;
    engine::Ref<engine::ui::RawImage> PlayMusicRawImage;
    std::shared_ptr<engine::Texture> texture2D;
    engine::Ref<engine::AudioSource> mainAudioSource;
    engine::Ref<engine::ui::Image> roleImage;
    engine::Ref<engine::ui::Image> roleBoxImage;
    engine::Ref<engine::ui::Image> boxImage;
    engine::Ref<engine::GameObject> bg_2;
    engine::Ref<engine::ui::Image> musicImage_2;
    engine::Ref<engine::ui::Image> roleImage_2;
    engine::Ref<engine::ui::Image> goldImage_2;
    engine::Ref<engine::ui::Text> musicText_2;
    engine::Ref<engine::ui::Text> numberText_2;
    engine::Ref<engine::GameObject> BG_2Number;
    engine::Ref<engine::GameObject> goGoldBG;
    engine::Ref<engine::ui::Button> closeButton_2;
    engine::Ref<engine::ui::Button> popPlayButton;
    engine::Ref<engine::GameObject> popGoDowload;
    engine::Ref<engine::ui::RawImage> popPlayMusicRawImage;
    std::shared_ptr<engine::Texture> popTexture2D;
    engine::Ref<engine::AudioSource> popMainAudioSource;
    // The picture of a record's icon or of a role's or vehicle's head; the template knows the art.
    std::function<std::shared_ptr<engine::ui::Sprite>(const std::string&)> spriteOf;

    // ---- Showing and the events (GoLuckyDraw.cpp) ----
    void Show(bool isAuto, bool isClick);
    void Hide();
    void InitData();
    void LuckySpin_In(bool isClick, int spinsLeft);
    void LuckySpin_Quit(const std::string& CType);
    void LuckySpin_Roll(const std::string& detail, const std::string& type);
    // The scheduler's day reset of the automatic shows.
    void ResetDataTime();
    void SetMusicData();
    void SetRoleData();

    // ---- Starting a spin and the draw (GoLuckyDraw.cpp) ----
    void FreeButtonClick();
    void PlayVideoAdvertisementClick();
    void PlayVideoRewards();
    void StartLuckyDraw();
    int GetProbability(std::span<const int> weights);
    // The shared list shuffle, which the weighted pick's scratch list goes through.
    template <class List>
    static List& Shuffle(List& list) {
        return ::Shuffle(list);
    }
    // A coin pick: one of slots 0, 2, 3, 5 and 7.
    int CoinSlot();
    void ShowTip(const std::string& text);
    void Over();

    // ---- The animation, the payout and the closes (GoLuckyDrawPayout.cpp) ----
    engine::Routine Move();
    void TokenAnimator();
    void RewardData();
    void CloseButton_2Click();
    void CloseButtonClick();

    // ---- Previews and icons (GoLuckyDrawPreviews.cpp) ----
    void PlayButtonClick();
    void PlayPopButtonClick();
    void PlayMusic(const std::string& musicPath);
    void PlayPopMusic(const std::string& musicPath);
    void AudioPlay(std::shared_ptr<engine::AudioClip> clip);
    void PopAudioPlay(std::shared_ptr<engine::AudioClip> clip);
    void InitShowPopMusic(const std::string& musicPath);
    void IconImage(const std::string& iconName, engine::Ref<engine::ui::Image> image);
    void ReleaseLoadIcon();
    // Stops both previews and lets the menu music go on once for each that held it.
    void StopPreviews();

    // Spins left today.
    int SpinsLeft() const;
    // The stored offers, checked: an item that exists, is not withdrawn and is not owned yet.
    const datatable_level* OfferedSong() const;
    const RoleAssets* OfferedRole() const;
    const RoleAssets* OfferedVehicle() const;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void ShowCount(int spinsLeft);
    void HopTo(int slot, float seconds);
    engine::Vec2 HighlightSpot(int slot) const;
    engine::Vec2 HighlightAt() const;
    void HideResultImages();
    void PayCoins(const GoLuckyDrawData& record, int slot);
    void PaySong(const datatable_level& song, const std::string& rollType);
    void PayRoleOrVehicle(const RoleAssets& item, int type, const std::string& rollType);
    void ResetOffers();
    void ResumeMenuMusic();
    // Takes the clip from the slot's player, ending its preview.
    void ClearSlotPlayer();

    std::array<engine::Tween, 2> hops_;
    engine::RoutineId moveRoutine_ = 0;
    int goldAmount_ = 0;
};
