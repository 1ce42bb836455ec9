/*
 * Makes the shaders for three kinds of ground, drawn from world position so that the pattern stays
 * put in the world. Ground joins the shared GLSL in kCommon to one body and sets the common
 * defaults; SandGround, IceGround and DuneGround add their own and keep the shader in a static, so
 * later calls return the same one. Sand and ice read a tiling pattern painted on the CPU, while
 * the dunes work theirs out in the shader. In each body Road() blends in the road colour, and
 * Power and Quvex steer the pattern's glow.
 */
#include "content/run/models/GroundShaders.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "content/run/models/ShaderValues.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace content::run::shaders {

namespace {

// What every ground shares: its colours, the beat, and the road band (the track is 5.4 wide).
const char* const kCommon = R"(
uniform vec4 _Color;
uniform vec4 _GridColor;
uniform vec4 _PulseColor;
uniform vec4 _RoadColor;
uniform float Power;
uniform float Quvex;
float Road() { return 1.0 - smoothstep(2.55, 2.85, abs(vWorldPos.x)); }
// 0 under the pads, 1 from a little beyond the track's edges.
float Side() { return smoothstep(2.4, 4.0, abs(vWorldPos.x)); }
float Beat() { return clamp(Power, 0.0, 2.5); }
vec3 BeatLight() { return mix(_GridColor.rgb, _PulseColor.rgb, clamp(Quvex, 0.0, 1.0) * 0.6); }
// Fades a pattern out where `w` (its change across a pixel) says it would shimmer.
float Steady(float w, float limit) { return clamp(1.0 - w / limit, 0.0, 1.0); }
// Fine patterns fade out with distance from the camera: read from unfiltered tiles, they would
// sparkle as the track runs on.
float Near(float from, float to) { return 1.0 - smoothstep(from, to, distance(uCameraPos, vWorldPos)); }
)";

// The second sample swaps the axes and uses another scale, so the two nets do not coincide, and
// min keeps light where both are bright. Beyond 40 units the ripple settles at its middle value of
// 0.5 and the light's factor drops to 0.25, from 1.6 close by. With Power at 0.3 the beat's factor
// is 0.2 + 0.09 = 0.29; at 2 it is 0.8.
const char* const kSand = R"(
uniform sampler2D _PatternTex;
void main() {
    vec2 p = vWorldPos.xz;
    // The pattern holds a net of light in red and ripples in green, one tile 12 units square. Light
    // from the surface: a net drifting over one lying still, bright where both are.
    vec4 still = texture(_PatternTex, p / 12.0);
    float t = uTime;
    float drifting = texture(_PatternTex, p.yx / 9.5 + vec2(t * 0.021, t * 0.012)).r;
    float near = Near(14.0, 40.0);
    float ripple = 0.5 + (still.g - 0.5) * near;
    vec3 sand = _Color.rgb * (0.85 + 0.35 * ripple);
    float caustic = min(still.r, drifting) * (0.25 + 1.35 * near);
    vec3 base = mix(sand, _RoadColor.rgb * (0.92 + 0.16 * ripple), Road());
    vec3 colour = base * vColor.rgb + BeatLight() * caustic * (0.2 + 0.3 * Beat()) * (0.3 + 0.7 * Side());
    fragColor = vec4(Fog(colour), 1.0);
}
)";

// A tile of the sea bed's pattern, wrapping on every side: red a net of bright lines where two
// waves cancel, green the ripples of the sand.
std::shared_ptr<engine::Texture> SandPattern() {
    constexpr int kSize = 128;
    constexpr float kTurn = 6.2831853f;
    std::vector<std::uint8_t> pixels(static_cast<size_t>(kSize * kSize * 4));
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float u = static_cast<float>(x) / kSize * kTurn, v = static_cast<float>(y) / kSize * kTurn;
            // Whole numbers of waves across the tile, so that it wraps.
            const float a = std::sin(u * 2 + 1.4f * std::sin(v * 3));
            const float b = std::sin(v * 2 + 1.4f * std::sin(u * 3 + 1));
            // a + b lies between -2 and 2, so c lies between 0 and 1 and peaks where the waves
            // cancel. The fifth power thins the line: a sum of 0.5 gives c = 0.75, then 0.237,
            // stored as 60.
            const float c = 1 - std::abs(a + b) * 0.5f;
            const float net = std::pow(c, 5.0f);
            const float ripple = 0.5f + 0.5f * std::sin(v * 7 + 2.2f * std::sin(u));
            std::uint8_t* px = &pixels[static_cast<size_t>((y * kSize + x) * 4)];
            px[0] = static_cast<std::uint8_t>(net * 255);
            px[1] = static_cast<std::uint8_t>(ripple * 255);
            px[2] = 0;
            px[3] = 255;
        }
    }
    auto texture = engine::Texture::FromPixels(kSize, kSize, std::move(pixels));
    texture->wrap = engine::Texture::Wrap::Repeat;
    texture->name = "sand pattern";
    return texture;
}

