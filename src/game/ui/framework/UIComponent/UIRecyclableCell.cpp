/*
 * Runs a cell's CollectViews on its own rect when the cell awakes.
 */
#include "game/ui/framework/UIComponent/UIRecyclableCell.h"

#include "engine/ui/RectTransform.h"

namespace UIFramework::UIComponent {

void UIRecyclableCell::Awake() { CollectViews(engine::ui::RectTransform::Of(gameObject())); }

}  // namespace UIFramework::UIComponent
