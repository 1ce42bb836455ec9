#pragma once
// Makes materials glow, blend and (optionally) swell with the loudness of a band of a playing
// source's spectrum.

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Material;
}  // namespace engine

class MusicEffect : public engine::Component {
public:
    static constexpr int kBands = 64;

    int m_sampleNum = 20;
    // Bands m_sampleOffset .. m_sampleRate - 1 are averaged.
    int m_sampleOffset = 5;
    int m_sampleRate = 10;
    bool m_isScale = false;
    float m_scaleRate = 1.0f;
    float m_emissionRate = 20.0f;
    float m_blendRate = 20.0f;
    std::vector<std::shared_ptr<engine::Material>> m_materialList;
    std::array<float, kBands> m_sample{};
    engine::Ref<engine::AudioSource> m_anudio;

    // The mean of the chosen bands of the last spectrum read; 0 for an empty range.
    float Level() const;

protected:
    void Update() override;
};
