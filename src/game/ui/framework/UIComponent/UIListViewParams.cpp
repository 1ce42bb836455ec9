/*
 * Makes a sleeping instance of each cell template so that identifiers and fixed sizes can be read
 * from real cells, then answers size lookups from the table built from them. InitIfNeeded must run
 * before TryGetCellSize can succeed, and with fewer than two templates the lookup keeps answering
 * false with a size of 0.
 */
#include "game/ui/framework/UIComponent/UIListViewParams.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/UIComponent/UIRecyclableCell.h"

namespace UIFramework::UIComponent {

void UIListViewParams::InitIfNeeded(engine::ui::RectTransform& view) {
    // The templates' instances stay asleep under a switched-off holder.
    auto& shelf = engine::ui::RectTransform::Create("CellPrefabs", &view);
    shelf.gameObject().SetActive(false);
    prefabCells.clear();
    for (const engine::Template& prefab : cellPrefabs) {
        if (!prefab) throw std::runtime_error("recycling list: an empty cell template");
        engine::GameObject& made = prefab.Instantiate(&shelf.transform());
        auto* cell = made.GetComponent<UIRecyclableCell>();
        if (!cell)
            throw std::runtime_error("recycling list: cell template " + prefab.name() + " has no UIRecyclableCell");
        prefabCells.emplace_back(cell);
    }
    if (prefabCells.size() >= 2) {
        m_CellPrefabSizes.clear();
        hasCellPrefabSizes = true;
        bool first = true;
        for (const auto& cell : prefabCells) {
            // Cells of varying size stay out of the table, so a lookup of their identifier fails.
            if (!cell->m_Changeless) continue;
            m_CellPrefabSizes[cell->m_Identifier] = cell->m_ItemSize;
            // The first fixed-size template sets the default: sizes 80 then 120 give 80.
            if (first) DefaultItemSize = cell->m_ItemSize;
            first = false;
        }
    }
    ScrollViewParams::InitIfNeeded(view);
}

bool UIListViewParams::TryGetCellSize(const std::string& ident, float& size) const {
    size = 0;
    if (!hasCellPrefabSizes) return false;
    const auto it = m_CellPrefabSizes.find(ident);
    if (it == m_CellPrefabSizes.end()) return false;
    size = it->second;
    return true;
}

}  // namespace UIFramework::UIComponent
