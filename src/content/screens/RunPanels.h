#pragma once
// Templates of the panels that end or halt a run: death and revive (RunPanelsDeath.cpp), the
// settlement (RunPanelsSettlement.cpp) and the pause (RunPanelsPause.cpp).

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::screens {

engine::GameObject& DeathPanel(engine::Transform* parent);
engine::GameObject& SettlementPanel(engine::Transform* parent);
engine::GameObject& PausePanel(engine::Transform* parent);

}  // namespace content::screens
