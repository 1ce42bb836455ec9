/*
 * Supplies the opaque shaders for the sky and the ground, each a GLSL fragment body plus default
 * uniform values. Each accessor creates its shader on the first call, in a function-local static,
 * and returns that same one afterwards, so a changed default reaches every user.
 */
#include "content/run/models/RunShaders.h"

#include "content/run/models/ShaderValues.h"
#include "engine/render/Shader.h"

namespace content::run::shaders {

namespace {

// Writes an alpha of 1 and, unlike the ground, applies no fog.
const char* const kSky = R"(
uniform vec4 _Color;
void main() {
    fragColor = vec4(_Color.rgb * vColor.rgb, 1.0);
}
)";

// Grid lines fall on multiples of _Spacing in world x and z, so they stay put when the mesh moves.
// The road colour is full within 2.55 of x 0 and gone by 2.85. Power brightens the lines and Quvex
// tints them, up to 70 percent, towards _PulseColor.
const char* const kGround = R"(
uniform vec4 _Color;
uniform vec4 _GridColor;
uniform vec4 _PulseColor;
uniform vec4 _RoadColor;
uniform float _Spacing;
uniform float Power;
uniform float Quvex;
void main() {
    vec2 p = vWorldPos.xz / _Spacing;
    vec2 w = max(fwidth(p), vec2(1e-4));
    // Distance to the nearest line in pixels, kept to one pixel of soft edge.
    vec2 d = abs(fract(p - 0.5) - 0.5) / w;
    float line = 1.0 - clamp(min(d.x, d.y) - 0.5, 0.0, 1.0);
    // Lines as dense as pixels would shimmer: fade them where a cell gets small on the screen.
    line *= clamp(1.5 - max(w.x, w.y) * 4.0, 0.0, 1.0);
    float side = smoothstep(2.4, 4.0, abs(vWorldPos.x));
    float road = 1.0 - smoothstep(2.55, 2.85, abs(vWorldPos.x));
    float beat = clamp(Power, 0.0, 2.5);
    vec3 grid = mix(_GridColor.rgb, _PulseColor.rgb, clamp(Quvex, 0.0, 1.0) * 0.7);
    vec3 colour = mix(_Color.rgb, _RoadColor.rgb, road) * vColor.rgb + grid * line * (0.12 + 0.45 * beat) * (0.35 + 0.65 * side);
    fragColor = vec4(Fog(colour), 1.0);
}
)";

}  // namespace

std::shared_ptr<engine::Shader> Sky() {
    static const auto shader = [] {
        auto s = engine::Shader::Create("RunSky", kSky, engine::BlendMode::Opaque);
        s->SetDefault("_Color", Colour({1, 1, 1, 1}));
        return s;
    }();
    return shader;
}

std::shared_ptr<engine::Shader> Ground() {
    static const auto shader = [] {
        auto s = engine::Shader::Create("RunGround", kGround, engine::BlendMode::Opaque);
        // These names must match the uniforms in kGround letter for letter.
        s->SetDefault("_Color", Colour({1, 1, 1, 1}));
        s->SetDefault("_GridColor", Colour({0.5f, 0.4f, 1, 1}));
        s->SetDefault("_PulseColor", Colour({1, 0.4f, 0.7f, 1}));
        s->SetDefault("_RoadColor", Colour({0.16f, 0.1f, 0.36f, 1}));
        s->SetDefault("_Spacing", Number(4));
        s->SetDefault("Power", Number(0.3f));
        s->SetDefault("Quvex", Number(0));
        return s;
    }();
    return shader;
}

}  // namespace content::run::shaders