// gl_FragCoord is in screen pixels, so dividing by twice the texture's size gives 0 to 1 as long
// as the picture is half the screen: pixel 960 with a picture 960 wide gives 0.5. A picture of
// another scale would shift the reflection. glance is 0.12 looking straight down and rises with
// the cube of open: view.y = 0.2 gives about 0.57.
const char* const kIce = R"(
uniform vec4 _ReflectColor;
uniform vec2 _FadeRange;
uniform sampler2D _ReflectTex;
// Cracks in red and frost in green, one tile 30 units square.
uniform sampler2D _PatternTex;
void main() {
    vec2 p = vWorldPos.xz;
    // The mirror picture is half the screen's size and lines up with it.
    vec2 screen = gl_FragCoord.xy / (2.0 * vec2(textureSize(_ReflectTex, 0)));
    vec3 mirrored = texture(_ReflectTex, screen).rgb;
    // Ice mirrors most at a glancing look, far off; looked down into near the camera it is dark.
    vec3 view = normalize(uCameraPos - vWorldPos);
    float open = 1.0 - abs(view.y);
    float glance = 0.12 + 0.88 * open * open * open;
    float fade = glance * (1.0 - smoothstep(_FadeRange.x, _FadeRange.y, distance(uCameraPos, vWorldPos)));
    float road = Road();
    vec4 pattern = texture(_PatternTex, p / 30.0);
    vec3 ice = mix(_Color.rgb, _RoadColor.rgb, road) * vColor.rgb;
    // The road's ice is frosted: it mirrors less, so the pads stand over a darker band.
    vec3 colour = ice * (0.75 + 0.6 * pattern.g) + mirrored * _ReflectColor.rgb * _ReflectColor.a * fade * (1.0 - 0.7 * road);
    float cracks = pattern.r * Near(25.0, 60.0);
    // Clouds of frost in the ice, in the pattern's green.
    colour += _GridColor.rgb * pattern.g * 0.15 * (0.3 + 0.7 * Side());
    colour += BeatLight() * cracks * (0.22 + 0.4 * Beat()) * (0.2 + 0.8 * Side());
    fragColor = vec4(Fog(colour), 1.0);
}
)";

// Everything hangs on phase: its sine is the dune's height, and its cosine, the slope, decides the
// lit side. A crest comes every 6.2832 / 0.16, about 39 units. The bands repeat about every 7
// units along z, and a stripe fills half of that. bw, the change of band across a pixel, softens
// the stripe's edge and fades the stripe out as it nears 0.35.
const char* const kDunes = R"(
void main() {
    vec2 p = vWorldPos.xz;
    // Long dunes along the track: a crest every 40 units or so, wandering as they run.
    float phase = p.x * 0.16 + sin(p.y * 0.045 + p.x * 0.03) * 2.2;
    float height = sin(phase);
    // The sun side of a crest is lit; its steep lee side falls into shadow at once.
    float lit = smoothstep(-0.35, 0.55, cos(phase));
    vec3 dune = _Color.rgb * (0.7 + 0.6 * lit);
    // Bands of darker and lighter sand, like the rock's strata, bent over the dunes.
    float band = p.y / 7.0 + sin(p.x * 0.21) * 0.35 + height * 0.4;
    float bw = fwidth(band);
    float stripe = smoothstep(0.5 - bw, 0.5 + bw, abs(fract(band) - 0.5) * 2.0) * Steady(bw, 0.35);
    // Fine wind ripples on top.
    float rphase = p.y * 4.5 + p.x * 0.8 + height * 2.0;
    float ripple = (0.5 + 0.5 * sin(rphase)) * Steady(fwidth(rphase), 2.0);
    dune *= 0.9 + 0.18 * ripple;
    dune = mix(dune, _GridColor.rgb * (0.45 + 0.35 * lit), stripe * 0.35);
    vec3 base = mix(dune, _RoadColor.rgb * (0.94 + 0.12 * ripple), Road());
    vec3 colour = base * vColor.rgb + BeatLight() * stripe * lit * (0.03 + 0.1 * Beat()) * Side();
    fragColor = vec4(Fog(colour), 1.0);
}
)";

