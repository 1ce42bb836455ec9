#pragma once
// What the screens that show a role, vehicle or theme without running it share.

#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Builds the role template `templateName` under a switched-off holder, so that none of its parts
// wake (no voices load, none of the run's behaviour starts), then moves the body with its animator
// under `parent` and drops the rest. A template without a role body comes whole. Null for an
// unknown template.
engine::GameObject* RoleBody(const std::string& templateName, engine::Transform& parent);

// Puts the object and everything under it on render `layer`, which a preview's own camera draws.
void SetLayerRecursively(engine::GameObject& go, int layer);
