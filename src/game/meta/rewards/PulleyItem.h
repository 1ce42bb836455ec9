#pragma once
// The settlement's multiplier bar: a swinging pointer over multiples of the coins, paid by a video.
//
// Incomplete: the meta-game issue builds it.

#include "engine/core/Component.h"

class SettlementUIPanel;

class PulleyItem : public engine::Component {
public:
    void Show(SettlementUIPanel& /*panel*/, int /*scoreNoConver*/, int /*coin*/, float /*roleGoldAddPercent*/,
              float /*vehicleGoldAddPercent*/) {
        gameObject().SetActive(true);
    }
    // Stops the bar's song preview.
    void StopMusic() {}
};
