#pragma once
// The hidden per-frame driver of the timer service.

#include <functional>

#include "engine/core/Component.h"

class TimerRunner : public engine::Component {
public:
    std::function<void(float now, float delta)> Action;

protected:
    void Update() override;
    void OnApplicationQuit() override;
};
