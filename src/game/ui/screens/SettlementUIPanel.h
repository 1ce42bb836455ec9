#pragma once
// The settlement panel after a finished level (or an endless run that completed a lap): stars, the
// score count-up, the coins, one reward widget, and the next song.
//
// Incomplete: Show opens the panel and counts the level; its claim and next steps start the next
// level. Stars, coins, bests, reports and the reward widgets are still to be built.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/run/BaseGameController.h"

namespace engine {
class AudioSource;
}
namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui

class StarCrownShowAnimator;
class PulleyItem;
class CoinsBox;
class LuckyTurntable;

class SettlementUIPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Text> musicNameText;
    engine::Ref<engine::ui::Text> scoreText;
    // Seconds of the score count-up.
    float uiSpeed = 1.5f;
    engine::Ref<engine::GameObject> goBest;
    // Stars, crowns, trophies.
    std::vector<engine::Ref<engine::GameObject>> allGoStar;
    std::vector<engine::Ref<StarCrownShowAnimator>> goStarList;
    std::vector<engine::Ref<StarCrownShowAnimator>> starCrownTrophyList;
    engine::Ref<engine::ui::RectTransform> goGoldStartPosition;
    int score = 0;
    std::vector<engine::Ref<engine::GameObject>> allGoldAnimator;
    engine::Tween tweener;
    int getStarCrownCount = 0;
    engine::Ref<engine::AudioSource> mainAudioSource;
    BaseGameController::GameData gameData;
    float showTime = 0.5f;
    engine::Ref<engine::GameObject> goVictoryParticle;
    engine::Ref<engine::GameObject> goNewTips;
    engine::Ref<engine::ui::Button> noThanksButton;
    engine::Ref<engine::ui::Button> noThanksButtonX;
    bool isRewards = false;
    float roleGoldAddPercent = 0;
    float vehicleGoldAddPercent = 0;
    bool isFirst = false;
    bool isCilck = false;
    int satrCount = 0;
    std::vector<engine::Ref<engine::GameObject>> goReward;
    engine::Ref<PulleyItem> pulleyItem;
    engine::Ref<CoinsBox> coinsBox;
    engine::Ref<LuckyTurntable> luckyTurntable;
    int sumStarCrownCount = 0;

    bool IsRewards() const { return isRewards; }
    void SetIsRewards(bool value) { isRewards = value; }
    bool IsCilck() const { return isCilck; }
    void SetIsCilck(bool value) { isCilck = value; }

    void Show(BaseGameController::GameData gameData);
    void ShowReward();
    void SkinUIPanelShow();
    void NextButtonCilck();
    void PulleyItemTopMusic();
    void Hide();
    int GetStar() const;
    bool FirstDayUser();
    void DateInit();
    void StarCrownSettlementMethods(float progress);
    void StarDataOver() {}
    void NoThanksButtonClick();

protected:
    void Awake() override;
    void Start() override;
};
