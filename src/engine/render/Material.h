#pragma once
// A shader and the values of its named properties. Materials are shared between renderers; a
// renderer's own copy (Renderer::material()) changes one object only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Shader.h"

namespace engine {

class Texture;

class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader = Shader::Lit());
    // A copy with the same shader and values, for a renderer of its own.
    Material(const Material& other);
    Material& operator=(const Material& other);

    // One id per name for the whole process, for callers that look names up once.
    static int PropertyToId(std::string_view name);
    static const std::string& PropertyName(int id);

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader);

    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToId(name), value); }
    void SetFloat(int id, float value);
    void SetInt(std::string_view name, int value) { SetInt(PropertyToId(name), value); }
    void SetInt(int id, int value);
    void SetColor(std::string_view name, const Color& value) { SetColor(PropertyToId(name), value); }
    void SetColor(int id, const Color& value);
    void SetVector(std::string_view name, const Vec4& value) { SetVector(PropertyToId(name), value); }
    void SetVector(int id, const Vec4& value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
        SetTexture(PropertyToId(name), std::move(value));
    }
    void SetTexture(int id, std::shared_ptr<Texture> value);

    // Unset properties read as the shader's default, else zero (and no texture).
    float GetFloat(std::string_view name) const { return GetFloat(PropertyToId(name)); }
    float GetFloat(int id) const;
    int GetInt(std::string_view name) const { return GetInt(PropertyToId(name)); }
    int GetInt(int id) const;
    Color GetColor(std::string_view name) const { return GetColor(PropertyToId(name)); }
    Color GetColor(int id) const;
    Vec4 GetVector(std::string_view name) const { return GetVector(PropertyToId(name)); }
    Vec4 GetVector(int id) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return GetTexture(PropertyToId(name)); }
    std::shared_ptr<Texture> GetTexture(int id) const;
    // Set on this material (not only a default of its shader).
    bool HasProperty(std::string_view name) const { return Find(PropertyToId(name)) != nullptr; }

    // Shorthands for _Color and _MainTex.
    Color color() const { return GetColor(kColor); }
    void SetColor(const Color& value) { SetColor(kColor, value); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTex); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTex, std::move(texture)); }

    // -1 takes the shader's.
    int renderQueue = -1;
    int effectiveRenderQueue() const { return renderQueue >= 0 ? renderQueue : shader_->renderQueue(); }
    // Draws back faces too.
    bool doubleSided = false;
    std::string name;

    // The value a draw uses for a property: this material's, else the shader's default, else none.
    const PropertyValue* Resolve(int id) const;
    // Rises with every change, so that the renderer can skip uploading unchanged values.
    std::uint64_t version() const { return version_; }
    // Equal for materials that draw alike: the same shader, queue, sides and set values (textures by
    // identity), whatever the order the values were set in. Renderers' own copies often stay equal
    // to each other, and the renderer draws equal ones together; DrawsLike confirms a match.
    std::uint64_t contentKey() const;
    bool DrawsLike(const Material& other) const;

    static const int kColor;
    static const int kMainTex;

private:
    const PropertyValue* Find(int id) const;
    void Set(int id, PropertyValue value);

    std::shared_ptr<Shader> shader_;
    std::vector<Property> properties_;
    std::uint64_t version_ = 1;
    // The values' part of the content key, as of keyVersion_.
    mutable std::uint64_t valuesKey_ = 0, keyVersion_ = 0;
};

}  // namespace engine
