#pragma once
// What a song row of the song list (CellViewRow) and a cell of the song search (MusicListItem)
// share: the song's name, artist, best score and stars, its badges, its lock state with the coin or
// video unlock, the preview button and the play button. Playing, paying or watching the video
// makes the song current and starts its level.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/datatable_level.h"

namespace engine {
class GameObject;
class Texture;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class RawImage;
class Text;
struct Sprite;
}  // namespace engine::ui

class SongCell : public engine::Component {
public:
    // The tag of every song row and cell: the list panel and the home screen find them by it.
    static constexpr const char* kTag = "MusicLevelItem";

    // What a fill shows, taken from the row's or the cell's record.
    struct Shown {
        int indexId = 0;
        std::string id;
        std::string musicName;
        std::string authorName;
        int scoreNumber = 0;
        int starNumber = 0;
        LabelType labelType = LabelType::None;
        DifficultyType difficultyType = DifficultyType::None;
        MusicUnlockType musicUnlockType = MusicUnlockType::None;
        bool isGold = false;
        int tokenNumber = 0;
        std::string iconSprite;
        int ad = 0;
        std::string ctype;
    };

    engine::Ref<engine::ui::Text> musicNameText;
    engine::Ref<engine::ui::Text> authorNameText;
    engine::Ref<engine::ui::Text> scoreText;
    // Star, crown and trophy frames; nine marks, three a frame.
    std::vector<engine::Ref<engine::GameObject>> goStarCrownTrophyList;
    std::vector<engine::Ref<engine::GameObject>> goStarList;
    // New, Hot.
    std::vector<engine::Ref<engine::GameObject>> goLabelType;
    // Difficulty, Expert.
    std::vector<engine::Ref<engine::GameObject>> goDifficultyType;
    engine::Ref<engine::GameObject> goLcok;
    engine::Ref<engine::GameObject> goUnlock;
    engine::Ref<engine::ui::Button> playButton;
    engine::Ref<engine::ui::Button> musicPlayButton;
    engine::Ref<engine::GameObject> goMusicPlay;
    engine::Ref<engine::GameObject> goSelect;
    engine::Ref<engine::ui::RawImage> PlayMusicRawImage;
    engine::Ref<engine::GameObject> goLoadAniamtor;
    engine::Ref<engine::ui::Button> videoUnlockButton;
    engine::Ref<engine::ui::Button> tokenUnlockButton;
    engine::Ref<engine::ui::Image> tokenUnlockImage;
    engine::Ref<engine::ui::Text> tokenUnlockText;
    engine::Ref<engine::ui::Image> iconImage;
    std::shared_ptr<engine::ui::Sprite> IconDefSprite;
    std::shared_ptr<engine::ui::Sprite> goldSprite;
    std::shared_ptr<engine::ui::Sprite> diamondSprite;
    engine::Ref<engine::GameObject> goTips;
    engine::Ref<engine::GameObject> goGoldTips;
    engine::Ref<engine::GameObject> goBG;
    engine::Ref<engine::GameObject> goNewBG;
    engine::Ref<engine::GameObject> goActivitesBg;

    std::string musicID;
    bool isGold = false;
    int tokenNumber = 0;
    LabelType labelType = LabelType::None;
    DifficultyType difficultyType = DifficultyType::None;
    std::string playMusicNameID;
    bool isUnlock = false;
    // "Unlock", "Coin" or "Ad": sent with the song events.
    std::string lockt = "Unlock";
    engine::AssetHandle<engine::Texture> iconHandler;

    void UnlockData(MusicUnlockType musicUnlockType);
    void StarShow(int value);
    void LabelTypeShow(LabelType type);
    void DifficultyTypeShow(DifficultyType type);
    void MusicPlayShow();
    void PlayGame(bool isNew);
    void Release();
    void ShowPlayAnimator();
    void HidePlayAnimator();
    void PlayButtonClick();
    void TokenUnlockButtonClick(bool gold, int number);
    void PlayVideoAdvertisementClick();
    void MusicPlayButtonClick();

    // ---- Video callbacks ----
    void PlayVideoRewards();
    void FilailTap();
    void DisplayVideo() {}
    void HideVideo() {}
    void DisplayFilail();

    void UpdateUnlock();
    void IconImage(std::shared_ptr<engine::ui::Sprite> sprite);

    int indexId() const { return shown_.indexId; }
    const std::string& musicName() const { return shown_.musicName; }
    const std::string& ctype() const { return shown_.ctype; }

protected:
    void Awake() override;
    void Start() override;

    // Fills the row from its record.
    void Fill(const Shown& shown);
    // The currency picture of the coin button.
    virtual std::shared_ptr<engine::ui::Sprite> TokenSprite(bool gold) const;
    // Starts the preview of this row's song on the list panel.
    virtual void StartPreview() = 0;

private:
    void ShowPrice();
    void ReplayTip(engine::GameObject* tip);
    void Background();
    void Report(void (*track)(int, const std::string&, const std::string&, const std::string&)) const;

    Shown shown_;
};
