#pragma once
// A switch zone: tells the run controller that the role passed it.

#include "game/run/elements/BaseElement.h"

class Trans : public BaseElement {
public:
    void TriggerEnter(BaseBall* ball) override;
};
