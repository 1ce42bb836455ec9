#pragma once
// The cat's building blocks, shared by its body, coat and accessories: where a point on its
// surface is, and how a flattened part lies on it.

#include "content/run/models/Cat.h"
#include "content/run/models/Shared.h"
#include "engine/render/Mesh.h"

namespace content::run::cat {

inline constexpr float kPi = 3.14159265f;
inline const engine::Quat kNoTurn(1, 0, 0, 0);

// The rotation that turns a part's -z (the face of a flattened part) onto `dir`.
engine::Quat Facing(Vec3 dir);
// A unit ball, to be scaled into parts.
const engine::Mesh& Ball();
// A point on the body's surface seen from the front, pulled in by `sink` so that decals sit half
// inside it.
Vec3 OnBody(float x, float y, float sink = 0.02f);
// A flattened ball lying on the body's surface at `at`, facing out from the centre.
void Decal(Assembly& a, Vec3 at, Vec3 radii, const Color& color);

// The accessory, apart from the fur so that it can shine.
engine::Mesh AccessoryMesh(const CatStyle& style);

}  // namespace content::run::cat
