#pragma once
// The in-run HUD: the progress and score bar, the row of hearts, the in-run coin counter, the
// invincibility countdown on the level's 3D title, the pause and return buttons, the pick-up
// flights, the run clock and the miss counters that analytics reports. It also carries run-wide
// display fields that other parts read and write directly (isStop, isStay, isInsertScreen, ...).
//
// The run controller drives it: every level set-up and reset calls Hide and then Init, which opens
// the home screen. It pauses the run by itself when the app loses focus.
//
// The operations live in files by topic: InternalUIController.cpp (set-up, frame step, buttons,
// focus), InternalUIControllerHearts.cpp and InternalUIControllerCounters.cpp.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/run/BaseGameController.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine
namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui

class ComboUIPanel;
class GameControllerForRuntime;
class InternalStartPlayUIPanel;
class PortalMask;
class ProgressScoreUIPanel;
class ThemeController;

class InternalUIController : public engine::Component {
public:
    engine::Ref<ProgressScoreUIPanel> progressScoreUIPanel;
    engine::Ref<engine::ui::RectTransform> goNewHp;
    engine::Ref<InternalStartPlayUIPanel> startPlayUIPanel;
    engine::Ref<engine::ui::Button> stopButton;
    // Objects carrying StarCrownShowAnimator.
    std::vector<engine::Ref<engine::GameObject>> starCrownList;
    int comboValue = 0;
    bool isHappyTime = false;
    int getGold = 0;
    engine::Template goHp;
    engine::Ref<engine::ui::RectTransform> goParentHp;
    // The hearts in creation order; the last one made stands first in the row.
    std::vector<engine::Ref<engine::GameObject>> HPList;
    engine::Ref<engine::GameObject> goInvincibleTime;
    engine::Ref<engine::AudioSource> audioSourceInternal;
    bool isInvincible = false;
    bool isShock = false;
    bool isStay = false;
    engine::Ref<GameControllerForRuntime> gameControllerForRuntime;
    engine::Ref<engine::GameObject> goSkill;
    std::vector<int> themeStageList;
    // Where pick-up flights land.
    engine::Ref<engine::ui::RectTransform> skillBg;
    engine::Template goSkillItem;
    engine::Ref<engine::ui::RectTransform> skillItemParent;
    bool isSpecialSceneTheme = false;
    bool isInsertScreen = false;
    int themeType = 0;
    engine::Ref<engine::GameObject> goCoins;
    engine::Ref<engine::ui::Text> goCoinsText;
    int valueNumber = 0;
    engine::Template goLove;
    // Hearts left: the row's size less the hearts lost.
    int energy = 1;
    bool isEnergy = false;
    // The run clock in whole seconds, rounded up.
    int duration = 0;
    int missTimes = 0;
    int missDouble = 0;
    engine::Ref<engine::Animator> comboAnimator;
    std::vector<engine::Ref<engine::ui::Text>> comboText;
    engine::Ref<engine::Animator> coinsAnimator;
    engine::Ref<PortalMask> portalMask;
    engine::Ref<ThemeController> themeController;
    engine::Ref<engine::ui::Button> returnButton;
    float timeNumber = 0;
    // The run clock stands still.
    bool isStop = true;
    float numberInvincibleTime = 0;
    // Hearts lost so far: the index of the first still-full heart.
    int numberHp = 0;
    std::vector<engine::Ref<engine::GameObject>> goSkillPool;
    // The next reset home screen shows the banner.
    static inline bool needShowBanner = false;
    int starCrownCount = 0;
    // The judgement badges; no operation of the run shows them.
    engine::Ref<ComboUIPanel> newComboUIPanel;

