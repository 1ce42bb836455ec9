// Named properties, shader defaults, and shared materials against a renderer's own copy.

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {
class Materials : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Get().Reset(); }
    void TearDown() override { Runtime::Get().Reset(); }
};
}  // namespace

TEST_F(Materials, PropertiesByNameOrIdAndShaderDefaults) {
    Material m(Shader::Additive());
    EXPECT_FLOAT_EQ(m.GetFloat("Alpha"), 1.0f);  // the shader's default
    // Reading falls back to the shader's default without storing it; HasProperty counts only
    // values set on the material itself.
    EXPECT_FALSE(m.HasProperty("Alpha"));
    m.SetFloat("Alpha", 0.25f);
    EXPECT_TRUE(m.HasProperty("Alpha"));
    const int power = Material::PropertyToId("Power");
    EXPECT_EQ(power, Material::PropertyToId("Power"));
    EXPECT_EQ(Material::PropertyName(power), "Power");
    // Set by id and read back by name: both lead to the same property, and Alpha set earlier is
    // untouched.
    m.SetFloat(power, 1.75f);
    EXPECT_FLOAT_EQ(m.GetFloat("Power"), 1.75f);
    EXPECT_FLOAT_EQ(m.GetFloat("Alpha"), 0.25f);
    m.SetInt("Eat", 1);
    EXPECT_EQ(m.GetInt("Eat"), 1);
    m.SetColor("_EmissionColor", Color{0.1f, 0.2f, 0.3f, 1});
    EXPECT_EQ(m.GetColor("_EmissionColor"), (Color{0.1f, 0.2f, 0.3f, 1}));
    // An unset texture reads as null.
    EXPECT_EQ(m.GetTexture("_ReflectTex"), nullptr);
    auto t = Texture::RenderTarget(8, 8);
    m.SetTexture("_ReflectTex", t);
    EXPECT_EQ(m.GetTexture("_ReflectTex"), t);
    // Unknown to the shader and unset: zero.
    EXPECT_FLOAT_EQ(m.GetFloat("Quvex"), 0.0f);
}

TEST_F(Materials, OwnCopyChangesOneRendererAndTheSharedOneChangesAll) {
    auto shared = std::make_shared<Material>(Shader::Lit());
    shared->SetFloat("Power", 1);
    // Both renderers start on the same material object; no mesh is needed since nothing is drawn.
    auto& a = GameObject::Create("A").AddComponent<MeshRenderer>(nullptr, shared);
    auto& b = GameObject::Create("B").AddComponent<MeshRenderer>(nullptr, shared);
    // The first call to material() gives A a private copy and puts it in the place of the shared
    // one, which is why A's sharedMaterial() differs from then on. B never asks for a copy and
    // keeps the original.
    a.material().SetFloat("Power", 2);
    EXPECT_FLOAT_EQ(a.material().GetFloat("Power"), 2);
    EXPECT_FLOAT_EQ(shared->GetFloat("Power"), 1);
    EXPECT_EQ(b.sharedMaterial(), shared);
    EXPECT_NE(a.sharedMaterial(), shared);
    // The copy is made once.
    Material* own = &a.material();
    EXPECT_EQ(&a.material(), own);
    shared->SetFloat("Power", 3);
    EXPECT_FLOAT_EQ(b.sharedMaterial()->GetFloat("Power"), 3);
    // The copy took its values when it was made, so the later change to 3 reaches B but not A.
    EXPECT_FLOAT_EQ(a.material().GetFloat("Power"), 2);
    // Setting a shared material again drops the copy.
    a.SetSharedMaterial(shared);
    // This call makes a fresh copy from the shared material as it is now, hence 3 and not the old
    // 2, and an address of its own.
    EXPECT_FLOAT_EQ(a.material().GetFloat("Power"), 3);
    EXPECT_NE(&a.material(), shared.get());
}

TEST_F(Materials, RendererWithoutMaterialGetsADefaultCopy) {
    auto& r = GameObject::Create("R").AddComponent<MeshRenderer>();
    // This has to be looked at before material() is called, because that call is what creates the
    // renderer's own material, based on the lit shader.
    EXPECT_EQ(r.sharedMaterial(), nullptr);
    r.material().SetColor({1, 0, 0, 1});
    EXPECT_EQ(r.material().color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(r.material().shader(), Shader::Lit());
}

TEST_F(Materials, ContentKeyMatchesCopiesWithEqualValuesWhateverTheirOrder) {
    auto texture = Texture::RenderTarget(4, 4);
    Material a(Shader::Lit());
    a.SetColor(Color{1, 0.5f, 0, 1});
    a.SetFloat("_Smoothness", 0.3f);
    a.SetMainTexture(texture);
    // The same values as in `a`, set in the reverse order, so a key that depended on the order
    // would differ. Both hold the same texture object.
    Material b(Shader::Lit());
    b.SetMainTexture(texture);
    b.SetFloat("_Smoothness", 0.3f);
    b.SetColor(Color{1, 0.5f, 0, 1});
    Material copy(a);
    for (const Material* m : {&b, &copy}) {
        EXPECT_EQ(m->contentKey(), a.contentKey());
        EXPECT_TRUE(m->DrawsLike(a));
    }
    // Each of these draws differently from `a`.
    const std::function<void(Material&)> changes[] = {
        [](Material& m) { m.SetFloat("_Smoothness", 0.4f); },
        [](Material& m) { m.SetMainTexture(Texture::RenderTarget(4, 4)); },
        [](Material& m) { m.SetFloat("_Extra", 0); },
        [](Material& m) { m.SetShader(Shader::Unlit()); },
        [](Material& m) { m.renderQueue = 2100; },
        [](Material& m) { m.doubleSided = true; },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        // Each change goes to a fresh copy, so no change can hide behind another. A new texture of
        // equal size counts as different, since textures are told apart by identity, and so does
        // an extra property set to 0, although unset ones also read as 0.
        Material changed(a);
        changes[i](changed);
        EXPECT_NE(changed.contentKey(), a.contentKey()) << "change " << i;
        EXPECT_FALSE(changed.DrawsLike(a)) << "change " << i;
    }
}
