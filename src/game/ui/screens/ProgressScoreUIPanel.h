#pragma once
// The bar at the top of the HUD: a fill that follows the run's progress, three marks along it at
// the star fractions, and the score. A mark lights once the progress passes its fraction and goes
// dark again when it falls back below; each update moves at most one mark either way. In endless
// mode the marks are made again for each lap: stars, then crowns, then trophies.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "game/run/BaseGameController.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

class ProgressScoreUIPanel : public engine::Component {
public:
    // Score backgrounds: the normal one, and the special phase of the sound-wave ring.
    static constexpr engine::Color kNormalPhase{0.011f, 0.796f, 0.843f, 1.0f};
    static constexpr engine::Color kSpecialPhase{0.988f, 0.886f, 0.411f, 1.0f};

    engine::Ref<engine::ui::Text> scoreText;
    // A second copy of the score, always written with the first.
    engine::Ref<engine::ui::Text> scoreTextTwo;
    // Its fill amount is the progress.
    engine::Ref<engine::ui::Image> progressImage;
    // The marks are placed along this one's rectangle.
    engine::Ref<engine::ui::Image> progressBG;
    engine::Ref<engine::ui::Image> scoreTextBG;
    engine::Template goStar;
    engine::Template goCrown;
    engine::Template goTrophy;
    engine::Ref<engine::ui::RectTransform> goParent;
    engine::Ref<engine::Animator> scoreTextAnimator;
    // The three current marks, in the order of their fractions.
    std::vector<engine::Ref<engine::ui::RectTransform>> starList;
    float starWidth = 0;
    float starPosX = 0;
    float starPosY = 0;
    // Marks lit now, 0 to 3.
    int starCrownCount = 0;

    // Makes the three marks again: 1 stars, 2 crowns, 3 trophies.
    void InitEndlessMode(int number);
    void InitShow() { InitEndlessMode(1); }
    void ProgressUpDate(float progress);
    // Lights the marks `value` has reached, steadily, and fills the bar to it.
    void ProgressStarShow(float value);
    void Show(BaseGameController::GameData gameData, bool isStart);
    void ScoreInit(int vlaue);
    // Counts the score up from the number shown to `scoreValue` in 0.2 s of unscaled time.
    void ScoreUpDate(float scoreValue);
    void InitHide();
    void Hide();
    void PhaseTransformation();
    void DefaultPhase();

private:
    void SetFill(float value);
    void Light(int count);
    void Darken(int count);
    void WriteScore(int value);
    // A mark's own component.
    class NewStarItem* Mark(int index) const;

    engine::Tween scoreCount_;
};
