#pragma once
// The home screen: the tap-to-play screen over the level before every run. It shows the song
// (name, artist, best score, difficulty on the level's 3D title), the level strip, the song's stars,
// the mode tabs, the menu buttons into the meta-game, the two-extra-hearts video button, red dots
// and the first-run guide. Its play action starts the run.
//
// Its second face, revive mode, shows only a background after a revive; a tap then resumes the run.
//
// The operations live in files by topic: InternalStartPlayUIPanel.cpp (opening, play, buttons),
// InternalStartPlayUIPanelDisplay.cpp (strips, stars, red dots, dice countdown) and
// InternalStartPlayUIPanelIcons.cpp (song icons).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/data/datatable_level.h"
#include "game/run/BaseGameController.h"

namespace engine {
class Texture;
}
namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

class NewRoleShopUIPanel;
class ThemeController;
class UIToggleRoot;

class InternalStartPlayUIPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Text> musicNameText;
    engine::Ref<engine::ui::Text> musicArtNameText;
    std::string musicName;
    std::string artMusicName;
    std::string musicPath;
    bool isResurrection = false;
    engine::Ref<engine::GameObject> goBG;
    bool isInput = false;
    engine::Ref<engine::GameObject> goGuide;
    engine::Ref<engine::ui::Button> guideButton;
    engine::Ref<engine::ui::Button> guideCloseButton;
    engine::Ref<engine::ui::Button> playVideoButton;
    // Where the flying hearts start.
    engine::Ref<engine::ui::RectTransform> loveTransform;
    engine::Ref<engine::GameObject> goTap;
    engine::Ref<engine::ui::Text> maxText;
    bool isGuide = false;
    BaseGameController::GameData gameData;
    // Seconds left before a play tap is taken.
    float delay = 0.5f;
    std::string playDiceTime;
    engine::Ref<engine::ui::Button> musicButton;
    engine::Ref<engine::ui::Button> shopButton;
    engine::Ref<engine::ui::Button> setButton;
    engine::Ref<engine::ui::Button> loginRewardButton;
    engine::Ref<engine::ui::Button> challengeLevelButton;
    engine::Ref<engine::ui::Button> activitesButton;
    engine::Ref<engine::ui::Button> playDiceButton;
    engine::Ref<engine::ui::Button> goLuckyDraw;
    // Into the cat house, once the tutorial song is won.
    engine::Ref<engine::ui::Button> catHouseButton;
    // Five places; place 4 must exist.
    std::vector<engine::Ref<engine::ui::Text>> levelText;
    engine::Ref<engine::ui::Image> progressImage;
    engine::Ref<engine::GameObject> goLevelProgress;
    engine::Ref<engine::GameObject> goLevelProgress_2;
    std::vector<engine::Ref<engine::ui::Text>> levelText_2;
    engine::Ref<engine::ui::Image> progressImage_2;
    engine::Ref<engine::ui::Text> lvText;
    engine::Ref<engine::GameObject> goShopRedPoint;
    engine::Ref<engine::GameObject> goMusicRedPoint;
    engine::Ref<engine::GameObject> goPattern;
    // Tab 0 normal, 1 endless.
    engine::Ref<UIToggleRoot> patternUIToggleRoot;
    std::vector<engine::Ref<engine::GameObject>> allNormalStar;
    // Nine stars in three groups of three.
    std::vector<engine::Ref<engine::GameObject>> allEndlessStar;
    std::vector<engine::Ref<engine::GameObject>> allEndlessList;
    engine::Ref<engine::ui::Text> scoreText;
    engine::Ref<engine::GameObject> goScoreText;
    engine::Ref<engine::GameObject> musicCD;
    engine::Ref<engine::GameObject> roleCD;
    engine::Ref<engine::GameObject> goAnimator;
    engine::Ref<engine::GameObject> goDifficultyExpert;
    engine::Ref<engine::GameObject> goDifficultyHard;
    engine::Ref<engine::GameObject> goDifficultyNormal;
    bool isReport = false;
    datatable_level musicInfoItem;
    engine::Ref<NewRoleShopUIPanel> newRolesHOPUIPanel;
    bool isPlayVideoButton = false;
    engine::Ref<engine::ui::Image> activitesMusicHead;
    engine::Ref<engine::ui::Text> activitesMusicName;
    engine::Ref<engine::GameObject> goActivitesTips;
    std::string imageName;
    bool isPlayDice = false;
    engine::DateTime dateTimePlayDice;
    engine::Ref<engine::ui::Text> playDiceText;
    float timerPlayDiceNumber = 0;
    std::vector<engine::Ref<engine::GameObject>> goHand;
    std::vector<engine::Ref<engine::ui::Image>> allImage;
    std::vector<engine::Ref<engine::GameObject>> goBG_2;
    bool isPlayGame = false;
    // Normal, Hard, Expert.
    std::vector<engine::Color> difficulty;
    engine::Ref<ThemeController> themeController;
    // Song icons loaded here and not yet released, by address.
    std::map<std::string, engine::AssetHandle<engine::Texture>> allIconHandler;
    std::optional<datatable_level> activitesMusic;

    bool IsPlayGame() const { return isPlayGame; }
    void SetIsPlayGame(bool value) { isPlayGame = value; }

    void Init(const datatable_level& musicInfoItem, bool Death);
    void InitDeath(const datatable_level& musicInfoItem, BaseGameController::GameData gameData, bool isResurrection);
    // isDeath: the level was reset after a failed or abandoned run.
    void Show(bool isDeath);
    void Hide();
    void PlayButtonClick();
    void ShutBG();
    engine::Vec2 GetStartLovePos() const;
    void PlayVideoButtonHide();
    void ShowHideHand(bool isShow);
    void InitRoleNew();
    void HideRedPoint(int type);
    void DataItemUpDate();
    void Ads_Show();
    void IconImage(const std::string& name, engine::ui::Image* image);
    void ReleaseLoadIcon(const std::string& key);
    void UpdatePlayDiceTime();
    void BuildingGuide() {}
    void SetUpdateRoleTrialTime(int /*second*/) {}
    void SetImageBgColor(engine::Color color);
    engine::Routine NewRoleOnTrialDataTimer();

    // ---- Button handlers, wired when the screen first starts ----
    void GoGuideClick();
    void PlayVideoButtonClick();
    void MusicButtonClick();
    void ShopButtonClick();
    void SetButtonClick();
    void LoginRewardButtonClick();
    void ChallengeLevelButtonClick();
    void ActivitesButtonClick();
    void GoLuckyDrawClick();
    void CatHouseButtonClick();

    // ---- Reward and failure callbacks of the videos ----
    void PlayVideoRewards();
    void FilailTap();
    void PlayVideoActivitesRewards();
    void ActivitesFilailTap();

    // ---- Display (InternalStartPlayUIPanelDisplay.cpp) ----
    void InitHideUI();
    void InitShowUI();
    void LevelProgress();
    void NormalStarShow(int value);
    void EndlessStarShow(int value);
    void EndlessScoreShow(int value);
    void ShowText();
    void ShowDifficultyUI();
    void ShowActivitesMusic();
    void PatternUIToggleRootUpadte();
    void TimerPlayDice();
    void LevelText();

protected:
    void Start() override;
    void Update() override;

private:
    // The menu face of Show: everything but the revive background.
    void ShowMenu(bool isDeath);
    void PatternSelected(int index);
    void ButtonClickAudio();
};
