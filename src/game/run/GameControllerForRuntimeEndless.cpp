// Endless mode: three laps of one level, each faster and higher than the one before.

#include <algorithm>

#include "game/run/AudioUtility.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/map/GameMap.h"
#include "game/run/railway/Railway.h"
#include "game/run/role/Ball.h"
#include "game/run/visuals/ThemeController.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/screens/InternalUIController.h"
#include "game/ui/screens/ProgressScoreUIPanel.h"

void GameControllerForRuntime::SetIfiniteMode(bool isIfinite) {
    BaseGameController::SetIfiniteMode(isIfinite);
    IfiniteMode(isIfinite);
    currentGameData.IsIfiniteMode = isIfinite;
    if (map) map->ResetIfiniteMode(isIfinite);
}

void GameControllerForRuntime::OnIfiniteLevelFinish() {
    ++currentGameData.IfiniteCount;
    if (InternalUIController* hud = Hud(); hud && hud->progressScoreUIPanel) {
        hud->progressScoreUIPanel->InitEndlessMode(currentGameData.IfiniteCount + 1);
    }
    if (themeController) themeController->Init();
}

void GameControllerForRuntime::OnIfiniteLevelStart() {
    const float s = SpeedAdd(currentGameData.IfiniteCount);
    const float factor = 1 + s;
    if (railway && map) {
        railway->SpeedForward = map->forwardSpeed * factor;
        railway->Refresh();
    }
    AudioUtility::SetPitch(factor);
    songPitch = factor;
    float delay = map ? map->delayTime * (1 - s) : 0.0f;
    // A negative latency plays the song that much early, as the held-back start of the first lap does.
    const float latency = UserDelayTime();
    if (latency < 0) delay = std::max(0.0f, delay + latency);
    // The boundary was seen this late: the song's delay runs from the boundary itself.
    if (railway && map && railway->SpeedForward > 0 && mainBall) {
        const float boundary =
            (map->GetDistence() + GameMap::kLapGap) * static_cast<float>(currentGameData.IfiniteCount);
        const float late = (mainBall->transform().position().z - boundary) / railway->SpeedForward;
        delay = std::max(0.0f, delay - std::max(0.0f, late));
    }
    StartSong(DelayPlay(delay));
}

void GameControllerForRuntime::RefreshUserDelayLength() {
    BaseGameController::RefreshUserDelayLength();
    UserDelayLength(BaseUserDelayTime * (1 + SpeedAdd(currentGameData.IfiniteCount)));
}
