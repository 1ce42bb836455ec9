#pragma once
// A point on a hold tile: rolling over it repeats the judgement of the landing on the hold.

#include <vector>

#include "game/run/elements/BaseElement.h"

class Tile;

class HoldPointItem : public BaseElement {
public:
    std::vector<engine::Ref<engine::GameObject>> goPoints;  // shown until collected
    engine::Ref<Tile> hold;

    void TriggerEnter(BaseBall* ball) override;
    void Initialize() override;
    void ResetElement() override;

    void Init(Tile* hold);
};
