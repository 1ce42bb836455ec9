#pragma once
// The settlement's prize wheel.
//
// Incomplete: the meta-game issue builds it.

#include "engine/core/Component.h"

class SettlementUIPanel;

class LuckyTurntable : public engine::Component {
public:
    void Show(SettlementUIPanel& /*panel*/) { gameObject().SetActive(true); }
};
