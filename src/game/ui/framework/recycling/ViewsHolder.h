#pragma once
// One shown (or spare) cell of a recycling scroll view: its root object and the item it shows.

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace recycling {

class ViewsHolder {
public:
    virtual ~ViewsHolder() = default;

    engine::Ref<engine::ui::RectTransform> root;

    virtual int ItemIndex() const { return itemIndex_; }
    virtual void SetItemIndex(int index) { itemIndex_ = index; }
    // Finds the views under the root; once, when the holder is made.
    virtual void CollectViews() {}

private:
    int itemIndex_ = -1;
};

}  // namespace recycling
