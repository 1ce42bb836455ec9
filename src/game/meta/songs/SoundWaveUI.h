#pragma once
// The spectrum ring of a song preview. It hides itself by destroying its object; the UI root makes
// a new one on the next request.
//
// Incomplete: the meta-game issue draws the ring; until then it only follows its source.

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SoundWaveUI : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;

    void Init(engine::AudioSource* source) { audioSource = source; }
    void Hide() { engine::Destroy(&gameObject()); }
};
