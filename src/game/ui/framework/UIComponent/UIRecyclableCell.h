#pragma once
// The component on every cell template of a recycling list: which template it is, whether its
// size is fixed, and the item it shows.

#include <string>

#include "engine/core/Component.h"

namespace engine::ui {
class RectTransform;
}

namespace UIFramework::UIComponent {

class IScrollView;

class UIRecyclableCell : public engine::Component {
public:
    std::string m_Identifier;
    bool m_Changeless = true;
    // The fixed size, or the last one measured; canvas units along the list's axis.
    float m_ItemSize = 0;
    int m_ItemIndex = -1;
    IScrollView* m_ScrollView = nullptr;

    const std::string& identifier() const { return m_Identifier; }
    bool changeless() const { return m_Changeless; }
    float itemSize() const { return m_ItemSize; }
    void SetItemSize(float size) { m_ItemSize = size; }
    int itemIndex() const { return m_ItemIndex; }
    void SetItemIndex(int index) { m_ItemIndex = index; }
    IScrollView* scrollView() const { return m_ScrollView; }
    void SetScrollView(IScrollView* view) { m_ScrollView = view; }

    // Finds the cell's views; once, when the cell first becomes active.
    virtual void CollectViews(engine::ui::RectTransform& /*root*/) {}

protected:
    void Awake() override;
};

}  // namespace UIFramework::UIComponent