// A tile of the ice's pattern, wrapping on every side: in red a few wandering cracks, each forking
// once; in green soft clouds of frost.
std::shared_ptr<engine::Texture> CrackPattern() {
    constexpr int kSize = 256;
    std::vector<float> light(static_cast<size_t>(kSize * kSize), 0.0f);
    // A soft dot of radius about a pixel and a half, wrapping round the tile's edges.
    const auto dot = [&](float x, float y, float strength) {
        // The dot fades to nothing 1.6 pixels from its centre, and a pixel three steps away is at
        // least 2.5 off, so two steps each way cover it.
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const int px = static_cast<int>(std::floor(x)) + dx, py = static_cast<int>(std::floor(y)) + dy;
                const float d = std::hypot(static_cast<float>(px) + 0.5f - x, static_cast<float>(py) + 0.5f - y);
                const float v = std::clamp(1.6f - d, 0.0f, 1.0f) * strength;
                // In C++ the remainder of a negative number is negative or zero, hence the second
                // remainder: -1 becomes 255, not an index before the row.
                float& at =
                    light[static_cast<size_t>(((py % kSize + kSize) % kSize) * kSize + (px % kSize + kSize) % kSize)];
                // The brightest dot wins. Dots lie half a pixel apart along a crack, and adding
                // them up would pass 1 and no longer fit the byte written below.
                at = std::max(at, v);
            }
        }
    };
    unsigned seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<float>((seed >> 8) & 0xffff) / 65535.0f;
    };
    // A lambda cannot name itself, so it is passed in as self. The return type is spelled out
    // because the body calls it before it could be deduced.
    const auto crack = [&](float x, float y, float heading, int steps, float strength, auto& self) -> void {
        for (int s = 0; s < steps; ++s) {
            const float length = 8 + next() * 18;
            for (float t = 0; t < length; t += 0.5f) {
                dot(x + std::cos(heading) * t, y + std::sin(heading) * t,
                    strength * (1 - 0.08f * static_cast<float>(s)));
            }
            x += std::cos(heading) * length;
            y += std::sin(heading) * length;
            heading += (next() - 0.5f) * 1.4f;
            // The branch forks as well, with half the steps and 0.7 of the strength: 8, 4, 2, 1,
            // then 0 steps, where the loop does not run and the recursion ends.
            if (s == steps / 2) self(x, y, heading + 0.9f, steps / 2, strength * 0.7f, self);
        }
    };
    for (int c = 0; c < 4; ++c) crack(next() * kSize, next() * kSize, next() * 6.28f, 8, 1.0f, crack);
    std::vector<std::uint8_t> pixels(static_cast<size_t>(kSize * kSize * 4), 0);
    constexpr float kTurn = 6.2831853f;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const auto i = static_cast<size_t>(y * kSize + x);
            const float u = static_cast<float>(x) / kSize * kTurn, v = static_cast<float>(y) / kSize * kTurn;
            // Soft frost: a few broad waves, whole numbers of them across the tile so that it wraps.
            const float frost =
                std::clamp(0.5f + 0.3f * std::sin(u * 2 + std::sin(v * 3) * 1.5f) * std::sin(v * 2 + 1) +
                               0.2f * std::sin(u * 5 + v * 3),
                           0.0f, 1.0f);
            pixels[i * 4] = static_cast<std::uint8_t>(light[i] * 255);
            pixels[i * 4 + 1] = static_cast<std::uint8_t>(frost * frost * 255);
            pixels[i * 4 + 3] = 255;
        }
    }
    auto texture = engine::Texture::FromPixels(kSize, kSize, std::move(pixels));
    texture->wrap = engine::Texture::Wrap::Repeat;
    texture->name = "crack pattern";
    return texture;
}

std::shared_ptr<engine::Shader> Ground(const char* name, const char* body) {
    // kCommon goes first because GLSL needs its functions declared before the body uses them. The
    // names below have to match the uniforms letter for letter.
    auto s = engine::Shader::Create(name, std::string(kCommon) + body, engine::BlendMode::Opaque);
    s->SetDefault("_Color", Colour({1, 1, 1, 1}));
    s->SetDefault("_GridColor", Colour({0.5f, 0.4f, 1, 1}));
    s->SetDefault("_PulseColor", Colour({1, 0.4f, 0.7f, 1}));
    s->SetDefault("_RoadColor", Colour({0.16f, 0.1f, 0.36f, 1}));
    s->SetDefault("Power", Number(0.3f));
    s->SetDefault("Quvex", Number(0));
    return s;
}

}  // namespace

std::shared_ptr<engine::Shader> SandGround() {
    static const auto shader = [] {
        auto s = Ground("RunSandGround", kSand);
        s->SetDefault("_PatternTex", {engine::PropertyValue::Kind::Texture, engine::Vec4(0.0f), SandPattern()});
        return s;
    }();
    return shader;
}

std::shared_ptr<engine::Shader> IceGround() {
    static const auto shader = [] {
        auto s = Ground("RunIceGround", kIce);
        s->SetDefault("_PatternTex", {engine::PropertyValue::Kind::Texture, engine::Vec4(0.0f), CrackPattern()});
        s->SetDefault("_ReflectColor", Colour({1, 1, 1, 0.6f}));
        // The uniform is a vec2, so the last two numbers are padding. The distance fade leaves the
        // mirroring whole up to 110 units, halves it at 150 and ends it at 190.
        s->SetDefault("_FadeRange", {engine::PropertyValue::Kind::Vector, engine::Vec4(110, 190, 0, 0), nullptr});
        return s;
    }();
    return shader;
}

std::shared_ptr<engine::Shader> DuneGround() {
    static const auto shader = Ground("RunDuneGround", kDunes);
    return shader;
}

}  // namespace content::run::shaders
