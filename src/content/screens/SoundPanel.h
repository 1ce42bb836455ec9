#pragma once
// The template of the screens' sound desk: the menu music and the UI sounds.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::screens {

engine::GameObject& SoundPanel(engine::Transform* parent);

}  // namespace content::screens
