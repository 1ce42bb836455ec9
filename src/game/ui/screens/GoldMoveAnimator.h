#pragma once
// One flying coin of the coin bar, or one flying heart of the HUD.
//
// Incomplete: the heart's flight is built; the coin's two-leg flight lands at once.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class TokensUIPanel;

class GoldMoveAnimator : public engine::Component {
public:
    void TokensGoldAnimator(engine::Vec2 vecOne, engine::Vec2 vecTwo, int number, TokensUIPanel& tokensUIPanel,
                            int countVlaue, std::function<void()> action);
    // Flies to the world point (vecEnd.x, vecEnd.y, 0) in 0.3 s, fills HUD heart `index`, and is
    // destroyed a second later.
    void InternalLoveMove(engine::Vec2 vecEnd, int index);

private:
    engine::Tween move_;
};
