#pragma once
// Fades, locks or lets touches through a whole subtree.

#include "engine/core/Component.h"

namespace engine::ui {

class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    // Off: the subtree's graphics are not hit, so touches reach what lies below.
    bool blocksRaycasts = true;
    // Stops the groups above from counting here.
    bool ignoreParentGroups = false;

    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // What the groups on the object and above add up to for it.
    static Effect On(const GameObject& object);
};

}  // namespace engine::ui
