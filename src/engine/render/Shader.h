#pragma once
// How a material draws: a GLSL ES 3.00 fragment stage over the renderer's shared vertex stage, how
// it blends, when it draws, and the values of the properties that a material leaves unset.
//
// A shader's own properties are its uniforms: a material property of the same name (a float, int,
// colour, vector or texture) feeds it. The renderer's uniforms start with "u" (see ShaderLibrary.h).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;

// Colours leave the fragment stage with premultiplied alpha; Additive is premultiplied with alpha 0.
enum class BlendMode { Opaque, Transparent, Additive };

// Render queues: opaque shapes first, front to back; then everything blended, back to front.
namespace queue {
constexpr int kOpaque = 2000;
constexpr int kTransparent = 3000;
// Queues from here on draw blended and sorted by distance.
constexpr int kFirstBlended = 2500;
}  // namespace queue

// A value that a material or a shader's defaults hold under a property name.
struct PropertyValue {
    enum class Kind { Float, Int, Color, Vector, Texture };
    Kind kind = Kind::Float;
    Vec4 value{0.0f};
    std::shared_ptr<Texture> texture;
};

struct Property {
    int id = 0;
    PropertyValue value;
};

class Shader {
public:
    // Soft lighting from one directional light and a sky/ground ambient, with a rim and a highlight.
    // _Color, _MainTex, _EmissionColor, _Smoothness (0..1), _RimColor.
    static std::shared_ptr<Shader> Lit();
    // _Color, _MainTex, _EmissionColor.
    static std::shared_ptr<Shader> Unlit();
    // Blended, unlit: _Color, _MainTex, Alpha, _AlphaMask (1: the texture is coverage only).
    static std::shared_ptr<Shader> Transparent();
    // Adds light, for glows that look right without bloom: _Color, _MainTex, Alpha, _Intensity, and
    // _GlowShape: 0 flat, 1 a bright core fading across the width (lines), 2 a soft disc (particles).
    static std::shared_ptr<Shader> Additive();
    // A soft dark disc for contact shadows: _Color (its alpha is the darkness, times the vertex alpha),
    // _Softness (the outer fraction of the radius that fades).
    static std::shared_ptr<Shader> Shadow();

    // `fragment` is the body after the prelude of ShaderLibrary.h: uniforms of its own and main().
    static std::shared_ptr<Shader> Create(std::string name, std::string fragment, BlendMode blend,
                                          int renderQueue = -1);

    Shader(std::string name, std::string fragment, BlendMode blend, int renderQueue);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& name() const { return name_; }
    const std::string& fragmentSource() const { return fragment_; }
    BlendMode blend() const { return blend_; }
    int renderQueue() const { return renderQueue_; }
    // Back faces are skipped unless the shader is two-sided (blended shaders are, by default).
    bool twoSided = false;

    void SetDefault(std::string_view property, PropertyValue value);
    const PropertyValue* FindDefault(int id) const;

    // The reason the last compile failed; empty while it works. A failed shader draws nothing.
    std::string compileError;
    // The renderer's own data (GL program); opaque to everyone else.
    std::shared_ptr<void> gpu;

private:
    std::string name_;
    std::string fragment_;
    BlendMode blend_;
    int renderQueue_;
    std::vector<Property> defaults_;
};

}  // namespace engine
