#pragma once
// What the settlement's reward widgets share: the coin payout, the flight of coins to the coin bar
// and the hand-back to the settlement.

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Component;
}
class SettlementUIPanel;

namespace RewardSteps {

// The settlement's coins: the base coins and the picked-up coins, each bonus fraction of their sum
// computed in single precision and truncated, all `multiple` times.
int SettlementCoins(int scoreNoConver, int coin, float roleGoldAddPercent, float vehicleGoldAddPercent,
                    int multiple = 1);

// The settlement can pay a reward: its wait is over and nothing was paid yet.
bool ReadyForReward(const SettlementUIPanel* panel);

// Adds the coins and returns the new balance (0 without player state).
int PayCoins(int coins);
std::string CurrentSongId();

// The canvas point under a transform; (0, 0) without one.
engine::Vec2 CanvasPoint(const engine::Component* from);

// Ends the settlement's reward step, when the settlement is still there.
std::function<void()> HandBack(const engine::Ref<SettlementUIPanel>& panel);

// Coins fly from `from` to the coin bar; `then` runs when the last lands, or at once without a bar.
// The prize wheel flies them as the settlement's flight.
enum class Flight { Reward, Settlement };
void FlyCoins(engine::Vec2 from, std::function<void()> then, Flight flight = Flight::Reward);

// A widget's step for an ad callback: it runs only while the widget lives and is still on the showing
// that asked, so a late answer reaches no later settlement.
template <class Widget>
std::function<void()> WhileShowing(Widget& widget, void (Widget::*step)()) {
    const engine::Ref<Widget> self(&widget);
    const int showing = widget.Showing();
    return [self, showing, step] {
        if (self && self->Showing() == showing) (self.Get()->*step)();
    };
}

void ClickSound();
bool DebugBuild();
bool DayNew();

}  // namespace RewardSteps
