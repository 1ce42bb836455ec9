#pragma once
// The settlement's coins box: 1500 to 1999 coins for a video.
//
// Incomplete: the meta-game issue builds it.

#include "engine/core/Component.h"

class SettlementUIPanel;

class CoinsBox : public engine::Component {
public:
    void Show(SettlementUIPanel& /*panel*/) { gameObject().SetActive(true); }
};
