#pragma once
// The settlement panel after a finished level (or an endless run that completed a lap): it records
// the best score and stars, reports the result, lights the stars, crowns or trophies one by one,
// counts the score up, pays the base coins on request, offers one reward widget, chooses the next
// song and moves on to it (or to the new-skin panel first). The reward step and the move to the
// next level each run once per showing.
//
// The operations live in files by topic: SettlementUIPanel.cpp (opening, the reward step and the
// next level) and SettlementUIPanelResult.cpp (stars, score, the lit icons and the first day).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/store/Stored.h"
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
    // 0-2 stars, 3-5 crowns, 6-8 trophies.
    std::vector<engine::Ref<StarCrownShowAnimator>> goStarList;
    std::vector<engine::Ref<StarCrownShowAnimator>> starCrownTrophyList;
    engine::Ref<engine::ui::RectTransform> goGoldStartPosition;
    int score = 0;
    // Destroyed when the panel hides.
    std::vector<engine::Ref<engine::GameObject>> allGoldAnimator;
    engine::Tween tweener;
    int getStarCrownCount = 0;
    engine::Ref<engine::AudioSource> mainAudioSource;
    // ScoreNoConver holds the base coins of this settlement.
    BaseGameController::GameData gameData;
    // Seconds before each icon lights up.
    float showTime = 0.5f;
    engine::Ref<engine::GameObject> goVictoryParticle;
    engine::Ref<engine::GameObject> goNewTips;
    engine::Ref<engine::ui::Button> noThanksButton;
    engine::Ref<engine::ui::Button> noThanksButtonX;
    bool isRewards = false;
    // Coin bonus fractions of the selected role and vehicle.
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

    // The date of the first settlement ever, as a day stamp.
    engine::Stored<std::string> FirstDayUserTime{"FirstDayUserTime_", "-1"};

    bool IsRewards() const { return isRewards; }
    void SetIsRewards(bool value) { isRewards = value; }
    bool IsCilck() const { return isCilck; }
    void SetIsCilck(bool value) { isCilck = value; }

    void Show(BaseGameController::GameData gameData);
    void SkinUIPanelShow();
    void NextButtonCilck();
    void PulleyItemTopMusic();
    void Hide();
    int GetStar() const;
    bool FirstDayUser();
    void DateInit();
    void StarDataOver() {}
    void NoThanksButtonClick();

    // ---- Steps of the opening ----
    void SetSettlementData();
    void SetMusicName();
    // The base stars of `progress`; records the song's stars and reports them.
    int StarCrownSettlementMethods(float progress);
    void SetScore(int score);
    void NewNewStarCrownTrophyAnimator(int value);
    void HeadShow();
    void ShowReward();
    void Level_Victory();
    void IsShowGuide();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine NoThanksButtonTimer();
    engine::Routine StarCrownTrophyAnimatorTimer(int count);
    engine::Routine NextButtonCilckTimer();
    // The new-skin panel ends its flow in NextButtonCilck; this waits for it to close as well.
    engine::Routine AfterNewSkin();
    void ShowClaimButtons(bool show);
    void ClickAudio();
    std::string SongId() const;

    bool skinShown_ = false;
    bool nextDone_ = false;
};
