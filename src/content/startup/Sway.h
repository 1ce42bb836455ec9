#pragma once
// A gentle endless motion: the object drifts to and fro about where its template put it, and
// swells and shrinks with it. Runs on unscaled time, so that it keeps moving in a paused game.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace content::startup {

class Sway final : public engine::Component {
public:
    engine::Vec2 travel{0.0f};  // canvas units either way
    float swell = 0;            // share of the size either way
    float period = 2;           // seconds for a whole cycle
    float phase = 0;            // share of a cycle to start at

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Vec2 home_{0.0f};
};

}  // namespace content::startup
