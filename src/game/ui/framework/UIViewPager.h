#pragma once
// Turns a scroll view into a pager: the content's children are pages whose anchors are
// normalized positions; a drag that ends glides to an anchor, pulled back toward the current page
// by `damping`, and page events report the page under the view while dragging, while gliding and
// when the glide ends. An optional toggle root serves as page tabs.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

class UIToggleRoot;

class UIViewPager : public engine::Component, public engine::ui::EndDragHandler, public engine::ui::DragHandler {
public:
    enum class MoveDirection { Horizontal = 0, Vertical = 1 };
    // FullPage: one anchor per child; Grid: one per child but two; Switch: the anchors 0 and 1.
    enum class LayoutMode { FullPage = 0, Grid = 1, Switch = 2 };

    struct Position {
        float x = 0, y = 0;
        Position() = default;
        Position(float x_, float y_) : x(x_), y(y_) {}
    };

    MoveDirection direction = MoveDirection::Horizontal;
    LayoutMode layoutMode = LayoutMode::FullPage;
    engine::Ref<engine::ui::ScrollRect> scrollView;
    engine::Ref<engine::ui::RectTransform> contentRect;
    float damping = 0;
    // Fraction of the glide done per second.
    float moveSpeed = 0.8f;
    // Children shown in one viewport, for sizing the content.
    int singlePageCount = 1;
    bool autoSplit = true;
    bool autoContent = true;
    std::vector<float> points;
    int currentIndex = 0;
    bool isScrollEnd = true;
    std::function<void(int)> onPageMoveEnd;
    std::function<void(int, Position)> onPageMove;
    engine::Ref<UIToggleRoot> uiToggleRoot;

    void InitViews();
    // Anchor `index` on a horizontal pager, anchor count - 1 - index on a vertical one.
    void Move(int index);
    void MoveTop();
    void SetViewPagerEvent(std::function<void(int, Position)> move, std::function<void(int)> moveEnd);
    virtual void OnPageMove(int page, Position position);
    virtual void OnPageMoveEnd(int page);
    int GetLimitPage(float value) const;
    std::vector<int> GetAdjoinPage(float value) const;
    engine::Routine MoveScrollHorizontal(float target);
    engine::Routine MoveScrollVertical(float target);

    void OnEndDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;

protected:
    void OnEnable() override;

private:
    float AxisPosition() const;
    engine::Routine Glide(float target, bool horizontal);
    bool enabledOnce_ = false;
};
