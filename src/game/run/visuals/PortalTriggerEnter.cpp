/*
 * Passes the role's entry into a trigger point on to the owning portal, which ignores the call if
 * its camera type does not match.
 */
#include "game/run/visuals/PortalTriggerEnter.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/run/visuals/Portal.h"

void PortalTriggerEnter::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().layer() != kRoleLayer) return;
    Portal* owner = portal.Get();
    if (!owner) return;
    if (index == 4) {
        owner->CameraChange_2D_3D_One();
    } else if (index == 3) {
        owner->CameraChange_3D_2D_One();
    }
}
