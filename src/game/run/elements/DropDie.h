#pragma once
// A drop zone: touching it starts the death fall, whatever the role's HP or invincibility.

#include "game/run/elements/BaseElement.h"

class DropDie : public BaseElement {
public:
    void TriggerEnter(BaseBall* ball) override;
};
