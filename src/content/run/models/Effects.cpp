/*
 * Builds the game's particle effects, each as a named node under the given parent, and returns
 * that node. Most take a system from Burst, which sets it up to fire once when played, and then
 * set shape, speed, life and colours on top, so Burst has to come first. The hold sparks are set
 * up on their own, because they stream for as long as they run. Star-shaped pieces share one
 * texture and one material, both made on first use.
 */
#include "content/run/models/Effects.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "content/kit/Palette.h"
#include "content/run/models/Shared.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace content::run {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Transform;
namespace palette = kit::palette;

namespace {

// A five-pointed star with a soft edge, white on black: additive sparks take its shape.
std::shared_ptr<engine::Texture> StarTexture() {
    // Drawn once, on the first call; later calls return the same texture.
    static const std::shared_ptr<engine::Texture> texture = [] {
        constexpr int n = 64;
        std::vector<std::uint8_t> pixels(static_cast<size_t>(n * n * 4));
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                // Pixel centres mapped to -1 .. 1: column 0 gives about -0.984 and column 63 gives
                // 0.984. The star reaches only 0.92, so no tip is cut off at the border.
                const float px = (static_cast<float>(x) + 0.5f) / n * 2 - 1,
                            py = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
                const float r = std::sqrt(px * px + py * py);
                // Measured from the -y direction, so one of the five points lies exactly towards
                // the first row.
                const float a = std::atan2(px, -py);
                // The star's radius swings between its points and the notches between them.
                const float edge = 0.42f + 0.5f * std::pow(0.5f + 0.5f * std::cos(a * 5), 2.0f);
                // Full inside, fading to nothing over the last 0.08 before the edge. The edge runs
                // from 0.42 in a notch to 0.92 at a point; squaring the cosine term narrows the
                // points, as halfway between it is 0.545 and not 0.67.
                const float cover = std::clamp((edge - r) / 0.08f, 0.0f, 1.0f);
                const auto v = static_cast<std::uint8_t>(cover * 255);
                const size_t at = static_cast<size_t>((y * n + x) * 4);
                // All four channels get the same value, so colour and alpha carry the same shape.
                pixels[at] = pixels[at + 1] = pixels[at + 2] = pixels[at + 3] = v;
            }
        }
        auto t = engine::Texture::FromPixels(n, n, std::move(pixels));
        t->name = "spark star";
        return t;
    }();
    return texture;
}

std::shared_ptr<engine::Material> StarMaterial() {
    // One instance serves each effect that asks for it, so a setting changed on it later would
    // show in all of them.
    static const std::shared_ptr<engine::Material> material = [] {
        auto m = std::make_shared<engine::Material>(engine::Shader::Additive());
        m->SetMainTexture(StarTexture());
        m->SetFloat("_GlowShape", 0);
        m->SetFloat("_Intensity", 1.3f);
        return m;
    }();
    return material;
}

// A system that waits to be played: one burst at its start, no steady emission.
ParticleSystem& Burst(Transform& parent, const char* name, int count) {
    auto& go = Node(parent, name);
    auto& p = go.AddComponent<ParticleSystem>();
    // Nothing is emitted until someone plays the system, so an effect can be built ahead and kept
    // ready.
    p.playOnAwake = false;
    p.loop = false;
    p.rateOverTime = 0;
    p.duration = 1.0f;
    p.bursts = {{0, count, 1, 0.1f}};
    // Pairs a share of the lifetime with a size factor: a star of size 0.3 starts at 0.12, is full
    // at 15 percent of its life and then shrinks to nothing.
    p.sizeOverLifetime = {{0, 0.4f}, {0.15f, 1.0f}, {1, 0.0f}};
    // Stays nearly opaque for 70 percent of the life, then fades out while the piece is shrinking,
    // so it does not vanish abruptly.
    p.colorOverLifetime = {{0, {1, 1, 1, 1}}, {0.7f, {1, 1, 1, 0.9f}}, {1, {1, 1, 1, 0}}};
    return p;
}

}  // namespace

// Two layers under one root: slower, longer-lived stars that fall a little, and a flat ring of
// quick sparks. Whoever plays the effect has to reach both children.
GameObject& BuildPerfectEffect(Transform& parent, Color color) {
    auto& root = Node(parent, "PerfectEffect", Vec3(0, 0.2f, 0));
    auto& stars = Burst(root.transform(), "Stars", 12);
    stars.SetSharedMaterial(StarMaterial());
    stars.shape = ParticleSystem::Shape::Hemisphere;
    stars.radius = 0.4f;
    stars.startSpeed = {2.2f, 3.6f};
    stars.startLifetime = {0.45f, 0.7f};
    stars.startSize = {0.16f, 0.3f};
    stars.startRotation = {0, 360};
    stars.gravityModifier = 0.5f;
    stars.drag = 1.5f;
    stars.startColor = color;
    stars.startColorAlt = palette::Cream;
    // No material is set here, so the sparks keep the system's own one and look different from the
    // stars.
    auto& sparks = Burst(root.transform(), "Sparks", 18);
    sparks.shape = ParticleSystem::Shape::Circle;
    sparks.radius = 0.5f;
    sparks.startSpeed = {1.5f, 3.0f};
    sparks.startLifetime = {0.25f, 0.45f};
    sparks.startSize = {0.08f, 0.14f};
    sparks.drag = 3;
    sparks.startColor = palette::White;
    sparks.startColorAlt = color;
    return root;
}

