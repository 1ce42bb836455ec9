/*
 * Builds a display-only body from a role template and sets render layers through a whole object
 * tree.
 */
#include "game/meta/shop/PreviewParts.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/run/role/Ball.h"

engine::GameObject* RoleBody(const std::string& templateName, engine::Transform& parent) {
    const engine::Template look = engine::Resources::LoadTemplate(templateName);
    if (!look) return nullptr;
    auto& holder = engine::GameObject::Create("RoleBodyHolder", &parent);
    holder.SetActive(false);
    engine::GameObject& whole = look.Instantiate(&holder.transform());
    // The search has to include inactive objects, since the holder above keeps the whole copy
    // switched off.
    Ball* ball = whole.GetComponentInChildren<Ball>(true);
    engine::GameObject* body = ball && ball->ballModelObj ? ball->ballModelObj.Get() : &whole;
    // Moved out before the holder is destroyed, which takes along whatever is still under it.
    body->transform().SetParent(&parent, false);
    engine::Destroy(&holder);
    return body;
}

void SetLayerRecursively(engine::GameObject& go, int layer) {
    go.SetLayer(layer);
    for (engine::Transform* child : go.transform().children()) SetLayerRecursively(child->gameObject(), layer);
}
