#pragma once
// The shaders of a scratch surface's materials.

#include <memory>

namespace engine {
class Shader;
}

namespace engine::ui::scratch_shaders {

// The cover: _MainTex drawn through _MaskTex's alpha over _MaskRect (the surface's screen
// rectangle: x, y, width, height in pixels).
std::shared_ptr<Shader> Mask();
// The brush's shape: _MainTex's alpha.
std::shared_ptr<Shader> Brush();
// How much is rubbed away, as a picture: white where the mask is clear. The second counts only
// where the cover's alpha reaches _CutOff.
std::shared_ptr<Shader> MaskProgress();
std::shared_ptr<Shader> MaskProgressCutOff();

}  // namespace engine::ui::scratch_shaders