// A plainer effect than the perfect one: a single ring, slower, without stars, and its second
// colour is the same hue at 60 percent alpha, so no other colour mixes in.
GameObject& BuildGreatEffect(Transform& parent, Color color) {
    auto& root = Node(parent, "GreatEffect", Vec3(0, 0.15f, 0));
    auto& puff = Burst(root.transform(), "Puff", 10);
    puff.shape = ParticleSystem::Shape::Circle;
    puff.radius = 0.45f;
    puff.startSpeed = {0.8f, 1.6f};
    puff.startLifetime = {0.3f, 0.5f};
    puff.startSize = {0.1f, 0.18f};
    puff.drag = 2;
    puff.startColor = color;
    puff.startColorAlt = color.WithAlpha(0.6f);
    return root;
}

GameObject& BuildPickupEffect(Transform& parent, Color color) {
    auto& root = Node(parent, "PickupEffect", Vec3(0, 0.55f, 0));
    // Goes out in all directions from a small ball, with no gravity set here; the drag slows the
    // pieces down.
    auto& stars = Burst(root.transform(), "Sparkles", 10);
    stars.SetSharedMaterial(StarMaterial());
    stars.shape = ParticleSystem::Shape::Sphere;
    stars.radius = 0.2f;
    stars.startSpeed = {1.2f, 2.4f};
    stars.startLifetime = {0.35f, 0.6f};
    stars.startSize = {0.12f, 0.22f};
    stars.startRotation = {0, 360};
    stars.drag = 2;
    stars.startColor = color;
    stars.startColorAlt = palette::Cream;
    // Simulated with the object, which rides along with the railway after the pick-up.
    stars.worldSpace = false;
    return root;
}

GameObject& BuildConfetti(Transform& parent) {
    auto& root = Node(parent, "Confetti", Vec3(0, 3.2f, 0));
    auto& confetti = Burst(root.transform(), "Pieces", 70);
    confetti.SetSharedMaterial(StarMaterial());
    // Pieces start spread over a strip 5 wide and only 0.3 high, which makes a curtain and not a
    // burst from one point.
    confetti.shape = ParticleSystem::Shape::Box;
    confetti.boxSize = Vec3(5.0f, 0.3f, 0.5f);
    confetti.angle = 40;
    confetti.startSpeed = {3, 6};
    confetti.startLifetime = {1.2f, 2.0f};
    confetti.startSize = {0.15f, 0.3f};
    confetti.startRotation = {0, 360};
    confetti.gravityModifier = 0.35f;
    confetti.drag = 0.8f;
    confetti.startColor = palette::Gold;
    confetti.startColorAlt = palette::Pink;
    // Replaces the 1.0 set by Burst, as the longest-lived pieces last 2.0 seconds.
    confetti.duration = 2.2f;
    return root;
}

// Takes its first colour from the caller and mixes in white.
GameObject& BuildCrashPuff(Transform& parent, Color color) {
    auto& root = Node(parent, "Effect");
    auto& puff = Burst(root.transform(), "Fur", 16);
    puff.shape = ParticleSystem::Shape::Sphere;
    puff.radius = 0.3f;
    puff.startSpeed = {1.5f, 3};
    puff.startLifetime = {0.4f, 0.7f};
    puff.startSize = {0.15f, 0.3f};
    puff.drag = 2;
    puff.startColor = color;
    puff.startColorAlt = palette::White;
    return root;
}

GameObject& BuildHoldSparks(Transform& parent, Color color) {
    auto& root = Node(parent, "HoldSparks");
    // The system sits on the returned node itself, not on a child as in the burst effects, so code
    // that looks it up has to treat the two differently.
    auto& sparks = root.AddComponent<ParticleSystem>();
    // Starts by itself and loops, so the caller has to stop or deactivate it when the hold ends.
    sparks.playOnAwake = true;
    sparks.loop = true;
    // With lives of 0.25 to 0.45 seconds, about 28 * 0.35, or 10, sparks are in the air at a time.
    sparks.rateOverTime = 28;
    sparks.shape = ParticleSystem::Shape::Cone;
    sparks.angle = 35;
    sparks.radius = 0.25f;
    sparks.startSpeed = {1.0f, 2.2f};
    sparks.startLifetime = {0.25f, 0.45f};
    sparks.startSize = {0.06f, 0.12f};
    sparks.gravityModifier = 0.4f;
    sparks.startColor = color;
    sparks.startColorAlt = palette::Cream;
    // Shrinks from full size straight away, without the swelling start that Burst gives.
    sparks.sizeOverLifetime = {{0, 1}, {1, 0}};
    return root;
}

GameObject& BuildLookShower(Transform& parent, Color color) {
    // The offset is in the parent's space, high up and 18 along its z, so the parent's facing
    // decides where the glitter falls.
    auto& root = Node(parent, "LookShower", Vec3(0, 7, 18));
    auto& shower = Burst(root.transform(), "Glitter", 60);
    shower.SetSharedMaterial(StarMaterial());
    shower.shape = ParticleSystem::Shape::Box;
    shower.boxSize = Vec3(14, 4, 14);
    shower.startSpeed = {0.5f, 1.5f};
    shower.startLifetime = {0.8f, 1.4f};
    shower.startSize = {0.2f, 0.45f};
    shower.startRotation = {0, 360};
    shower.gravityModifier = 0.15f;
    shower.startColor = color;
    shower.startColorAlt = palette::Cream;
    // Pieces move along with the node after they are born, so the shower keeps its place relative
    // to the parent.
    shower.worldSpace = false;
    return root;
}

}  // namespace content::run
