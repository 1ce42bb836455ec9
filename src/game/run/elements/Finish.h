#pragma once
// The finish: ends a normal run; in endless mode it stays passive for the first two laps, and the
// role hops over its pad to the next lap.

#include <vector>

#include "game/run/elements/BaseElement.h"

namespace engine {
class AudioSource;
}

class Jump;

class Finish : public BaseElement {
public:
    // The pad's launch in endless mode, to the start of the next lap.
    static constexpr float EndlessJumpDistance = 5.0f;
    static constexpr float EndlessJumpHeightMax = 2.0f;

    engine::Ref<Jump> jumpFinish;  // template: the pad behind the finish line
    float jumpDistance = 0;        // the pad's own values, saved at Initialize
    float jumpHeightMax = 0;
    std::vector<engine::Ref<engine::AudioSource>> allAudioSourceOne;  // look 0
    std::vector<engine::Ref<engine::AudioSource>> allAudioSourceTwo;  // the other look

    void TriggerEnter(BaseBall* ball) override;
    void Initialize() override;
    void ResetElement() override;

    void IfiniteMode(bool ifinite);

private:
    // Endless mode with laps still to go: the finish lets the role through.
    static bool LapsToGo();
};
