#pragma once
// The get-coins pop-up's template.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::screens {

engine::GameObject& GetCoinsPanel(engine::Transform* parent);

}  // namespace content::screens
