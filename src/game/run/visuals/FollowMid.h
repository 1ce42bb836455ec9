#pragma once
// A middle note of a follow stretch: a pick-up that counts as a Perfect and a coin, lights up and
// pulses the role's chain.

#include <vector>

#include "engine/core/Ref.h"
#include "game/run/elements/BaseElement.h"

class FollowMid : public BaseElement {
public:
    // Template: the note's look before it is taken, and one glow per look (index = Theme).
    std::vector<engine::Ref<engine::GameObject>> goSphere;
    std::vector<engine::Ref<engine::GameObject>> goParticle;

    void Initialize() override;
    void TriggerEnter(BaseBall* ball) override;
    void ResetElement() override;
    // Only the glow of the current look shows.
    void PlayParticle();
};