    // ---- Properties ----
    bool IsHappyTime() const { return isHappyTime; }
    void SetIsHappyTime(bool value) { isHappyTime = value; }
    int GetGold() const { return getGold; }
    void SetGetGold(int value) { getGold = value; }
    int ValueNumber() const { return valueNumber; }
    void SetValueNumber(int value) { valueNumber = value; }
    bool IsShock() const { return isShock; }
    void SetIsShock(bool value) { isShock = value; }
    int Energy() const { return energy; }
    void SetEnergy(int value) { energy = value; }
    bool IsEnergy() const { return isEnergy; }
    void SetIsEnergy(bool value) { isEnergy = value; }
    int Duration() const { return duration; }
    void SetDuration(int value) { duration = value; }
    int MissTimes() const { return missTimes; }
    void SetMissTimes(int value) { missTimes = value; }
    bool IsStay() const { return isStay; }
    void SetIsStay(bool value) { isStay = value; }
    int MissDouble() const { return missDouble; }
    void SetMissDouble(int value) { missDouble = value; }
    int ComboValue() const { return comboValue; }
    void SetComboValue(int value) { comboValue = value; }
    bool IsSpecialSceneTheme() const { return isSpecialSceneTheme; }
    void SetIsSpecialSceneTheme(bool value) { isSpecialSceneTheme = value; }
    bool IsInsertScreen() const { return isInsertScreen; }
    void SetIsInsertScreen(bool value) { isInsertScreen = value; }

    // ---- Driven by the run controller and the panels ----
    // Prepares the HUD for a level set-up (false) or reset (true) and opens the home screen.
    void Init(GameControllerForRuntime* ctrl, bool isDeath);
    void Hide();
    void Show();
    // isStart writes 0 at once; otherwise the score counts up to scoreValue.
    void SetScoresUI(float scoreValue, bool isStart);
    void SetStarUI(float progress);
    // Counts the coin counter up to `value` in 0.5 s of unscaled time.
    void SetCoinsNumber(int value);
    // Rebuilds the row of `number` hearts; with isAddHp the last two fly in from the home screen.
    void HPInit(int number, bool isAddHp);
    // `number` hearts given back (> 0) or lost (< 0); `hp` is what the run has left.
    void SetPlayerHPUI(int number, int hp);
    // The countdown lasts bd_const.InvincibleTime; `time` is not looked at.
    void ShowInvincibleTime(float time);
    void StopButtonHide(bool isShow);
    void StartShowHide(bool isShow);
    void HpHide();
    void InternalUIStartAnimatorStart();
    void InternalUIStartAnimatorDeath(BaseGameController::GameData gameData, bool isShow);
    void ShutBG();
    virtual void ShowHideLoad(bool isShow);
    void StopButtonClick();
    void CreateSkillEffect(engine::Vec3 pos, int index, int goldTYpe, int pickable);
    // A pick-up flight landed: the coin counter bounces and the run counts the pick-up.
    void GoldAnimator(int type);
    void HpAnimatorShow(int index);
    void DeathAudio();
    // 3, 2, 1 or 0 stars for `value`, plus 3 for each completed endless lap.
    int ProgressStarShow(float value);

    // ---- Available to the template; nothing in the run calls them ----
    void InitDurationStop(bool isstop) { isStop = isstop; }
    void ShowHideCoins(bool isShow);
    void NewHpShowHide(bool isShow);
    void InitThemeStage() { themeStageList.clear(); }
    void HideScoresUI();
    void InitInternalUIAnimator();
    void InternalUIStartAnimator();
    engine::GameObject* GetSkillGameObject();
    void SetCombo(bool isPrefact, int number);

    // The return button: asks the run controller to go home; taps while its interstitial is pending
    // are ignored until the next level set-up.
    void ReturnButtonClick();
    // The return button's continuation once the interstitial flow has ended.
    void ReturnHomeMethod();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    void Level_MIss(int types, bool isDoubles);
    void Star(float progress);
    void CreateLove(int index);
    void InitSkillData();
    void ReductionPhase();
    void InvincibleStep();
    engine::Routine LoveAfter(int index);
    engine::Routine RecoveryPool(engine::Ref<engine::GameObject> item);
    void ButtonClickAudio();
    // The run's progress, or 0 without a run controller.
    float RunProgress() const;

    engine::Tween coinsCount_;
    bool returning_ = false;
};
