#pragma once
// The list for long scrolling lists: only the cells in view are alive, recycled as the list moves.
//
// Callers change only the item count and each item's cell template (by identifier); the list
// rebuilds once, in its next frame step, and asks for each shown cell's contents through
// onCellUpdate. A scroll-to issued before that rebuild waits for it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/UiEvent.h"
#include "game/ui/framework/UIComponent/IScrollView.h"
#include "game/ui/framework/UIComponent/UIListViewParams.h"
#include "game/ui/framework/UIComponent/UIRecyclableCell.h"
#include "game/ui/framework/UIComponent/UIRefreshControl.h"
#include "game/ui/framework/recycling/RecyclingScrollView.h"

namespace UIFramework::UIComponent {

class UIListView : public recycling::RecyclingScrollView, public IScrollView {
public:
    using OnScrollViewCellEvent = engine::ui::UiEvent<IScrollView&, UIRecyclableCell&, int, int>;
    using OnScrollViewCellClickEvent =
        engine::ui::UiEvent<IScrollView&, UIRecyclableCell&, engine::GameObject*, int, int>;
    using OnScrollViewCellRepeatClickEvent =
        engine::ui::UiEvent<IScrollView&, UIRecyclableCell&, engine::GameObject*, int, int, int>;
    using OnSnappingCompleted = engine::ui::UiEvent<IScrollView&, int, int>;
    using OnScrollPositionChanged = engine::ui::UiEvent<IScrollView&, double>;

    // Arguments: the list, the cell, the category (0, or -1 for a cell being switched off) and
    // the item index.
    OnScrollViewCellEvent onCellCreate;
    OnScrollViewCellEvent onCellUpdate;
    OnScrollViewCellEvent onCellRecycle;
    OnScrollViewCellClickEvent onCellClick;
    OnScrollViewCellClickEvent onCellLongClick;
    OnScrollViewCellRepeatClickEvent onCellRepeatClick;
    OnSnappingCompleted onSnappingCompleted;
    OnScrollPositionChanged onScrollPositionChanged;

    UIListViewParams parameters;

    bool m_Dirty = false;
    int m_ItemCount = 0;
    bool m_KeepVelocity = false;
    // True restores the position at the rebuild, false goes to the start, unset leaves it.
    std::optional<bool> m_KeepPosition;
    std::unique_ptr<std::vector<std::string>> m_DataIdents;
    engine::Ref<UIRefreshControl> refreshControl;
    int m_ScrollToDataIndex = -1;
    float m_ScrollToNormalizedOffsetFromViewportStart = 0;
    float m_ScrollToNormalizedPositionOfItemPivotToUse = 0;
    float m_ScrollToDuration = 0;
    std::function<void()> m_ScrollToOnDone;
    int m_LastContentPaddingInset = 0;
    float m_LastPullRefreshDistance = 0;
    UIRefreshControl::Direction m_LastPullRefreshDirection = UIRefreshControl::Direction::None;

    // The item count of the last rebuild.
    int dataCount() const { return GetItemsCount(); }
    // 0 at the start edge, 1 at the end edge, on both axes.
    double scrollPosition() const;
    void SetScrollPosition(double value);

    void AddOne() { InsertRange(m_ItemCount, 1, nullptr); }
    void AddOne(const std::string& ident) { InsertRange(m_ItemCount, 1, &ident); }
    void AddRange(int count) { InsertRange(m_ItemCount, count, nullptr); }
    void AddRange(int count, const std::string& ident) { InsertRange(m_ItemCount, count, &ident); }
    void InsertOne(int index) { InsertRange(index, 1, nullptr); }
    void InsertOne(int index, const std::string& ident) { InsertRange(index, 1, &ident); }
    void InsertRange(int index, int count) { InsertRange(index, count, nullptr); }
    void InsertRange(int index, int count, const std::string* ident);
    void RemoveOne(int index) { RemoveRange(index, 1); }
    void RemoveRange(int index, int count);
    void Clear(bool keepPosition);
    void Refresh(bool keepVelocity);

    UIRecyclableCell* GetCellByIndex(int index) const;
    int GetIndexByCell(const UIRecyclableCell& cell) const { return cell.m_ItemIndex; }
    UIRecyclableCell* GetFirstVisibleCell() const;
    void JumpTo(int dataIndex) { ScrollTo(dataIndex, 0, 0, 0, nullptr); }
    void JumpTo(int dataIndex, float offset, float pivot) { ScrollTo(dataIndex, 0, offset, pivot, nullptr); }
    void ScrollTo(int dataIndex, float duration) { ScrollTo(dataIndex, duration, 0, 0, nullptr); }
    void ScrollTo(int dataIndex, float duration, std::function<void()> onDone) {
        ScrollTo(dataIndex, duration, 0, 0, std::move(onDone));
    }
    void ScrollTo(int dataIndex, float duration, float offset, float pivot) {
        ScrollTo(dataIndex, duration, offset, pivot, nullptr);
    }
    void ScrollTo(int dataIndex, float duration, float normalizedOffsetFromViewportStart,
                  float normalizedPositionOfItemPivotToUse, std::function<void()> onDone);
    void DoScrollTo(int dataIndex, float duration, float normalizedOffsetFromViewportStart,
                    float normalizedPositionOfItemPivotToUse, std::function<void()> onDone);

    // IScrollView
    void OnCellClick(UIRecyclableCell& cell, engine::GameObject* go) override;
    void OnCellLongClick(UIRecyclableCell& cell, engine::GameObject* go, int repeatCount) override;
    void OnBeginRefreshing(UIRefreshControl::Direction dir, float distance) override;
    void OnEndRefreshing() override;

    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

protected:
    recycling::ScrollViewParams& Params() override { return parameters; }
    std::unique_ptr<recycling::ViewsHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(recycling::ViewsHolder& holder) override;
    void OnBeforeRecycleOrDisableViewsHolder(recycling::ViewsHolder& holder, int newItemIndex) override;
    bool IsRecyclable(recycling::ViewsHolder& holder, int indexOfItemThatWillBecomeVisible) override;
    void CollectItemsSizes(recycling::ItemCountChangeMode mode, int count, int indexIfInsertingOrRemoving) override;
    float UpdateItemSizeOnTwinPass(recycling::ViewsHolder& holder) override;
    void OnInitialized() override;
    void ScrollPositionChanged(double normalizedPosition) override;

    void Awake() override;
    void Update() override;

private:
    // The item's recorded identifier, or none.
    const std::string* IdentOf(int itemIndex) const;
    int& PaddingOf(UIRefreshControl::Direction dir);
};

}  // namespace UIFramework::UIComponent
