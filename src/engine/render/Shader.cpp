/*
 * Builds shaders as a name, a fragment body, a blend mode and a queue, together with the property
 * values that stand in when a material sets none. The five stock shaders go through Builtin, which
 * calls Create and then fills the defaults by property id. Each is made on first use and shared
 * from then on, so a change to one reaches everything that holds it.
 */
#include "engine/render/Shader.h"

#include "engine/render/Material.h"
#include "engine/render/ShaderLibrary.h"

namespace engine {

namespace {
PropertyValue FloatValue(float v) { return {PropertyValue::Kind::Float, Vec4(v, 0, 0, 0), nullptr}; }
PropertyValue ColorValue(const Color& c) { return {PropertyValue::Kind::Color, Vec4(c.r, c.g, c.b, c.a), nullptr}; }

std::shared_ptr<Shader> Builtin(const char* name, const char* body, BlendMode blend, bool twoSided,
                                std::initializer_list<std::pair<const char*, PropertyValue>> defaults) {
    auto shader = Shader::Create(name, body, blend);
    shader->twoSided = twoSided;
    // White goes in before the caller's list, so a "_Color" in that list replaces it, as Shadow's
    // dark violet does.
    shader->SetDefault("_Color", ColorValue({1, 1, 1, 1}));
    for (const auto& [property, value] : defaults) shader->SetDefault(property, value);
    return shader;
}
}  // namespace

// A renderQueue of 0 or more is kept as given; a negative one picks 2000 for Opaque and 3000 for
// the blended modes. Builtin overwrites the twoSided chosen here.
Shader::Shader(std::string name, std::string fragment, BlendMode blend, int renderQueue)
    : twoSided(blend != BlendMode::Opaque),
      name_(std::move(name)),
      fragment_(std::move(fragment)),
      blend_(blend),
      renderQueue_(renderQueue >= 0             ? renderQueue
                   : blend == BlendMode::Opaque ? queue::kOpaque
                                                : queue::kTransparent) {}

std::shared_ptr<Shader> Shader::Create(std::string name, std::string fragment, BlendMode blend, int renderQueue) {
    return std::make_shared<Shader>(std::move(name), std::move(fragment), blend, renderQueue);
}

std::shared_ptr<Shader> Shader::Lit() {
    static const auto shader = Builtin("Lit", shader_library::kLit, BlendMode::Opaque, false,
                                       {{"_Smoothness", FloatValue(0.35f)},
                                        {"_RimColor", ColorValue({1, 1, 1, 0.18f})},
                                        {"_EmissionColor", ColorValue({0, 0, 0, 1})}});
    return shader;
}

std::shared_ptr<Shader> Shader::Unlit() {
    static const auto shader = Builtin("Unlit", shader_library::kUnlit, BlendMode::Opaque, false, {});
    return shader;
}

std::shared_ptr<Shader> Shader::Transparent() {
    static const auto shader =
        Builtin("Transparent", shader_library::kTransparent, BlendMode::Transparent, true, {{"Alpha", FloatValue(1)}});
    return shader;
}

std::shared_ptr<Shader> Shader::Additive() {
    static const auto shader = Builtin("Additive", shader_library::kAdditive, BlendMode::Additive, true,
                                       {{"Alpha", FloatValue(1)}, {"_Intensity", FloatValue(1)}});
    return shader;
}

std::shared_ptr<Shader> Shader::Shadow() {
    static const auto shader =
        Builtin("Shadow", shader_library::kShadow, BlendMode::Transparent, true,
                {{"_Color", ColorValue({0.04f, 0.02f, 0.10f, 1.0f})}, {"_Softness", FloatValue(0.75f)}});
    return shader;
}

// An id already present is overwritten in place, so defaults_ holds at most one entry per id and
// FindDefault's first match is the current value.
void Shader::SetDefault(std::string_view property, PropertyValue value) {
    const int id = Material::PropertyToId(property);
    for (Property& p : defaults_) {
        if (p.id == id) {
            p.value = std::move(value);
            return;
        }
    }
    defaults_.push_back({id, std::move(value)});
}

// Returns null when no default exists. The pointer leads into defaults_, so a later SetDefault
// that adds a property can leave it dangling.
const PropertyValue* Shader::FindDefault(int id) const {
    for (const Property& p : defaults_) {
        if (p.id == id) return &p.value;
    }
    return nullptr;
}

}  // namespace engine
