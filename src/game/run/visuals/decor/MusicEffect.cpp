#include "game/run/visuals/decor/MusicEffect.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"

float MusicEffect::Level() const {
    if (m_sampleOffset >= m_sampleRate) return 0.0f;
    // Bands outside the 64 read count as silence rather than reading past the array.
    const int first = std::max(m_sampleOffset, 0), end = std::min(m_sampleRate, kBands);
    float sum = 0.0f;
    for (int i = first; i < end; ++i) sum += m_sample[static_cast<size_t>(i)];
    return sum / static_cast<float>(m_sampleRate - m_sampleOffset);
}

void MusicEffect::Update() {
    // No source, or one that never played, reads as silence.
    if (!m_anudio || !m_anudio->GetSpectrumData(m_sample.data(), kBands, 0, engine::FFTWindow::Hamming)) {
        m_sample.fill(0.0f);
    }
    const float level = Level();
    for (const auto& material : m_materialList) {
        if (!material) continue;
        if (m_isScale) material->SetFloat("_Scale", level * m_scaleRate + 1.0f);
        material->SetFloat("_Emission", level * m_emissionRate);
        material->SetFloat("_Blend", level * m_blendRate);
    }
}
