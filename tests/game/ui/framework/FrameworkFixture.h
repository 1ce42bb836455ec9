#pragma once
// A bare runtime with one canvas of 1080x1920 units on a screen of as many pixels, for the UI
// framework's components, and a recycling list over a view of 600x1000 units.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"
#include "game/ui/framework/UIComponent/UIListView.h"

namespace test {

namespace ui = engine::ui;
using UIFramework::UIComponent::UIListView;
using UIFramework::UIComponent::UIRecyclableCell;

// A cell template with a picture to take touches.
inline engine::Template Cell(const std::string& ident, float size = 0, bool changeless = true) {
    return engine::Template("Row" + ident, [=](engine::Transform* parent) -> engine::GameObject& {
        auto& rect = ui::RectTransform::Create("Row" + ident);
        if (parent) rect.transform().SetParent(parent, false);
        rect.gameObject().AddComponent<ui::Image>();
        auto& cell = rect.gameObject().AddComponent<UIRecyclableCell>();
        cell.m_Identifier = ident;
        cell.m_ItemSize = size;
        cell.m_Changeless = changeless;
        return rect.gameObject();
    });
}

class FrameworkTest : public engine::ui::testing::UiTest {
protected:
    // The list is made in one instantiation, so that it wakes with its fields filled.
    UIListView& MakeList(std::vector<engine::Template> cells, float defaultSize = 100,
                         const std::function<void(UIListView&)>& fill = nullptr) {
        engine::InstantiateScope scope;
        auto& rect = ui::RectTransform::Create("List", canvasRect);
        rect.SetSizeDelta({600, 1000});
        auto& list = rect.gameObject().AddComponent<UIListView>();
        list.parameters.cellPrefabs = std::move(cells);
        list.parameters.DefaultItemSize = defaultSize;
        list.movementType = ui::ScrollRect::MovementType::Unrestricted;
        if (fill) fill(list);
        list.onCellUpdate.AddListener(list, [this](auto&, UIRecyclableCell& cell, int, int index) {
            shows[&cell] = index;
            ++updates;
        });
        list.onCellCreate.AddListener(list, [this](auto&, UIRecyclableCell&, int, int) { ++creates; });
        return list;
    }

    // Cells alive under the list's content, shown or spare.
    static int LiveCells(UIListView& list) {
        int n = 0;
        for (UIRecyclableCell* cell : list.content->gameObject().GetComponentsInChildren<UIRecyclableCell>(true)) {
            if (!cell->gameObject().IsDestroying()) ++n;
        }
        return n;
    }

    std::map<UIRecyclableCell*, int> shows;
    int updates = 0, creates = 0;
};

}  // namespace test
