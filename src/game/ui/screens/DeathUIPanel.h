#pragma once
// The death and revive panel: after a fall that may still be revived it offers a revive paid by a
// rewarded video, with a countdown ring of bd_const.ResurrectionTime seconds (a free revive and no
// countdown during the tutorial). When the count runs out or the player declines, the run is given
// up: reported as failed and restarted, the challenge result, or the settlement after an endless lap.
//
// Incomplete: it opens with the video revive (or the free one in the tutorial), revives, and gives
// up into a restart or the settlement; the countdown, the interstitials and the reports are still
// to be built.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/run/BaseGameController.h"

namespace engine {
class AudioSource;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class InternalStartPlayUIPanel;

class DeathUIPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Button> continueButton;
    engine::Ref<engine::ui::Text> countdownText;
    // Fill: seconds left over bd_const.ResurrectionTime.
    engine::Ref<engine::ui::Image> fillAmountImage;
    engine::Ref<engine::GameObject> goContinueTips;
    engine::Ref<engine::GameObject> goGuide;
    engine::Ref<engine::ui::Button> goGuideButton;
    engine::Ref<engine::AudioSource> audioSourceDeath;
    engine::Ref<engine::ui::Button> accelerateButton;
    engine::Ref<engine::GameObject> goContinue;
    engine::Ref<engine::ui::Button> goNoThanks;
    float countdownTime = 0;
    bool isStop = true;
    engine::Ref<InternalStartPlayUIPanel> startPlayUIPanel;
    BaseGameController::GameData gameData;
    int typeNumber = 0;
    // The whole second last shown.
    float aa = -1;

    void Show(BaseGameController::GameData gameData, int typeNumber);
    void Hide();
    void GameOver();
    void Over() { GameOver(); }
    int GetStar() const;
    void Level_Fail();
    void RewardCallback();
    void FilailTap();
    void DisplayVideo() {}
    void HideVideo() { isStop = false; }
    void DisplayFilailVideo() { isStop = false; }
    void PlayVideo(const std::string& scene);

    // ---- Button handlers ----
    void PlayVideoResurrection();
    void GuideButtonCilck();
    void AccelerateButtonClick();
    void NoThanksClick();

protected:
    void Awake() override;
    void Start() override;

private:
    void ButtonClickAudio();
};
