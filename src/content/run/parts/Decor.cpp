/*
 * Each decorating helper adds its component to an object and returns it, so that the caller can go
 * on adjusting it. Where the effect needs a shader of its own, the helper first makes a new
 * material and puts it on the renderer or graphic. Both Shine overloads end in AddShine, which
 * pairs the shine with the ShineSweep that moves it.
 */
#include "content/run/parts/Decor.h"

#include <memory>

#include "content/run/models/DecorShaders.h"
#include "content/run/models/Shared.h"
#include "content/run/parts/ShineSweep.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/ui/Graphic.h"
#include "game/run/visuals/decor/ImageShineMaterialAnimation.h"
#include "game/run/visuals/decor/LookAtCamera.h"
#include "game/run/visuals/decor/Move.h"
#include "game/run/visuals/decor/MusicEffect.h"
#include "game/run/visuals/decor/Reflect.h"

namespace content::run {

// The object is looked up by name on each call, so nothing stale is kept. The result is also null
// when "Music" exists but carries no AudioSource.
engine::AudioSource* MusicSource() {
    engine::GameObject* music = engine::GameObject::Find("Music");
    return music ? music->GetComponent<engine::AudioSource>() : nullptr;
}

MusicEffect& MusicReactive(engine::GameObject& host, const std::vector<engine::Renderer*>& renderers,
                           engine::AudioSource* source, Color glow) {
    auto& effect = host.AddComponent<MusicEffect>();
    effect.m_anudio = source;
    for (engine::Renderer* renderer : renderers) {
        // One material for each renderer, since each keeps its own colour. The effect's list holds
        // the same shared materials, so whatever it writes there shows on the renderers.
        auto material = std::make_shared<engine::Material>(shaders::MusicGlow());
        if (auto old = renderer->sharedMaterial()) material->SetColor(old->color());
        material->SetColor("_GlowColor", glow);
        renderer->SetSharedMaterial(material);
        effect.m_materialList.push_back(material);
    }
    return effect;
}

Move& Drift(engine::GameObject& object, Vec3 dir, float speed) {
    auto& move = object.AddComponent<Move>();
    move.dir = dir;
    move.speed = speed;
    return move;
}

LookAtCamera& Billboard(engine::GameObject& object) { return object.AddComponent<LookAtCamera>(); }

namespace {

// The sweep finds the shine with GetComponent on its own object, so the two must sit on the same
// one.
ImageShineMaterialAnimation& AddShine(engine::GameObject& object, Color colour) {
    auto& shine = object.AddComponent<ImageShineMaterialAnimation>();
    shine.ShineColor = colour;
    object.AddComponent<ShineSweep>();
    return shine;
}

}  // namespace

ImageShineMaterialAnimation& Shine(engine::ui::Graphic& graphic, Color colour) {
    auto material = std::make_shared<engine::Material>(shaders::Shine());
    if (graphic.alphaMask()) material->SetFloat("_AlphaMask", 1);
    graphic.material = material;
    return AddShine(graphic.gameObject(), colour);
}

ImageShineMaterialAnimation& Shine(engine::Renderer& renderer, Color colour) {
    auto material = std::make_shared<engine::Material>(shaders::Shine());
    // Colour and main texture move over to the new material, so that the surface keeps its look
    // under the band; other properties of the old material are not copied.
    if (auto old = renderer.sharedMaterial()) {
        material->SetColor(old->color());
        material->SetMainTexture(old->mainTexture());
    }
    renderer.SetSharedMaterial(material);
    return AddShine(renderer.gameObject(), colour);
}

Reflect& MirrorFloor(engine::Transform& parent, Vec2 size, Color tint, Color base) {
    auto material = std::make_shared<engine::Material>(shaders::MirrorFloor());
    material->SetColor(base);
    material->SetColor("_ReflectColor", tint);
    auto& floor = Part(parent, "MirrorFloor",
                       SharedMesh("mirror floor", [] { return engine::shapes::Plane(Vec2(1, 1)); }), material);
    // The shared plane measures one by one, so the scale is the size itself: a size of (8, 20)
    // gives a floor 8 along x and 20 along z.
    floor.transform().SetLocalScale(Vec3(size.x, 1, size.y));
    const int water = engine::Layers::NameToLayer("Water");
    // A negative number stands for a layer that does not exist; the floor then stays on the layer
    // it was built with.
    if (water >= 0) floor.gameObject().SetLayer(water);
    return floor.gameObject().AddComponent<Reflect>();
}

}  // namespace content::run
