/*
 * Reports a camera index and blend time to the run controller when the role enters the trigger.
 * Initialize must run first, since it supplies the index, the controller and the collider; the
 * collider then switches itself off after a hit until ResetElement enables it again.
 */
#include "game/run/visuals/SwitchTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/elements/BaseElement.h"
#include "game/run/role/Ball.h"
#include "game/run/visuals/PortalTriggerEnter.h"

void SwitchTrigger::Initialize(int type) {
    cameraType = type;
    // The cast gives null when there is no live controller or it is of another type; a hit then
    // still disables the collider but reports nothing.
    gameControllerForRuntime = dynamic_cast<GameControllerForRuntime*>(BaseGameController::theCtrl.Get());
    colliders = GetComponent<engine::BoxCollider>();
}

void SwitchTrigger::ResetElement() {
    if (colliders) colliders->SetEnabled(true);
}

void SwitchTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().layer() != PortalTriggerEnter::kRoleLayer || !other.gameObject().GetComponent<Ball>())
        return;
    if (colliders) colliders->SetEnabled(false);
    float blend = kDefaultBlend;
    // Only the direct parent is searched for an element, so one higher up does not change the
    // default blend.
    if (engine::Transform* parent = transform().parent()) {
        if (BaseElement* element = parent->gameObject().GetComponent<BaseElement>()) blend = element->blendTimeSwitch;
    }
    if (GameControllerForRuntime* ctrl = gameControllerForRuntime.Get()) ctrl->CameraChange(cameraType, blend);
}
