/*
 * Small stateless helpers for the reward widgets. Each looks up the panels or player data it needs
 * at the moment of the call and falls back to a neutral result when they are absent, so callers
 * need no checks of their own. Crediting and animation are separate: PayCoins changes the balance,
 * FlyCoins only shows coins moving.
 */
#include "game/meta/rewards/RewardSteps.h"

#include "engine/core/Transform.h"
#include "game/data/GameCacheData.h"
#include "game/startup/GameManager.h"
#include "game/startup/Launch.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/SettlementUIPanel.h"
#include "game/ui/screens/TokensUIPanel.h"

namespace RewardSteps {

namespace {
InternalUIRootUIPanel* Root() { return InternalUIRootUIPanel::Instance.Get(); }
}  // namespace

int SettlementCoins(int scoreNoConver, int coin, float roleGoldAddPercent, float vehicleGoldAddPercent, int multiple) {
    const int base = scoreNoConver + coin;
    const float b = static_cast<float>(base);
    // Each bonus is truncated on its own before multiplying. With 100 + 50 coins, bonuses of 0.25
    // and 0.125 and a multiple of 2, that is 2 * (150 + 37 + 18) = 410; adding the bonuses first
    // would give 412.
    return multiple * (base + static_cast<int>(roleGoldAddPercent * b) + static_cast<int>(vehicleGoldAddPercent * b));
}

bool ReadyForReward(const SettlementUIPanel* panel) { return panel && panel->isCilck && !panel->isRewards; }

int PayCoins(int coins) {
    GameCacheData* store = GameCacheData::Instance.Get();
    return store ? store->PlayerGoldUpdate(IncreaseOrDecrease::Increase, coins) : 0;
}

std::string CurrentSongId() {
    GameCacheData* store = GameCacheData::Instance.Get();
    return store ? store->PlayerPlayMusicID() : std::string();
}

engine::Vec2 CanvasPoint(const engine::Component* from) {
    InternalUIRootUIPanel* root = Root();
    return root && from ? root->GetPosition(from->transform().position()) : engine::Vec2(0.0f);
}

std::function<void()> HandBack(const engine::Ref<SettlementUIPanel>& panel) {
    // Captures the Ref, so the step does nothing if the settlement is gone by the time it runs.
    return [panel] {
        if (panel) panel->SkinUIPanelShow();
    };
}

void FlyCoins(engine::Vec2 from, std::function<void()> then, Flight flight) {
    InternalUIRootUIPanel* root = Root();
    if (TokensUIPanel* bar = root ? root->GetTokensUIPanel() : nullptr) {
        if (flight == Flight::Settlement) {
            bar->SettlementGoldAnimator(from, std::move(then));
        } else {
            bar->GoldAnimator(from, std::move(then));
        }
    } else if (then) {
        // Without a bar the follow-up must still run, or a caller waiting for the landing would
        // never continue.
        then();
    }
}

void ClickSound() {
    InternalUIRootUIPanel* root = Root();
    if (AudioUIPanel* audio = root ? root->GetAudioUIPanel() : nullptr) audio->ButonClickAudio();
}

// False until Launch exists, so the shortcut past the video needs a running debug build.
bool DebugBuild() { return Tonvale::Qorr::Launch::Instance && Tonvale::Qorr::Launch::Instance->IsDebug(); }

bool DayNew() { return Tonvale::Qorr::GameManager::Instance && Tonvale::Qorr::GameManager::Instance->isDayNew; }

}  // namespace RewardSteps
