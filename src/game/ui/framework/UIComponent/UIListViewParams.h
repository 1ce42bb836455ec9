#pragma once
// A recycling list's set-up: the scroll view's, plus its cell templates. With two or more
// templates each item names its template by identifier, and fixed-size templates give their
// items that size.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/ui/framework/recycling/ScrollViewParams.h"

namespace UIFramework::UIComponent {

class UIRecyclableCell;

struct UIListViewParams : recycling::ScrollViewParams {
    // Each builds a cell whose root carries a UIRecyclableCell.
    std::vector<engine::Template> cellPrefabs;
    // Made only for two or more templates.
    std::map<std::string, float> m_CellPrefabSizes;
    bool hasCellPrefabSizes = false;
    // One switched-off instance of each template, read for its cell's identifier and size.
    std::vector<engine::Ref<UIRecyclableCell>> prefabCells;

    void InitIfNeeded(engine::ui::RectTransform& view) override;
    bool TryGetCellSize(const std::string& ident, float& size) const;
};

}  // namespace UIFramework::UIComponent
