#pragma once
// Which UI roles a component plays, worked out once per component: the per-frame walks ask this
// of every component of every element, and a failed dynamic cast through these hierarchies costs
// a string comparison per base.

#include <cstdint>

namespace engine {
class Component;
}

namespace engine::ui {

enum ComponentKind : std::uint32_t {
    kRectTransform = 1u << 0,
    kCanvas = 1u << 1,
    kCanvasGroup = 1u << 2,
    kRectMask = 1u << 3,
    kGraphic = 1u << 4,
    kRaycastFilter = 1u << 5,
    kLayoutSource = 1u << 6,
    kLayoutController = 1u << 7,
};

class LayoutSource;
class LayoutController;

std::uint32_t KindsOf(const Component& component);
// The component as the layout sees it: none where it plays no such role.
struct LayoutRoles {
    LayoutSource* source = nullptr;
    LayoutController* controller = nullptr;
};
LayoutRoles LayoutRolesOf(Component& component);
// Forgets every component; for Runtime::Reset.
void ForgetComponentKinds();

}  // namespace engine::ui
