/*
 * Holds four fragment shaders as text and wraps each in a function that creates it on the first
 * call, gives its uniforms defaults and returns the same shared shader from then on. The names
 * passed to SetDefault have to match the uniforms in the text. The texts use names such as vUv,
 * vColor and Fog without declaring them, so they rely on the engine for those.
 */
#include "content/run/models/DecorShaders.h"

#include <fmt/format.h>

#include "content/run/models/ShaderValues.h"
#include "engine/render/Shader.h"

namespace content::run::shaders {

namespace {

// Works in premultiplied alpha: the band is added with alpha 0, so it brightens without covering
// more, and scaled by base.a, so it stays off clear areas. The uv's change per pixel gives the
// size: 1/200 per pixel means 200 pixels wide. At 30 degrees, width 30 and height 100 the margin
// is 0.577 * 50 + 30, about 59, so the centre travels from -59 to 259. The cosine keeps the band
// equally wide at any slant.
const char* const kShine = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _AlphaMask;
uniform float _Percent;
uniform float _Angle;
uniform float _Width;
uniform vec4 _ShineColor;
void main() {
    vec4 t = texture(_MainTex, vUv);
    if (_AlphaMask > 0.5) t = vec4(t.a);
    vec4 c = _Color * vColor;
    vec4 base = t * vec4(c.rgb * c.a, c.a);
    // The picture's size in screen pixels, from how fast its uv changes across them.
    float du = max(length(vec2(dFdx(vUv.x), dFdy(vUv.x))), 1e-5);
    float dv = max(length(vec2(dFdx(vUv.y), dFdy(vUv.y))), 1e-5);
    vec2 size = vec2(1.0 / du, 1.0 / dv);
    vec2 p = vUv * size;
    float slope = tan(radians(_Angle));
    // Far enough out on either side that the whole band is off the picture at 0 and at 1.
    float margin = abs(slope) * size.y * 0.5 + _Width;
    float centre = mix(-margin, size.x + margin, _Percent);
    float across = ((p.x - centre) - (p.y - size.y * 0.5) * slope) * cos(radians(_Angle));
    float band = 1.0 - smoothstep(0.0, max(_Width * 0.5, 0.5), abs(across));
    fragColor = base + vec4(_ShineColor.rgb * _ShineColor.a * band * base.a, 0.0);
}
)";

// The brightness weights add up to 1, so a grey of 0.5 gives a top of 0.8, and 0.625 or more gives
// 1. Emission is capped at 4, which multiplies the base by 4.2; a full blend still keeps 40
// percent of the lit colour.
const char* const kMusicGlow = R"(
uniform vec4 _Color;
uniform vec4 _GlowColor;
uniform float _Emission;
uniform float _Blend;
void main() {
    vec3 base = _Color.rgb * vColor.rgb;
    // Tops are brighter in the vertex colours: they catch most of the glow.
    float top = clamp(dot(vColor.rgb, vec3(0.3, 0.5, 0.2)) * 1.6, 0.0, 1.0);
    vec3 lit = base * (1.0 + clamp(_Emission, 0.0, 4.0) * 0.8);
    lit = mix(lit, _GlowColor.rgb * (0.6 + top), clamp(_Blend, 0.0, 1.0) * 0.6);
    fragColor = vec4(lit, 1.0);
}
)";

// Doubling the texture's size recovers the screen's: with a mirror 960 wide, pixel 960 samples the
// middle. A mirror of another proportion would need another factor. The reflection is added before
// the fog, so both fade into the distance together.
const char* const kMirrorFloor = R"(
uniform vec4 _Color;
uniform vec4 _ReflectColor;
uniform vec2 _FadeRange;
uniform sampler2D _ReflectTex;
void main() {
    // The mirror picture is half the screen's size and lines up with it.
    vec2 screen = gl_FragCoord.xy / (2.0 * vec2(textureSize(_ReflectTex, 0)));
    vec4 mirrored = texture(_ReflectTex, screen);
    float fade = 1.0 - smoothstep(_FadeRange.x, _FadeRange.y, distance(uCameraPos, vWorldPos));
    vec3 colour = _Color.rgb * vColor.rgb + mirrored.rgb * _ReflectColor.rgb * _ReflectColor.a * fade;
    fragColor = vec4(Fog(colour), 1.0);
}
)";

