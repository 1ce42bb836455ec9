#pragma once
// Places the scene decorations on objects that templates build: a glow that follows the music, a
// drift, a billboard, a shine and a mirror floor.

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class AudioSource;
class GameObject;
class Renderer;
class Transform;
namespace ui {
class Graphic;
}
}  // namespace engine
class ImageShineMaterialAnimation;
class LookAtCamera;
class Move;
class MusicEffect;
class Reflect;

namespace content::run {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// The source the songs play through (the scene's "Music" object); none before the run scene is made.
engine::AudioSource* MusicSource();

// Gives each renderer a glow material of its own (keeping its _Color) and drives them all from the
// music; `host` carries the driver.
MusicEffect& MusicReactive(engine::GameObject& host, const std::vector<engine::Renderer*>& renderers,
                           engine::AudioSource* source, Color glow);

// A constant drift, units per second along dir.
Move& Drift(engine::GameObject& object, Vec3 dir, float speed);

// Turns the object to the main camera whenever it is drawn.
LookAtCamera& Billboard(engine::GameObject& object);

// A shine band sweeping across a UI graphic or a mesh every few seconds.
ImageShineMaterialAnimation& Shine(engine::ui::Graphic& graphic, Color colour = {1, 1, 1, 0.8f});
ImageShineMaterialAnimation& Shine(engine::Renderer& renderer, Color colour = {1, 1, 1, 0.8f});

// A flat mirror of `size` (x by z) lying at the parent's origin, on the "Water" layer (which its own
// camera leaves out), reflecting the scene tinted by `tint`.
Reflect& MirrorFloor(engine::Transform& parent, Vec2 size, Color tint, Color base = {0.05f, 0.04f, 0.1f, 1});

}  // namespace content::run
