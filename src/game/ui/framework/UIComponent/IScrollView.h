#pragma once
// What a recycling list offers its cells and its pull control.

#include "game/ui/framework/UIComponent/UIRefreshControl.h"

namespace engine {
class GameObject;
}

namespace UIFramework::UIComponent {

class UIRecyclableCell;

class IScrollView {
public:
    virtual ~IScrollView() = default;

    virtual void OnCellClick(UIRecyclableCell& cell, engine::GameObject* go) = 0;
    virtual void OnCellLongClick(UIRecyclableCell& cell, engine::GameObject* go, int repeatCount) = 0;
    // Keeps `distance` of room at the pulled edge until OnEndRefreshing.
    virtual void OnBeginRefreshing(UIRefreshControl::Direction dir, float distance) = 0;
    virtual void OnEndRefreshing() = 0;
};

}  // namespace UIFramework::UIComponent
