#pragma once
// Templates of the run's other panels: the loading spinner, death, settlement, pause, settings,
// the coin bar, the get-coins offer and the menu sounds.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::screens {

engine::GameObject& LoadSpinner(engine::Transform* parent);
engine::GameObject& DeathPanel(engine::Transform* parent);
engine::GameObject& SettlementPanel(engine::Transform* parent);
engine::GameObject& PausePanel(engine::Transform* parent);
engine::GameObject& SettingsPanel(engine::Transform* parent);
engine::GameObject& CoinBar(engine::Transform* parent);
engine::GameObject& GetCoinsPanel(engine::Transform* parent);
engine::GameObject& SoundPanel(engine::Transform* parent);

}  // namespace content::screens
