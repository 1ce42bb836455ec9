#pragma once
// Short-lived camera-facing quads emitted from a shape: bursts and a steady rate, with lifetime,
// speed, size and colour that change over each particle's life. It runs on scaled time; its random
// choices come from a stream seeded by engine::Random when it is made, so a seed replays it.

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystem : public Renderer {
public:
    // A value picked uniformly between two ends for each particle.
    struct Range {
        float min = 0, max = 0;
    };
    struct Burst {
        float time = 0;  // seconds into each cycle of the system
        int count = 10;
        int cycles = 1;
        float interval = 0.1f;  // between the cycles of one burst
    };
    enum class Shape { Point, Sphere, Hemisphere, Cone, Circle, Box };

    ParticleSystem();

    // Main.
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    Range startLifetime{1, 1};
    Range startSpeed{2, 2};
    Range startSize{0.2f, 0.2f};
    Range startRotation{0, 0};  // degrees
    Color startColor;
    // Each particle's colour is picked between startColor and this.
    Color startColorAlt = startColor;
    float gravityModifier = 0;  // multiples of 9.81 units/s² downwards
    // Particles stay where they were emitted when the object moves, unless simulated in local space.
    bool worldSpace = true;
    int maxParticles = 1000;

    // Emission.
    float rateOverTime = 10.0f;  // particles per second
    std::vector<Burst> bursts;

    // Shape: emitted from the object's origin outward along +y (Cone, Hemisphere) or all around.
    Shape shape = Shape::Cone;
    float radius = 0.5f;
    float angle = 25.0f;  // the cone's half angle, degrees
    Vec3 boxSize{1.0f};

    // Over lifetime: keys of (fraction of life, value), linear between; empty keeps the start value.
    std::vector<std::pair<float, float>> sizeOverLifetime;
    std::vector<std::pair<float, Color>> colorOverLifetime;  // multiplies the start colour
    float drag = 0;                                          // fraction of speed lost per second

    void Play();
    // Stops emitting; the live particles finish unless cleared.
    void Stop(bool clear = false);
    void Pause();
    void Clear();
    // Advances by `seconds` now, in steps of at most 1/60 s; with `restart`, from a fresh start.
    void Simulate(float seconds, bool restart = true);
    // Emits now, whether playing or not.
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    // Playing, or still showing particles.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }

    Bounds worldBounds() const override;

protected:
    void Awake() override;
    void Update() override;
    void Submit(DrawList& list) override;
    std::shared_ptr<Material> DefaultMaterial() const override;

private:
    struct Particle {
        Vec3 position{0.0f}, velocity{0.0f};
        float age = 0, lifetime = 1, size = 1, rotation = 0;
        Color color;
    };
    void Advance(float dt);
    void EmitOne();
    float Next();  // uniform in [0, 1)
    float Pick(const Range& r) { return r.min + (r.max - r.min) * Next(); }

    std::vector<Particle> particles_;
    std::uint64_t rng_ = 0;
    bool playing_ = false, paused_ = false;
    float time_ = 0, emitDebt_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
