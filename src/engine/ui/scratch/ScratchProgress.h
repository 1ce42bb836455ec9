#pragma once
// How much of a scratch surface's cover is gone, and a flag once enough is. The share counts mask
// pixels by how clear they are; under a progress material with _CutOff, only pixels where the cover
// is at least that opaque count, so the see-through corners of a picture need no rubbing.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace engine::ui {

class ScratchSurface;

class ScratchProgress : public Component {
public:
    Ref<ScratchSurface> card;
    // The share (0 to 1) at which the card counts as scratched.
    float completeAt = 0.75f;
    // Set once the share reaches completeAt; stays set until cleared (a new cover).
    bool isCompleted = false;
    std::function<void(float)> onProgress;
    // Once, when the flag is set.
    std::function<void()> onCompleted;

    float progress() const { return progress_; }
    // Measures the mask now.
    float Measure();

protected:
    void LateUpdate() override;

private:
    // Which mask pixels count (1) under the cut-off, worked out once for each mask and material.
    void Weigh(ScratchSurface& surface, int w, int h);

    std::vector<std::uint8_t> weights_;
    std::weak_ptr<Texture> weightsFor_;
    std::weak_ptr<Material> weighedWith_;
    float progress_ = 0;
    std::uint64_t measured_ = 0;
};

}  // namespace engine::ui
