#pragma once
// One trigger point of a portal. Only index 3 and index 4 react, and only to the role's layer.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Portal;

class PortalTriggerEnter : public engine::Component {
public:
    // The physics layer the role's template sits on.
    static constexpr int kRoleLayer = 6;

    engine::Ref<Portal> portal;  // template
    int index = 0;               // template

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