// A ring's radius is 0.7 * t and its strength 1 - t: at 0.5 it stands 0.35 from the middle at half
// brightness, and at 0 or 1 it is gone. Rings of slots running together add up.
const char* const kSlotBench = R"(
uniform vec4 _Color;
uniform float C1;
uniform float C2;
uniform float C3;
uniform float C4;
uniform float C5;
uniform float C6;
uniform float C7;
uniform float C8;
uniform float C9;
uniform float C10;
uniform int Eat;
float Ring(float r, float t) {
    return t <= 0.0 ? 0.0 : (1.0 - smoothstep(0.0, 0.04, abs(r - t * 0.7))) * (1.0 - t);
}
void main() {
    float r = distance(vUv, vec2(0.5));
    float slots[10] = float[10](C1, C2, C3, C4, C5, C6, C7, C8, C9, C10);
    float glow = 0.0;
    for (int i = 0; i < 10; ++i) glow += Ring(r, slots[i]);
    vec3 base = _Color.rgb * vColor.rgb;
    if (Eat == 1) base = mix(base, vec3(1.0, 0.55, 0.2), 0.35);
    fragColor = vec4(base + vec3(1.0, 0.9, 0.6) * glow, 1.0);
}
)";

}  // namespace

std::shared_ptr<engine::Shader> Shine() {
    static const auto shader = [] {
        auto s = engine::Shader::Create("DecorShine", kShine, engine::BlendMode::Transparent);
        s->SetDefault("_Color", Colour({1, 1, 1, 1}));
        s->SetDefault("_AlphaMask", Number(0));
        // At 1 the band has already left the picture, so a material that sets nothing shows no
        // shine.
        s->SetDefault("_Percent", Number(1));
        s->SetDefault("_Angle", Number(30));
        s->SetDefault("_Width", Number(30));
        s->SetDefault("_ShineColor", Colour({1, 1, 1, 1}));
        return s;
    }();
    return shader;
}

std::shared_ptr<engine::Shader> MusicGlow() {
    static const auto shader = [] {
        auto s = engine::Shader::Create("DecorMusicGlow", kMusicGlow, engine::BlendMode::Opaque);
        s->SetDefault("_Color", Colour({1, 1, 1, 1}));
        s->SetDefault("_GlowColor", Colour({1, 0.35f, 0.8f, 1}));
        s->SetDefault("_Emission", Number(0));
        // With emission and blend both 0 the shader shows just the base colour.
        s->SetDefault("_Blend", Number(0));
        return s;
    }();
    return shader;
}

std::shared_ptr<engine::Shader> MirrorFloor() {
    static const auto shader = [] {
        auto s = engine::Shader::Create("DecorMirrorFloor", kMirrorFloor, engine::BlendMode::Opaque);
        s->SetDefault("_Color", Colour({0.08f, 0.06f, 0.16f, 1}));
        s->SetDefault("_ReflectColor", Colour({1, 1, 1, 0.8f}));
        // Full reflection up to 20 units and none from 80; at 50 half is left, which the default
        // strength of 0.8 turns into 0.4.
        s->SetDefault("_FadeRange", {engine::PropertyValue::Kind::Vector, engine::Vec4(20, 80, 0, 0), nullptr});
        return s;
    }();
    return shader;
}

std::shared_ptr<engine::Shader> SlotBench() {
    static const auto shader = [] {
        auto s = engine::Shader::Create("DecorSlotBench", kSlotBench, engine::BlendMode::Opaque);
        s->SetDefault("_Color", Colour({0.2f, 0.2f, 0.3f, 1}));
        // Yields C1 to C10, the names the shader text declares one by one; a change in the number
        // of slots has to be made in both places.
        for (int i = 1; i <= 10; ++i) s->SetDefault(fmt::format("C{}", i), Number(0));
        // The uniform is an int, hence Whole and not Number.
        s->SetDefault("Eat", Whole(0));
        return s;
    }();
    return shader;
}

}  // namespace content::run::shaders
