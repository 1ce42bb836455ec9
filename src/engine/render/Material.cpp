/*
 * Keeps a material's set values in a short list searched by property id, with one entry per id.
 * Set and SetShader stamp the material with a fresh version, which tells contentKey when its
 * cached hash of the shader and values is stale. The getters read through Resolve, so a value set
 * here hides the shader's default. contentKey is the quick test for materials that draw alike, and
 * DrawsLike the exact one.
 */
#include "engine/render/Material.h"

#include <cmath>
#include <cstring>
#include <deque>
#include <unordered_map>

namespace engine {

namespace {
// One counter serves all materials, so two of them never carry the same version. It is incremented
// before use, so the first version is 2 and cannot match the initial keyVersion_ of 0; the first
// contentKey call therefore computes.
std::uint64_t nextVersion = 1;

// splitmix64's finaliser: spreads every input bit over the whole word.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

std::uint64_t Bits(float f) {
    std::uint32_t b = 0;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

std::uint64_t PropertyKey(const Property& p) {
    // The shift leaves the low byte for the kind: id 3 with a kind of value 1 gives 769.
    std::uint64_t h = Mix(static_cast<std::uint64_t>(p.id) << 8 | static_cast<std::uint64_t>(p.value.kind));
    for (int i = 0; i < 4; ++i) h = Mix(h ^ Bits(p.value.value[i]));
    return Mix(h ^ reinterpret_cast<std::uintptr_t>(p.value.texture.get()));
}

// Compares bits, as PropertyKey hashes them, so values that match here also hash alike. 0.0 and
// -0.0 count as different.
bool SameValue(const PropertyValue& a, const PropertyValue& b) {
    return a.kind == b.kind && a.texture == b.texture && std::memcmp(&a.value, &b.value, sizeof a.value) == 0;
}

struct Names {
    std::unordered_map<std::string, int> ids;
    // A deque, because PropertyName returns references into it and push_back does not move
    // existing elements.
    std::deque<std::string> names;
};
// Built on first call, so the table exists before kColor and kMainTex below ask it for their ids
// during static initialisation.
Names& PropertyNames() {
    static Names names;
    return names;
}
}  // namespace

const int Material::kColor = Material::PropertyToId("_Color");
const int Material::kMainTex = Material::PropertyToId("_MainTex");

// An id is the name's index in the deque. An unknown name is added, even when the caller only
// wanted to read a property.
int Material::PropertyToId(std::string_view name) {
    Names& n = PropertyNames();
    const std::string key(name);
    if (auto it = n.ids.find(key); it != n.ids.end()) return it->second;
    const int id = static_cast<int>(n.names.size());
    n.names.push_back(key);
    n.ids.emplace(key, id);
    return id;
}

const std::string& Material::PropertyName(int id) {
    static const std::string none;
    const Names& n = PropertyNames();
    return id >= 0 && static_cast<size_t>(id) < n.names.size() ? n.names[static_cast<size_t>(id)] : none;
}

Material::Material(std::shared_ptr<Shader> shader) : shader_(shader ? std::move(shader) : Shader::Lit()) {
    version_ = ++nextVersion;
}

// The cached key is not copied: keyVersion_ starts at 0 here, so the copy works out its own.
Material::Material(const Material& other)
    : renderQueue(other.renderQueue),
      doubleSided(other.doubleSided),
      name(other.name),
      shader_(other.shader_),
      properties_(other.properties_),
      version_(++nextVersion) {}

Material& Material::operator=(const Material& other) {
    renderQueue = other.renderQueue;
    doubleSided = other.doubleSided;
    name = other.name;
    shader_ = other.shader_;
    properties_ = other.properties_;
    // A new number rather than the other's, which also makes this material's cached key stale.
    version_ = ++nextVersion;
    return *this;
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    shader_ = shader ? std::move(shader) : Shader::Lit();
    version_ = ++nextVersion;
}

const PropertyValue* Material::Find(int id) const {
    for (const Property& p : properties_) {
        if (p.id == id) return &p.value;
    }
    return nullptr;
}

std::uint64_t Material::contentKey() const {
    if (keyVersion_ != version_) {
        // A sum, so that the order the values were set in does not count.
        std::uint64_t sum = Mix(reinterpret_cast<std::uintptr_t>(shader_.get()));
        for (const Property& p : properties_) sum += PropertyKey(p);
        valuesKey_ = sum;
        keyVersion_ = version_;
    }
    // The queue and the sides are plain fields: they count at every call.
    return Mix(valuesKey_ ^
               Mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(renderQueue)) << 1 | (doubleSided ? 1u : 0u)));
}

bool Material::DrawsLike(const Material& other) const {
    if (this == &other) return true;
    if (shader_ != other.shader_ || renderQueue != other.renderQueue || doubleSided != other.doubleSided ||
        properties_.size() != other.properties_.size()) {
        return false;
    }
    // Looking up one way is enough: both lists have the same length and neither repeats an id.
    for (const Property& p : properties_) {
        const PropertyValue* v = other.Find(p.id);
        if (!v || !SameValue(p.value, *v)) return false;
    }
    return true;
}

const PropertyValue* Material::Resolve(int id) const {
    if (const PropertyValue* v = Find(id)) return v;
    return shader_->FindDefault(id);
}

// Replaces the entry with this id or appends one, which keeps ids unique. The version rises even
// if the value is the same as before.
void Material::Set(int id, PropertyValue value) {
    version_ = ++nextVersion;
    for (Property& p : properties_) {
        if (p.id == id) {
            p.value = std::move(value);
            return;
        }
    }
    properties_.push_back({id, std::move(value)});
}

void Material::SetFloat(int id, float v) { Set(id, {PropertyValue::Kind::Float, Vec4(v, 0, 0, 0), nullptr}); }
void Material::SetInt(int id, int v) {
    // Stored as a float, which is exact for whole numbers up to 16777216; GetInt rounds it back.
    Set(id, {PropertyValue::Kind::Int, Vec4(static_cast<float>(v), 0, 0, 0), nullptr});
}
void Material::SetColor(int id, const Color& c) {
    Set(id, {PropertyValue::Kind::Color, Vec4(c.r, c.g, c.b, c.a), nullptr});
}
void Material::SetVector(int id, const Vec4& v) { Set(id, {PropertyValue::Kind::Vector, v, nullptr}); }
// A null texture still makes an entry, so it hides the shader's default and HasProperty reports it
// as set.
void Material::SetTexture(int id, std::shared_ptr<Texture> t) {
    Set(id, {PropertyValue::Kind::Texture, Vec4(0.0f), std::move(t)});
}

// The kind is not checked: reading a colour as a float gives its red component.
float Material::GetFloat(int id) const {
    const PropertyValue* v = Resolve(id);
    return v ? v->value.x : 0.0f;
}
int Material::GetInt(int id) const {
    const PropertyValue* v = Resolve(id);
    return v ? static_cast<int>(std::lround(v->value.x)) : 0;
}
Color Material::GetColor(int id) const {
    const PropertyValue* v = Resolve(id);
    return v ? Color{v->value.x, v->value.y, v->value.z, v->value.w} : Color{0, 0, 0, 0};
}
Vec4 Material::GetVector(int id) const {
    const PropertyValue* v = Resolve(id);
    return v ? v->value : Vec4(0.0f);
}
std::shared_ptr<Texture> Material::GetTexture(int id) const {
    const PropertyValue* v = Resolve(id);
    return v ? v->texture : nullptr;
}

}  // namespace engine
