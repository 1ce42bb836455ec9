#pragma once
// A recycling list's holder: the cell on its root, kept told which item it shows.

#include "engine/core/GameObject.h"
#include "game/ui/framework/UIComponent/UIRecyclableCell.h"
#include "game/ui/framework/recycling/ViewsHolder.h"

namespace UIFramework::UIComponent {

class UIListViewItemHolder : public recycling::ViewsHolder {
public:
    engine::Ref<UIRecyclableCell> cell;

    int ItemIndex() const override { return ViewsHolder::ItemIndex(); }
    void SetItemIndex(int index) override {
        ViewsHolder::SetItemIndex(index);
        if (cell) cell->m_ItemIndex = index;
    }
    void CollectViews() override {
        if (root) cell = root->gameObject().GetComponent<UIRecyclableCell>();
        if (cell) cell->m_ItemIndex = ItemIndex();
        ViewsHolder::CollectViews();
    }
};

}  // namespace UIFramework::UIComponent
