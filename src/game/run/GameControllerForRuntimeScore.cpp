// Judgement of landings, the combo and the score, pick-ups and the progress through the level.

#include "game/run/GameControllerForRuntime.h"
#include "game/run/elements/BaseElement.h"
#include "game/run/map/GameMap.h"
#include "game/run/role/Ball.h"
#include "game/run/visuals/FollowMid.h"
#include "game/run/visuals/ThemeController.h"
#include "game/ui/screens/InternalUIController.h"

namespace {
// Combo display kinds of the theme presenter.
constexpr int kComboPerfect = 1;
constexpr int kComboGreat = 2;
constexpr int kComboMiss = 3;
// From this many perfect landings in a row the perfect aura shows.
constexpr int kAuraCombo = 5;
}  // namespace

// The counter goes up before it is used, so the nth perfect landing in a row pays n points: three
// in a row add 1 + 2 + 3 = 6. The return value tells the caller whether the aura is due, which
// holds from the fifth on.
bool GameControllerForRuntime::Perfect(bool isVibrate) {
    ++doubleHitNumber;
    if (themeController) themeController->SetCombo(kComboPerfect, doubleHitNumber);
    currentGameData.Score += doubleHitNumber;
    if (InternalUIController* hud = Hud()) hud->SetScoresUI(static_cast<float>(currentGameData.Score), false);
    if (isVibrate) Vibrate();
    const bool aura = doubleHitNumber >= kAuraCombo;
    if (themeController) themeController->ShowHidePerfect(aura ? Theme : -1);
    return aura;
}

// A great landing pays a flat 1 point and ends the row, so the next perfect landing pays 1 again.
void GameControllerForRuntime::Great(bool isVibrate) {
    doubleHitNumber = 0;
    if (themeController) {
        themeController->SetCombo(kComboGreat, 0);
        themeController->ShowHidePerfect(-1);
    }
    currentGameData.Score += 1;
    if (InternalUIController* hud = Hud()) hud->SetScoresUI(static_cast<float>(currentGameData.Score), false);
    if (isVibrate) Vibrate();
}

// Breaks the combo but leaves the score and HP alone. ReduceHP and OnDrop both call it.
void GameControllerForRuntime::Miss() {
    if (themeController) themeController->ShowHidePerfect(-1);
    doubleHitNumber = 0;
    if (themeController) themeController->SetCombo(kComboMiss, 0);
}

// Finds the first entry equal to the given element and plays the particle of the entry after it,
// if that is a FollowMid. The loop stops one short because the last entry has no successor;
// writing the bound as i + 1 also keeps an empty list from wrapping the unsigned size.
void GameControllerForRuntime::UpdateFollows(BaseElement* gos) {
    if (!map || !gos) return;
    const auto& follows = map->allFollows;
    for (size_t i = 0; i + 1 < follows.size(); ++i) {
        if (follows[i].Get() != gos) continue;
        if (auto* mid = dynamic_cast<FollowMid*>(follows[i + 1].Get())) mid->PlayParticle();
        return;
    }
}

void GameControllerForRuntime::OnPick(BaseBall* ball) {
    BaseGameController::OnPick(ball);
    ++currentGameData.Coin;
    if (InternalUIController* hud = Hud()) hud->SetCoinsNumber(currentGameData.Coin);
}

void GameControllerForRuntime::OnPickCoin(BaseBall* ball) {
    BaseGameController::OnPickCoin(ball);
    ++currentGameData.Coin;
    Vibrate();
}

void GameControllerForRuntime::UpdateProgress() {
    const float z = mainBall ? mainBall->transform().position().z : 0.0f;
    // Not clamped: behind 0 while a negative latency holds the railway back, past 1 at the finish.
    float ratio = currentGameData.MaxLength != 0 ? z / currentGameData.MaxLength : 0.0f;
    // The count is taken off as whole levels: z = 250 with a MaxLength of 100 and a count of 2
    // gives 2.5 - 2 = 0.5.
    if (currentGameData.IsIfiniteMode) ratio -= static_cast<float>(currentGameData.IfiniteCount);
    currentGameData.Progress = ratio;
    if (InternalUIController* hud = Hud()) hud->SetStarUI(ratio);
}
