#pragma once
// The home screen's template: the song, the level strip, the mode tabs, the menu buttons, the
// two-hearts video, the first-run guide, and the whole screen as the play control.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::screens {

engine::GameObject& HomeScreen(engine::Transform* parent);

}  // namespace content::screens
