/*
 * Simulates particles in a flat vector and turns them into camera-facing quads in Submit. Update
 * and Simulate both go through Advance, which emits, then moves, then removes the expired, so a
 * particle born in a step also ages and moves in it. Random choices are drawn from rng_ one after
 * another, so adding or removing a Next call changes every later choice of a seeded replay.
 * Pausing holds back Update only; Emit and Simulate still work.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"

namespace engine {

namespace {
constexpr float kStep = 1.0f / 60.0f;
constexpr float kPi = 3.14159265358979f;

// Keys must be in ascending order of time. Before the first and after the last the end values
// hold; between keys (0, 1) and (0.5, 3), t = 0.25 gives 2.
template <class T>
T Sample(const std::vector<std::pair<float, T>>& keys, float t, T fallback) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].first) {
            // The floor avoids dividing by zero for two keys at one time.
            const float span = std::max(keys[i].first - keys[i - 1].first, 1e-6f);
            const float f = (t - keys[i - 1].first) / span;
            if constexpr (std::is_same_v<T, Color>) {
                return Lerp(keys[i - 1].second, keys[i].second, f);
            } else {
                return keys[i - 1].second + (keys[i].second - keys[i - 1].second) * f;
            }
        }
    }
    return keys.back().second;
}
}  // namespace

ParticleSystem::ParticleSystem() : rng_(Random::NextBits() | 1) {}

float ParticleSystem::Next() {
    // splitmix64
    std::uint64_t z = (rng_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    // Keeps the top 24 bits, which a float holds exactly, so the largest result stays just below 1
    // and does not round up to it.
    return static_cast<float>(z >> 40) / static_cast<float>(1ULL << 24);
}

// Shared by all systems that set no material of their own.
std::shared_ptr<Material> ParticleSystem::DefaultMaterial() const {
    static const auto material = [] {
        auto m = std::make_shared<Material>(Shader::Additive());
        m->SetFloat("_GlowShape", 2);
        return m;
    }();
    return material;
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

// After a pause this resumes where the clock stood. Only a stopped system starts its clock and
// emission again, and its live particles remain.
void ParticleSystem::Play() {
    if (!playing_) {
        time_ = 0;
        emitDebt_ = 0;
    }
    playing_ = true;
    paused_ = false;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    paused_ = false;
    if (clear) Clear();
}

void ParticleSystem::Pause() { paused_ = true; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Simulate(float seconds, bool restart) {
    if (restart) {
        Clear();
        // Cleared first, or Play would take this for a resume and keep the old clock.
        playing_ = false;
        Play();
    }
    // 0.04 s runs as two steps of 1/60 s and one of about 0.0067 s. The system is then left
    // paused, so Update does not carry it further until Play.
    for (float left = seconds; left > 1e-6f; left -= kStep) Advance(std::min(left, kStep));
    paused_ = true;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Update() {
    // Stopped with nothing showing: a step would change nothing. Most systems of a level wait so.
    if (paused_ || (!playing_ && particles_.empty())) return;
    Advance(Time::deltaTime());
}

void ParticleSystem::EmitOne() {
    // At the limit the particle is dropped, not put off until there is room.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    Vec3 dir(0, 1, 0), at(0.0f);
    const float u = Next() * 2 * kPi;
    switch (shape) {
        case Shape::Point: {
            // An even pick of height, with the matching ring radius, spreads directions evenly
            // over the sphere; picking two angles would crowd the poles.
            const float z = Next() * 2 - 1, r = std::sqrt(std::max(0.0f, 1 - z * z));
            dir = Vec3(r * std::cos(u), z, r * std::sin(u));
            break;
        }
        case Shape::Sphere:
        case Shape::Hemisphere: {
            const float z = shape == Shape::Sphere ? Next() * 2 - 1 : Next();
            const float r = std::sqrt(std::max(0.0f, 1 - z * z));
            dir = Vec3(r * std::cos(u), z, r * std::sin(u));
            // The cube root fills the volume evenly: a pick of 0.125 lands at half the radius,
            // which encloses an eighth of the volume.
            at = dir * radius * std::cbrt(Next());
            break;
        }
        case Shape::Cone: {
            // Stops at 89 degrees because the tangent grows without limit towards 90.
            const float spread = std::tan(glm::radians(std::clamp(angle, 0.0f, 89.0f)));
            // The square root spreads points evenly over the base disc. The same d sets the tilt,
            // so a particle at the centre goes straight up and one at the rim leans by the full
            // angle.
            const float d = std::sqrt(Next());
            at = Vec3(std::cos(u) * d * radius, 0, std::sin(u) * d * radius);
            dir = glm::normalize(Vec3(std::cos(u) * d * spread, 1, std::sin(u) * d * spread));
            break;
        }
        case Shape::Circle:
            dir = Vec3(std::cos(u), 0, std::sin(u));
            at = dir * radius * std::sqrt(Next());
            break;
        case Shape::Box:
            at = (Vec3(Next(), Next(), Next()) - 0.5f) * boxSize;
            dir = Vec3(0, 1, 0);
            break;
    }
    p.position = at;
    p.velocity = dir * Pick(startSpeed);
    // Converted once, at birth, so moving the object later leaves the particle's path alone. In
    // local space Submit converts the position at each draw instead.
    if (worldSpace) {
        p.position = transform().TransformPoint(at);
        p.velocity = transform().TransformDirection(p.velocity);
    }
    // Keeps the lifetime above zero, since Submit divides by it.
    p.lifetime = std::max(Pick(startLifetime), 1e-3f);
    p.size = Pick(startSize);
    p.rotation = glm::radians(Pick(startRotation));
    // One pick for the whole colour, so the result lies on the line between the two colours.
    p.color = Lerp(startColor, startColorAlt, Next());
    particles_.push_back(p);
}

void ParticleSystem::Advance(float dt) {
    if (dt <= 0) return;
    if (playing_) {
        const float before = time_;
        time_ += dt;
        for (const Burst& b : bursts) {
            for (int c = 0; c < std::max(1, b.cycles); ++c) {
                const float at = b.time + static_cast<float>(c) * b.interval;
                // The window includes its start but not its end, so a burst on the border between
                // two steps is not fired by both.
                if (at >= before && at < time_ && at < duration) Emit(b.count);
            }
        }
        // Carries the fraction over: at 10 per second, a 1/60 s step owes 0.167 of a particle, so
        // one appears about every sixth step.
        emitDebt_ += rateOverTime * dt;
        const int due = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(due);
        Emit(due);
        if (time_ >= duration) {
            if (loop) {
                // Keeps the overshoot, so the rhythm does not drift: 5.01 s into a 5 s cycle
                // continues at 0.01.
                time_ = std::fmod(time_, std::max(duration, 1e-3f));
            } else {
                playing_ = false;
            }
        }
    }
    const Vec3 gravity(0, -9.81f * gravityModifier, 0);
    // A drag of 2 keeps about 0.967 of the speed over 1/60 s. The floor stops a long step from
    // reversing the motion.
    const float keep = std::max(0.0f, 1 - drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        // The velocity changes first and the position then uses the new one, so gravity acts
        // within the same step.
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
    }
    // Runs after ageing, so the fraction of life that Submit computes stays below 1.
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
        particles_.end());
}

Bounds ParticleSystem::worldBounds() const {
    const Vec3 origin = transform().position();
    if (particles_.empty()) return {origin, origin};
    // An inside-out box, so that the first particle sets both corners.
    Bounds b{Vec3(1e30f), Vec3(-1e30f)};
    float biggest = 0;
    for (const Particle& p : particles_) {
        b.Encapsulate(worldSpace ? p.position : transform().TransformPoint(p.position));
        biggest = std::max(biggest, p.size);
    }
    b.min -= Vec3(biggest);
    b.max += Vec3(biggest);
    return b;
}

void ParticleSystem::Submit(DrawList& list) {
    if (particles_.empty()) return;
    vertices_.clear();
    indices_.clear();
    for (const Particle& p : particles_) {
        const float life = p.age / p.lifetime;
        const float size = p.size * Sample(sizeOverLifetime, life, 1.0f);
        const Color tint = Sample(colorOverLifetime, life, Color{1, 1, 1, 1});
        const Color c{p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a};
        const float cs = std::cos(p.rotation), sn = std::sin(p.rotation);
        // Turns the view's axes by the particle's rotation: at 90 degrees, right becomes the
        // view's up, and up becomes the view's left.
        const Vec3 right = (list.view.right * cs + list.view.up * sn) * size;
        const Vec3 up = (list.view.up * cs - list.view.right * sn) * size;
        const Vec3 at = worldSpace ? p.position : transform().TransformPoint(p.position);
        AppendQuad(vertices_, indices_, at, right, up, {0.5f, 0.5f}, PackColor(c));
    }
    list.AddDynamic(vertices_, indices_, MaterialAt(0), sortingOrder, worldBounds().center());
}

}  // namespace engine
