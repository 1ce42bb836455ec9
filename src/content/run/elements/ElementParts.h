#pragma once
// What every element template shares: the root with its collider, one model per look, the two
// judgement effects per look, and the animator a model plays its states on.

#include <functional>
#include <string>
#include <vector>

#include "content/run/Motions.h"
#include "content/run/models/RunLooks.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class BoxCollider;
class GameObject;
class Transform;
}  // namespace engine

class BaseElement;

namespace content::run::elements {

using engine::Vec3;
using Models = std::vector<engine::Ref<engine::GameObject>>;
using LookBuild = std::function<engine::GameObject&(engine::Transform& parent, const RunLook& look)>;

// The element's root object, under `parent` or at the top of the scene.
engine::GameObject& Root(engine::Transform* parent, const std::string& name);
// A trigger box `half` extents about `centre`, in the object's own space.
engine::BoxCollider& Box(engine::GameObject& object, Vec3 half, Vec3 centre = Vec3(0.0f));
// The role's body: a trigger sphere that moves with a rigidbody, so that its contacts are seen.
void RoleBody(engine::GameObject& object, float radius);
// One model per look of theme set `set` (0-based), named after the look ("Pad0", "Pad1"); all but
// the first hidden.
Models PerLook(engine::Transform& parent, int set, const LookBuild& build);
// The Perfect and Great effects of every look of the set, into the element's lists.
void Judgements(BaseElement& element, engine::Transform& root, int set);
// An animator playing `controller` on the object.
engine::Animator& Animate(engine::GameObject& object, motions::Controller controller);

}  // namespace content::run::elements
