// The spectrum ring: two arcs of bars around an empty middle, away from the UI, with the camera
// that draws them into the picture that previewing panels show.

#include "content/kit/Palette.h"
#include "content/screens/songs/SongLooks.h"
#include "content/startup/Drawing.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "game/meta/songs/SoundWaveUI.h"

namespace content::screens {

namespace palette = kit::palette;

namespace {

// The layer that only the ring's camera draws.
constexpr int kRingLayer = 9;
// Pixels of the picture, square.
constexpr int kPicturePixels = 512;
// World units: the arcs' radius and the half-height the camera sees.
constexpr float kRadius = 190;
constexpr float kViewHalf = 260;
// A bar at full height stands this tall before the ring scales it (at most 5.5 times).
constexpr engine::Vec2 kBar{5, 12};
constexpr float kGain = 2500;

// The bars stand far from the ring's camera (the arcs' radius), where the scene's fog would paint
// them its own colour: they are drawn blended, as sprites are, but without fog.
const char* const kBarFragment = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
void main() {
    vec4 c = texture(_MainTex, vUv) * _Color * vColor;
    fragColor = vec4(c.rgb * c.a, c.a);
}
)";

std::shared_ptr<engine::Material> BarMaterial() {
    static const std::shared_ptr<engine::Material> material = [] {
        auto shader = engine::Shader::Create("SoundWaveBar", kBarFragment, engine::BlendMode::Transparent);
        shader->SetDefault("_Color", {engine::PropertyValue::Kind::Color, engine::Vec4(1, 1, 1, 1), nullptr});
        return std::make_shared<engine::Material>(std::move(shader));
    }();
    return material;
}

std::shared_ptr<engine::Texture> BarTexture() {
    static const std::shared_ptr<engine::Texture> texture = [] {
        startup::Drawing d({16, 64}, 1);
        d.RoundedRect({0, 0}, {16, 64}, 7, palette::White);
        return d.ToSprite()->texture;
    }();
    return texture;
}

engine::GameObject& Node(const char* name, engine::Transform* parent) {
    auto& go = engine::GameObject::Create(name, parent);
    go.SetLayer(kRingLayer);
    return go;
}

// A bar stands on the arc from its foot: the picture's pivot is its bottom edge.
engine::Template Bar(engine::Color color) {
    return engine::Template("SoundWaveItem", [color](engine::Transform* parent) -> engine::GameObject& {
        auto& bar = Node("SoundWaveItem", parent);
        auto& picture = Node("Bar", &bar.transform());
        auto& renderer = picture.AddComponent<engine::SpriteRenderer>();
        renderer.SetSharedMaterial(BarMaterial());
        renderer.texture = BarTexture();
        renderer.size = kBar;
        renderer.pivot = {0.5f, 0.0f};
        renderer.color = color;
        bar.SetActive(false);
        return bar;
    });
}

}  // namespace

namespace songs {

std::shared_ptr<engine::Texture> RingPicture() {
    static const std::shared_ptr<engine::Texture> picture = [] {
        auto texture = engine::Texture::RenderTarget(kPicturePixels, kPicturePixels);
        texture->name = "SoundWavePicture";
        texture->antiAliasing = 1;
        return texture;
    }();
    return picture;
}

}  // namespace songs

engine::Template SoundWaveRing() {
    return engine::Template("SoundWaveUI", [](engine::Transform* parent) -> engine::GameObject& {
        auto& root = Node("SoundWaveUI", parent);
        auto& ring = root.AddComponent<SoundWaveUI>();
        ring.uIType = SoundWaveUI::UIType::ExternalUI;
        // Each arc spans half the circle; the left one is the right one mirrored.
        ring.radian = 180;
        ring.fRadius = kRadius;
        // A preview's upper bands are quiet: a stronger gain lets the bars reach their height.
        ring.intensityValue = kGain;
        ring.parentLeft = &Node("parentLeft", &root.transform());
        ring.parentRight = &Node("parentRight", &root.transform());
        ring.obj = Bar(palette::Pink);

        auto& eye = Node("RingCamera", &root.transform());
        eye.transform().SetLocalPosition({0, 0, -2});
        auto& camera = eye.AddComponent<engine::Camera>();
        camera.orthographic = true;
        camera.orthographicSize = kViewHalf;
        camera.nearClipPlane = 0.5f;
        camera.farClipPlane = 10;
        camera.cullingMask = 1u << kRingLayer;
        camera.clearFlags = engine::Camera::ClearFlags::SolidColor;
        camera.backgroundColor = {0, 0, 0, 0};
        camera.depth = -10;
        camera.targetTexture = songs::RingPicture();
        return root;
    });
}

}  // namespace content::screens
