/*
 * Assembles the scratch shaders from GLSL text, each built on its first request and shared by
 * later callers through a function-local static. The shaders that read the mask join the common
 * MaskUv text to a body of their own. Make gives those a zero _MaskRect, so they follow the quad's
 * uv until a rectangle is set.
 */
#include "engine/ui/scratch/ScratchShaders.h"

#include "engine/render/Shader.h"

namespace engine::ui::scratch_shaders {

namespace {

// The mask's place: over the screen rectangle, rows from the top; the quad's own uv without one.
const char* const kMaskUv = R"(
uniform sampler2D _MaskTex;
uniform vec4 _MaskRect;
vec2 MaskUv() {
    if (_MaskRect.z <= 0.0 || _MaskRect.w <= 0.0) return vUv;
    return vec2((vWorldPos.x - _MaskRect.x) / _MaskRect.z, 1.0 - (vWorldPos.y - _MaskRect.y) / _MaskRect.w);
}
)";

// The mask's alpha scales colour and alpha together, which keeps the output premultiplied.
const char* const kMask = R"(
uniform sampler2D _MainTex;
void main() {
    vec4 cover = texture(_MainTex, vUv) * vec4(vColor.rgb * vColor.a, vColor.a);
    fragColor = cover * texture(_MaskTex, MaskUv()).a;
}
)";

// Only the texture's alpha matters; its colour is ignored. Texture alpha 0.5 under vertex alpha
// 0.5 gives 0.25, and the colour is scaled by the same 0.25.
const char* const kBrush = R"(
uniform sampler2D _MainTex;
void main() {
    float a = texture(_MainTex, vUv).a * vColor.a;
    fragColor = vec4(vColor.rgb * a, a);
}
)";

const char* const kProgress = R"(
void main() {
    float clear = 1.0 - texture(_MaskTex, MaskUv()).a;
    fragColor = vec4(vec3(clear), 1.0);
}
)";

// step gives 1 at equality too, matching the >= in ScratchProgress::Weigh: at a cut-off of 0.33,
// alpha 0.33 counts and 0.32 comes out black.
const char* const kProgressCutOff = R"(
uniform sampler2D _MainTex;
uniform float _CutOff;
void main() {
    float counts = step(_CutOff, texture(_MainTex, vUv).a);
    float clear = (1.0 - texture(_MaskTex, MaskUv()).a) * counts;
    fragColor = vec4(vec3(clear), 1.0);
}
)";

PropertyValue Vector(Vec4 v) { return {PropertyValue::Kind::Vector, v, nullptr}; }

std::shared_ptr<Shader> Make(const char* name, std::string body, BlendMode blend) {
    auto shader = Shader::Create(name, std::move(body), blend);
    shader->SetDefault("_MaskRect", Vector(Vec4(0.0f)));
    return shader;
}

}  // namespace

std::shared_ptr<Shader> Mask() {
    // The shared text goes first because GLSL needs MaskUv declared before main calls it.
    static const auto shader = Make("ScratchMask", std::string(kMaskUv) + kMask, BlendMode::Transparent);
    return shader;
}

std::shared_ptr<Shader> Brush() {
    static const auto shader = Shader::Create("ScratchBrush", kBrush, BlendMode::Transparent);
    return shader;
}

std::shared_ptr<Shader> MaskProgress() {
    static const auto shader = Make("ScratchMaskProgress", std::string(kMaskUv) + kProgress, BlendMode::Opaque);
    return shader;
}

std::shared_ptr<Shader> MaskProgressCutOff() {
    static const auto shader = [] {
        auto s = Make("ScratchMaskProgressCutOff", std::string(kMaskUv) + kProgressCutOff, BlendMode::Opaque);
        s->SetDefault("_CutOff", {PropertyValue::Kind::Float, Vec4(0.33f, 0, 0, 0), nullptr});
        return s;
    }();
    return shader;
}

}  // namespace engine::ui::scratch_shaders
