#pragma once
// The death and revive panel: after a fall that may still be revived it offers a revive paid by a
// rewarded video, with a countdown ring of bd_const.ResurrectionTime seconds (a free revive and no
// countdown during the tutorial). When the count runs out or the player declines, the run is given
// up: reported as failed and restarted, the challenge result, or the settlement after an endless lap.
//
// Each showing ends once, in a revive or a give-up. Once the count has reached 0 the give-up is
// under way and a revive tap is refused, and a video reward that arrives after the showing ended
// (or for an earlier showing) revives nothing.

#include <string>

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
    // Seconds left.
    float countdownTime = 0;
    bool isStop = true;
    engine::Ref<InternalStartPlayUIPanel> startPlayUIPanel;
    BaseGameController::GameData gameData;
    // Reported as the Type of the failure.
    int typeNumber = 0;
    // The whole second last shown; kept from one showing to the next.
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

    // Open: a revive or a give-up may still come; the rest end the showing.
    enum class Phase { Hidden, Open, GivingUp, Ended };
    Phase phase() const { return phase_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine GameOverTimer();
    void Countdown();
    void Tick();
    // The video's callbacks act only on the showing that asked for it, while it is open.
    bool Current(int showing) const { return showing == showing_ && phase_ == Phase::Open; }

    Phase phase_ = Phase::Hidden;
    int showing_ = 0;
};
