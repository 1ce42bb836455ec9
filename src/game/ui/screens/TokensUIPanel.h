#pragma once
// The coin bar: the balance with its count-up, the button to the get-coins offer with its red dot,
// the cat-house star counter, and the flying coins that land on it.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui

class TokensUIPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Text> coinsText;
    engine::Ref<engine::ui::Button> coinsButton;
    engine::Ref<engine::GameObject> goRad;
    // The end of every flight.
    engine::Ref<engine::ui::RectTransform> goldIcon;
    engine::Ref<engine::ui::RectTransform> tokenParent;
    // One flying coin; carries GoldMoveAnimator.
    engine::Template goMoveGold;
    engine::Ref<engine::GameObject> goStar;
    engine::Ref<engine::ui::Text> goStarText;
    engine::Tween goldAnimator;
    // Coins per flight.
    int countVlaue = 10;

    void Init();
    void ShowHide(bool isShow);
    void RedPointShowHide(bool isShow);
    void NewShowHide(bool isShow);
    void ShowBuildStar();
    void HideBuildStar();
    void CurrencyData();
    void UpDateCurrencyData();
    void UpDateCurrencyData(int number);
    void CoinsButtonClick();
    // A flight of coins from the canvas point `startVec` (from the canvas's centre, in its units),
    // ending in `action` (which may be empty).
    void GoldAnimator(engine::Vec2 startVec, std::function<void()> action);
    void SettlementGoldAnimator(engine::Vec2 startVec, std::function<void()> action);
    void ChallengeLevelGoldAnimator(engine::Vec2 startVec, std::function<void()> action);

    // Videos a day the get-coins offer pays for.
    static constexpr int kDailyVideos = 3;
    // Whether the get-coins offer has videos left today: a count from an earlier day is spent.
    static bool OffersLeftToday();

protected:
    void Start() override;
};
