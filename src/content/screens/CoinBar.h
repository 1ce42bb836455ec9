#pragma once
// The coin bar's template, with the coin that its flights are made of.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::screens {

engine::GameObject& CoinBar(engine::Transform* parent);

}  // namespace content::screens
