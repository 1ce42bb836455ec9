/*
 * Building blocks that the element templates combine into whole objects. PerLook and Judgements
 * both walk the looks from 0 upwards and append one entry for each, so the same index in a model
 * list and in an effect list means the same look.
 */
#include "content/run/elements/ElementParts.h"

#include "content/run/models/Effects.h"
#include "content/run/models/Shared.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/run/elements/BaseElement.h"

namespace content::run::elements {

engine::GameObject& Root(engine::Transform* parent, const std::string& name) {
    return engine::GameObject::Create(name, parent);
}

// The collider stores full sizes, hence the doubling: half extents of (1, 0.5, 2) give a size of
// (2, 1, 4).
engine::BoxCollider& Box(engine::GameObject& object, Vec3 half, Vec3 centre) {
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = half * 2.0f;
    box.center = centre;
    return box;
}

void RoleBody(engine::GameObject& object, float radius) {
    object.AddComponent<engine::Rigidbody>();
    auto& sphere = object.AddComponent<engine::SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = radius;
}

// The build function must return the model's own top object, since that is what gets renamed,
// hidden and listed. Hidden models stay in the list, so they can still be reached by look index.
Models PerLook(engine::Transform& parent, int set, const LookBuild& build) {
    Models models;
    for (int look = 0; look < kLookCount; ++look) {
        engine::GameObject& model = build(parent, LookOf(set, look));
        model.SetName(model.name() + std::to_string(look));
        model.SetActive(look == 0);
        models.emplace_back(model);
    }
    return models;
}

// Appends to the element's lists without clearing them, so a second call on the same element would
// break the match between index and look.
void Judgements(BaseElement& element, engine::Transform& root, int set) {
    for (int look = 0; look < kLookCount; ++look) {
        element.goModelEffect.emplace_back(BuildPerfectEffect(root, LookOf(set, look).perfect));
        element.goModelGreatEffect.emplace_back(BuildGreatEffect(root, LookOf(set, look).great));
    }
}

engine::Animator& Animate(engine::GameObject& object, motions::Controller controller) {
    auto& animator = object.AddComponent<engine::Animator>();
    animator.controller = std::move(controller);
    return animator;
}

}  // namespace content::run::elements
