#pragma once
// The settings pop-up's template.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::screens {

engine::GameObject& SettingsPanel(engine::Transform* parent);

}  // namespace content::screens
