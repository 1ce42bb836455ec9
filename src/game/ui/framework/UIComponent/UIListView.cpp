/*
 * Joins a recycling scroll view to cells made from templates and reports what happens to them
 * through events. Changes to the items only adjust the count and the identifiers and mark the list
 * dirty; the next Update rebuilds it once for all of them and then restores the position or
 * carries out a waiting scroll. During the rebuild the base class calls back here to create, fill,
 * measure and recycle cells. The identifiers in m_DataIdents run parallel to the items and decide
 * which template, and which used cell, suits an item.
 */
#include "game/ui/framework/UIComponent/UIListView.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/core/LogManager.h"
#include "game/ui/framework/UIComponent/UIListViewItemHolder.h"
#include "game/ui/framework/recycling/ScrollSnapper.h"

namespace UIFramework::UIComponent {

namespace ui = engine::ui;
using Direction = UIRefreshControl::Direction;

void UIListView::Awake() {
    RecyclingScrollView::Awake();
    // A looping list has no end to pull at, so it gets no refresh control, and the drag handlers
    // below test for that.
    if (!parameters.loopItems) refreshControl = gameObject().GetComponent<UIRefreshControl>();
}

void UIListView::OnInitialized() {
    if (recycling::ScrollSnapper* snapper = parameters.snapper.Get()) {
        snapper->onSnappingEnded.AddListener(
            *this, [this](int itemIndex) { onSnappingCompleted.Invoke(*this, 0, itemIndex); });
    }
}

// A vertical list turns the base position round: 0.75 there reads as 0.25 here. SetScrollPosition
// turns it back the same way, so a value read here can be written again.
double UIListView::scrollPosition() const {
    const double position = GetNormalizedPosition();
    return parameters.IsHorizontal() ? position : 1.0 - position;
}

void UIListView::SetScrollPosition(double value) {
    SetNormalizedPosition(parameters.IsHorizontal() ? value : 1.0 - value);
}

// Records `count` copies of one identifier: with a, b recorded, inserting two c at 1 gives a, c,
// c, b. Without an identifier only the count grows, so a list that uses them must pass one on each
// insertion to keep them in line with the items. A bad index throws before the count changes.
void UIListView::InsertRange(int index, int count, const std::string* ident) {
    if (ident) {
        if (!m_DataIdents) m_DataIdents = std::make_unique<std::vector<std::string>>();
        if (index < 0 || index > static_cast<int>(m_DataIdents->size())) {
            throw std::out_of_range("recycling list: identifiers inserted outside the recorded ones");
        }
        m_DataIdents->insert(m_DataIdents->begin() + index, static_cast<size_t>(count), *ident);
    }
    m_ItemCount += count;
    m_Dirty = true;
}

void UIListView::RemoveRange(int index, int count) {
    if (m_DataIdents) {
        // With 5 identifiers, index 3 and count 2 just fit, while count 3 throws. The range is
        // checked only when identifiers are recorded; otherwise just the count matters.
        if (index < 0 || count < 0 || index + count > static_cast<int>(m_DataIdents->size())) {
            throw std::out_of_range("recycling list: identifiers removed outside the recorded ones");
        }
        m_DataIdents->erase(m_DataIdents->begin() + index, m_DataIdents->begin() + index + count);
    }
    m_ItemCount -= count;
    m_Dirty = true;
}

void UIListView::Clear(bool keepPosition) {
    m_ItemCount = 0;
    // Even false is a stored choice here: it makes Update set position 0, whereas an empty
    // m_KeepPosition makes it set none.
    m_KeepPosition = keepPosition;
    if (m_DataIdents) m_DataIdents->clear();
    StopMovement();
    m_Dirty = true;
}

void UIListView::Refresh(bool keepVelocity) {
    m_KeepPosition = true;
    m_KeepVelocity = keepVelocity;
    m_Dirty = true;
}

void UIListView::Update() {
    if (!m_Dirty) return;
    // The position has to be read before the reset below replaces the items it belongs to.
    const double position = m_KeepPosition.value_or(false) ? scrollPosition() : 0.0;
    if (parameters.loopItems) ResetItems(0);
    // Cleared before the main reset, so that a change made by a cell listener during it marks the
    // list dirty again for the next Update.
    m_Dirty = false;
    ResetItems(m_ItemCount, false, m_KeepVelocity);
    // A waiting scroll wins over a kept position.
    if (m_ScrollToDataIndex >= 0) {
        DoScrollTo(m_ScrollToDataIndex, m_ScrollToDuration, m_ScrollToNormalizedOffsetFromViewportStart,
                   m_ScrollToNormalizedPositionOfItemPivotToUse, m_ScrollToOnDone);
    } else if (m_KeepPosition.has_value()) {
        SetScrollPosition(position);
    }
    m_KeepPosition.reset();
    m_KeepVelocity = false;
}

// Null when the item has no visible cell. The cast relies on CreateViewsHolder making no other
// kind of holder.
UIRecyclableCell* UIListView::GetCellByIndex(int index) const {
    auto* holder = static_cast<UIListViewItemHolder*>(GetItemViewsHolderIfVisible(index));
    return holder ? holder->cell.Get() : nullptr;
}

UIRecyclableCell* UIListView::GetFirstVisibleCell() const {
    auto* holder = static_cast<UIListViewItemHolder*>(GetItemViewsHolder(0));
    return holder ? holder->cell.Get() : nullptr;
}

void UIListView::ScrollTo(int dataIndex, float duration, float normalizedOffsetFromViewportStart,
                          float normalizedPositionOfItemPivotToUse, std::function<void()> onDone) {
    // While changes wait, the layout does not yet match the items, so the request is kept for
    // Update. A second request before then replaces the first.
    if (m_Dirty) {
        m_ScrollToDataIndex = dataIndex;
        m_ScrollToDuration = duration;
        m_ScrollToNormalizedOffsetFromViewportStart = normalizedOffsetFromViewportStart;
        m_ScrollToNormalizedPositionOfItemPivotToUse = normalizedPositionOfItemPivotToUse;
        m_ScrollToOnDone = std::move(onDone);
        return;
    }
    DoScrollTo(dataIndex, duration, normalizedOffsetFromViewportStart, normalizedPositionOfItemPivotToUse,
               std::move(onDone));
}

void UIListView::DoScrollTo(int dataIndex, float duration, float normalizedOffsetFromViewportStart,
                            float normalizedPositionOfItemPivotToUse, std::function<void()> onDone) {
    if (duration > 0) {
        SmoothScrollTo(dataIndex, duration, normalizedOffsetFromViewportStart, normalizedPositionOfItemPivotToUse,
                       std::move(onDone));
    } else {
        RecyclingScrollView::ScrollTo(dataIndex, normalizedOffsetFromViewportStart, normalizedPositionOfItemPivotToUse);
    }
    // A negative index means that no scroll is waiting. The arguments were taken by value, so
    // clearing the members does not disturb a call that Update made from them.
    m_ScrollToDataIndex = -1;
    m_ScrollToDuration = 0;
    m_ScrollToNormalizedOffsetFromViewportStart = 0;
    m_ScrollToNormalizedPositionOfItemPivotToUse = 0;
    m_ScrollToOnDone = nullptr;
}

// The pointer leads into the vector, so it holds only until the identifiers change.
const std::string* UIListView::IdentOf(int itemIndex) const {
    if (!m_DataIdents || itemIndex < 0 || itemIndex >= static_cast<int>(m_DataIdents->size())) return nullptr;
    return &(*m_DataIdents)[static_cast<size_t>(itemIndex)];
}

std::unique_ptr<recycling::ViewsHolder> UIListView::CreateViewsHolder(int itemIndex) {
    const auto& prefabs = parameters.cellPrefabs;
    if (prefabs.empty()) throw std::runtime_error("recycling list: no cell template");
    size_t chosen = 0;
    if (prefabs.size() >= 2) {
        const std::string* ident = IdentOf(itemIndex);
        bool found = false;
        // prefabCells runs parallel to cellPrefabs, so an index found in one picks from the other:
        // with templates a and b, an item marked b gets index 1. A template with an empty
        // identifier is never matched.
        for (size_t i = 0; ident && i < parameters.prefabCells.size(); ++i) {
            const auto& cell = parameters.prefabCells[i];
            if (cell && !cell->m_Identifier.empty() && cell->m_Identifier == *ident) {
                chosen = i;
                found = true;
                break;
            }
        }
        // Callers name a template for every item; one that does not gets the first.
        if (!found) LogManager::LogWarning("recycling list: no cell template for item " + std::to_string(itemIndex));
    }
    auto holder = std::make_unique<UIListViewItemHolder>();
    engine::GameObject& made = prefabs[chosen].Instantiate(&content->transform());
    made.SetActive(true);
    holder->root = ui::RectTransform::Of(made);
    holder->SetItemIndex(itemIndex);
    holder->CollectViews();
    if (!holder->cell)
        throw std::runtime_error("recycling list: cell template " + prefabs[chosen].name() +
                                 " has no UIRecyclableCell");
    // Set before the listeners run, so they receive a cell that already knows its list.
    holder->cell->m_ScrollView = this;
    onCellCreate.Invoke(*this, *holder->cell, 0, itemIndex);
    return holder;
}

void UIListView::UpdateViewsHolder(recycling::ViewsHolder& holder) {
    auto& h = static_cast<UIListViewItemHolder&>(holder);
    // Without a listener nothing fills the cell, so there is nothing new to measure.
    if (onCellUpdate.listenerCount() == 0 || !h.cell) return;
    onCellUpdate.Invoke(*this, *h.cell, 0, h.ItemIndex());
    // The size is measured after the listener has filled the cell, and kept in it until
    // UpdateItemSizeOnTwinPass hands it out. A cell marked m_Changeless skips both the measuring
    // and the extra pass.
    if (!h.cell->m_Changeless) {
        h.cell->m_ItemSize = ForceRebuildViewsHolderAndGetSize(h);
        ScheduleComputeVisibilityTwinPass(false);
    }
}

float UIListView::UpdateItemSizeOnTwinPass(recycling::ViewsHolder& holder) {
    auto& h = static_cast<UIListViewItemHolder&>(holder);
    return h.cell ? h.cell->m_ItemSize : static_cast<float>(parameters.DefaultItemSize);
}

void UIListView::OnBeforeRecycleOrDisableViewsHolder(recycling::ViewsHolder& holder, int newItemIndex) {
    auto& h = static_cast<UIListViewItemHolder&>(holder);
    // An index of -1 means that no new item takes the cell over; the listener then gets -1 for
    // both numbers.
    if (h.cell) onCellRecycle.Invoke(*this, *h.cell, newItemIndex == -1 ? -1 : 0, newItemIndex);
}

// With a single template any cell will do. With several, a cell marked a cannot serve an item
// marked b, since it was built from another template; an item without an identifier takes any
// cell.
bool UIListView::IsRecyclable(recycling::ViewsHolder& holder, int indexOfItemThatWillBecomeVisible) {
    if (parameters.cellPrefabs.size() < 2) return true;
    const std::string* ident = IdentOf(indexOfItemThatWillBecomeVisible);
    if (!ident) return true;
    auto& h = static_cast<UIListViewItemHolder&>(holder);
    return h.cell && h.cell->m_Identifier == *ident;
}

void UIListView::CollectItemsSizes(recycling::ItemCountChangeMode mode, int count, int /*indexIfInsertingOrRemoving*/) {
    // Sizes are set in advance only on a full reset, and only if the templates can differ and each
    // item has an identifier. The last test also keeps the loop below inside the vector.
    if (mode != recycling::ItemCountChangeMode::Reset || count <= 0 || parameters.cellPrefabs.size() < 2 ||
        !m_DataIdents || static_cast<int>(m_DataIdents->size()) < count) {
        return;
    }
    BeginChangingItemsSizes(0);
    // Sizes are given in item order from 0, between the Begin and End calls; an identifier without
    // a known size gets the default.
    for (int i = 0; i < count; ++i) {
        float size = 0;
        if (!parameters.TryGetCellSize((*m_DataIdents)[static_cast<size_t>(i)], size))
            size = parameters.DefaultItemSize;
        SetItemSize(i, size);
    }
    EndChangingItemsSizes();
}

void UIListView::ScrollPositionChanged(double normalizedPosition) {
    onScrollPositionChanged.Invoke(*this, normalizedPosition);
}

void UIListView::OnCellClick(UIRecyclableCell& cell, engine::GameObject* go) {
    onCellClick.Invoke(*this, cell, go, 0, cell.m_ItemIndex);
}

void UIListView::OnCellLongClick(UIRecyclableCell& cell, engine::GameObject* go, int repeatCount) {
    // A held press raises the long click once, at repeat 1, and the repeat click on each call,
    // that first one included.
    if (repeatCount == 1) onCellLongClick.Invoke(*this, cell, go, 0, cell.m_ItemIndex);
    onCellRepeatClick.Invoke(*this, cell, go, 0, cell.m_ItemIndex, repeatCount);
}

// Every direction but PullDown maps to the far edge, None included, so callers rule None out
// first.
int& UIListView::PaddingOf(Direction dir) {
    recycling::ContentPadding& pad = parameters.contentPadding;
    if (dir == Direction::PullDown) return parameters.IsHorizontal() ? pad.left : pad.top;
    return parameters.IsHorizontal() ? pad.right : pad.bottom;
}

void UIListView::OnBeginRefreshing(Direction dir, float distance) {
    m_LastPullRefreshDistance = distance;
    m_LastPullRefreshDirection = dir;
    SetDragEnabled(false);
    if (dir != Direction::None) {
        int& padding = PaddingOf(dir);
        // Saved before it is widened, so that OnEndRefreshing can put it back. A second begin
        // without an end would save the widened value. The distance loses its fraction: padding 10
        // and distance 60.8 give 70.
        m_LastContentPaddingInset = padding;
        padding += static_cast<int>(distance);
    }
    RecomputeLayout();
}

void UIListView::OnEndRefreshing() {
    if (m_LastPullRefreshDirection == Direction::None) return;
    SetDragEnabled(true);
    PaddingOf(m_LastPullRefreshDirection) = m_LastContentPaddingInset;
    RecomputeLayout();
    if (m_LastPullRefreshDirection == Direction::PullDown) {
        // Dropping the extra padding would make the items jump, so the content is moved by the
        // same distance: padding 70 becomes 10 with an inset of 60, and the first item stays at
        // 70.
        SetContentVirtualInsetFromViewportStart(m_LastPullRefreshDistance, true);
    }
    // Cleared last, because the steps above still need the direction; a repeated call then returns
    // at once.
    m_LastPullRefreshDirection = Direction::None;
}

void UIListView::OnBeginDrag(ui::PointerEventData& e) {
    RecyclingScrollView::OnBeginDrag(e);
    // The control is not told of drags while a refresh is running.
    if (refreshControl && !refreshControl->m_PullRefreshing) refreshControl->OnBeginDragInternal();
}

void UIListView::OnDrag(ui::PointerEventData& e) {
    // Drag moves are dropped while the pointer is over nothing that the raycast hits.
    if (e.pointerCurrentRaycast) RecyclingScrollView::OnDrag(e);
}

void UIListView::OnEndDrag(ui::PointerEventData& e) {
    RecyclingScrollView::OnEndDrag(e);
    if (refreshControl && !refreshControl->m_PullRefreshing) refreshControl->OnEndDragInternal();
}

}  // namespace UIFramework::UIComponent
