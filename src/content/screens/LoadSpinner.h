#pragma once
// The template of the spinner that covers the screen while a video is fetched.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::screens {

engine::GameObject& LoadSpinner(engine::Transform* parent);

}  // namespace content::screens
