#pragma once
// The pick-up flights' template: the launcher, and one flight with its colours per theme set.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::screens {

engine::GameObject& SkillEffects(engine::Transform* parent);

}  // namespace content::screens
