#pragma once
// The in-run HUD's template: the progress and score bar with its marks, the hearts, the run's
// coins, the pause and return buttons, and the overlay of the view switch.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::screens {

engine::GameObject& Hud(engine::Transform* parent);

}  // namespace content::screens
