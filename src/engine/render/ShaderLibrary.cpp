/*
 * Holds the GLSL text from which programs are put together: one vertex stage, a prelude with the
 * shared inputs, uniforms and helpers, and five fragment bodies. A body follows the prelude in the
 * same source, so it calls Lighting, ToneMap, Fog and FogAmount without declaring them. World
 * position, normal, uv and colour travel from the vertex stage to the prelude's inputs, whose
 * names and types must match its outputs.
 */
#include "engine/render/ShaderLibrary.h"

namespace engine::shader_library {

const std::string& VertexSource() {
    // GLSL ES wants #version on the very first line, so the text starts right after the opening
    // bracket. Normals leave this stage unnormalised; kLit normalises them per pixel.
    static const std::string source = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPos = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * world;
}
)";
    return source;
}

// FogAmount returns 0 when the range's end is not beyond its start, which also avoids dividing by
// zero; with a range of 10 to 30, a distance of 20 gives half of the fog colour's alpha. ToneMap
// leaves channels up to 0.8 alone and approaches 1 above that: 1.0 becomes about 0.93. Lighting
// needs a unit normal, and uLightDir must point towards the light.
const std::string& FragmentPrelude() {
    static const std::string source = R"(#version 300 es
precision highp float;
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec3 uCameraPos;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec4 uFogColor;
uniform vec2 uFogRange;
uniform float uTime;
out vec4 fragColor;

float FogAmount() {
    if (uFogRange.y <= uFogRange.x) return 0.0;
    float d = distance(vWorldPos, uCameraPos);
    return clamp((d - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0) * uFogColor.a;
}
vec3 Fog(vec3 colour) { return mix(colour, uFogColor.rgb, FogAmount()); }

// A soft shoulder above 0.8, so that bright lit colours keep their hue instead of clipping to white.
vec3 ToneMap(vec3 c) {
    vec3 over = max(c - 0.8, 0.0);
    return min(c, 0.8) + 0.2 * (1.0 - exp(-over / 0.2));
}

vec3 Lighting(vec3 albedo, vec3 n, float smoothness, vec3 rimColor) {
    vec3 v = normalize(uCameraPos - vWorldPos);
    // A wrapped terminator keeps the dark side soft, as rounded toys look under studio light.
    float wrapped = clamp((dot(n, uLightDir) + 0.35) / 1.35, 0.0, 1.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 h = normalize(uLightDir + v);
    float gloss = mix(8.0, 96.0, smoothness);
    float spec = pow(max(dot(n, h), 0.0), gloss) * smoothness * (gloss + 8.0) / 64.0;
    float rim = pow(1.0 - clamp(dot(n, v), 0.0, 1.0), 3.0);
    return albedo * (ambient + uLightColor * wrapped * wrapped) + uLightColor * spec + rimColor * rim;
}
)";
    return source;
}

// The normal is flipped on back faces so that two-sided use is lit from the visible side. Emission
// joins before ToneMap, and so is compressed with the rest.
const char* const kLit = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _EmissionColor;
uniform float _Smoothness;
uniform vec4 _RimColor;
void main() {
    vec4 base = _Color * vColor * texture(_MainTex, vUv);
    vec3 n = normalize(vNormal) * (gl_FrontFacing ? 1.0 : -1.0);
    vec3 lit = Lighting(base.rgb, n, _Smoothness, _RimColor.rgb * _RimColor.a) + _EmissionColor.rgb;
    fragColor = vec4(Fog(ToneMap(lit)), 1.0);
}
)";

const char* const kUnlit = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _EmissionColor;
void main() {
    vec4 base = _Color * vColor * texture(_MainTex, vUv);
    fragColor = vec4(Fog(base.rgb + _EmissionColor.rgb), 1.0);
}
)";

// Texels count as already premultiplied: their rgb is scaled by the tint and its alpha, not by
// their own alpha. The fog colour is scaled by the final alpha, or clear pixels would pick up fog.
const char* const kTransparent = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float Alpha;
uniform float _AlphaMask;
void main() {
    vec4 t = texture(_MainTex, vUv);
    if (_AlphaMask > 0.5) t = vec4(t.a);
    vec4 c = _Color * vColor;
    float a = c.a * Alpha;
    vec4 premultiplied = t * vec4(c.rgb * a, a);
    fragColor = vec4(mix(premultiplied.rgb, uFogColor.rgb * premultiplied.a, FogAmount()), premultiplied.a);
}
)";

// Fog dims the glow instead of tinting it, as added fog colour would brighten the scene. With a
// shape set, the profile is 1.3 at the centre, about 0.32 at d = 0.3 and 0 at the edge. The disc's
// d is capped at 1 because pow has no defined result for a negative base.
const char* const kAdditive = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float Alpha;
uniform float _Intensity;
uniform float _GlowShape;
void main() {
    vec4 c = _Color * vColor;
    vec3 light = c.rgb * texture(_MainTex, vUv).rgb;
    float profile = 1.0;
    if (_GlowShape > 0.5) {
        float d = _GlowShape < 1.5 ? abs(vUv.y * 2.0 - 1.0) : min(length(vUv * 2.0 - 1.0), 1.0);
        // A hot core that turns white, inside a halo that falls off smoothly to the edge.
        float core = 1.0 - smoothstep(0.0, 0.3, d);
        float halo = pow(1.0 - d, 2.2);
        light = mix(light, vec3(1.0), core * 0.55);
        profile = core * 0.6 + halo * 0.7;
    }
    float strength = c.a * Alpha * _Intensity * profile * (1.0 - FogAmount());
    fragColor = vec4(light * strength, 0.0);
}
)";

// A softness of 0.75 keeps full darkness out to a quarter of the radius and fades to nothing at
// the rim. The floor of 0.01 keeps smoothstep's two edges apart.
const char* const kShadow = R"(
uniform vec4 _Color;
uniform float _Softness;
void main() {
    float d = length(vUv * 2.0 - 1.0);
    float a = (1.0 - smoothstep(1.0 - max(_Softness, 0.01), 1.0, d)) * _Color.a * vColor.a;
    a *= 1.0 - FogAmount();
    fragColor = vec4(_Color.rgb * a, a);
}
)";

}  // namespace engine::shader_library
