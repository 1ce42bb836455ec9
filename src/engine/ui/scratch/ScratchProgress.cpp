/*
 * Boils the mask down to a single share of cleared cover. LateUpdate compares the mask's version
 * with the one last measured, so an untouched mask costs no pixel walk. Measure refreshes the
 * weights if needed, averages the counted pixels, then reports through the callbacks.
 */
#include "engine/ui/scratch/ScratchProgress.h"

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/scratch/ScratchSurface.h"

namespace engine::ui {

void ScratchProgress::LateUpdate() {
    if (!card || card->maskVersion() == measured_) return;
    Measure();
}

float ScratchProgress::Measure() {
    ScratchSurface* surface = card.Get();
    const std::shared_ptr<Texture> mask = surface ? surface->renderTexture() : nullptr;
    if (!mask) return progress_;
    measured_ = mask->version();
    const int w = mask->width();
    const int h = mask->height();
    // Weights are indexed in step with the mask's pixels, so another mask must be weighed before
    // the loop below runs.
    if (weightsFor_.lock() != mask || weighedWith_.lock() != surface->progressMaterial) Weigh(*surface, w, h);
    weightsFor_ = mask;
    weighedWith_ = surface->progressMaterial;
    const std::vector<std::uint8_t>& pixels = mask->pixels();
    double clear = 0;
    double counted = 0;
    for (size_t i = 0; i < weights_.size(); ++i) {
        if (!weights_[i]) continue;
        counted += 1;
        // Alpha 255 adds 0, 51 adds 0.8 and 0 adds 1, so soft brush edges count in part.
        clear += 1.0 - pixels[i * 4 + 3] / 255.0;
    }
    // A cover with nothing that counts is as good as gone.
    progress_ = counted > 0 ? static_cast<float>(clear / counted) : 1.0f;
    if (onProgress) onProgress(progress_);
    if (!isCompleted && progress_ >= completeAt) {
        // Set before the callback, so that a Measure made from inside it cannot report completion
        // twice.
        isCompleted = true;
        if (onCompleted) onCompleted();
    }
    return progress_;
}

void ScratchProgress::Weigh(ScratchSurface& surface, int w, int h) {
    const bool cuts = surface.progressMaterial && surface.progressMaterial->HasProperty("_CutOff");
    const float cutOff = cuts ? surface.progressMaterial->GetFloat("_CutOff") : 0.0f;
    weights_.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 1);
    if (!cuts) return;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Vec2 at((static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                          (static_cast<float>(y) + 0.5f) / static_cast<float>(h));
            // Sampled at pixel centres: in a mask 4 wide, x = 0 reads the cover at 0.125.
            weights_[static_cast<size_t>(y) * w + x] = surface.CoverAlphaAt(at) >= cutOff ? 1 : 0;
        }
    }
}

}  // namespace engine::ui
