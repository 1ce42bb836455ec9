#pragma once
// One flying coin of the coin bar, or one flying heart of the HUD.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

class TokensUIPanel;

class GoldMoveAnimator : public engine::Component {
public:
    // Seconds each coin spends hidden after landing before it is destroyed.
    static constexpr float kLinger = 0.5f;

    // One coin of a flight of `countVlaue`: it scatters to `vecOne` (an anchored position), then
    // falls into the world point `vecTwo`. Coin 0 starts the bar's count-up on landing and the last
    // coin runs `action`, whichever lands first. Both legs run on unscaled time.
    void TokensGoldAnimator(engine::Vec2 vecOne, engine::Vec3 vecTwo, int number, TokensUIPanel& tokensUIPanel,
                            int countVlaue, std::function<void()> action);
    // Flies to the world point (vecEnd.x, vecEnd.y, 0) in 0.3 s, fills HUD heart `index`, and is
    // destroyed a second later.
    void InternalLoveMove(engine::Vec2 vecEnd, int index);

private:
    void Land();

    engine::Tween move_;
    engine::Vec3 end_{0.0f};
    int number_ = 0;
    int count_ = 0;
    engine::Ref<TokensUIPanel> bar_;
    std::function<void()> action_;
};
