#pragma once
// A scroll view for long lists that keeps only the cells in view, and a few switched-off spares,
// alive. A data source derives from it: it says how many items there are, makes a holder for an
// item, and fills a holder when it comes to show an item.
//
// The content rectangle is as long as all items together; every cell sits where its item lies in
// it, so dragging, inertia and the elastic ends are the toolkit's own. Sizes are canvas units.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/framework/recycling/IScrollRectProxy.h"
#include "game/ui/framework/recycling/ScrollViewParams.h"
#include "game/ui/framework/recycling/ViewsHolder.h"

namespace recycling {

enum class ItemCountChangeMode { Reset, Insert, Remove };

class RecyclingScrollView : public engine::ui::ScrollRect, public IScrollRectProxy {
public:
    int GetItemsCount() const { return static_cast<int>(sizes_.size()); }
    // 1 at the start edge of a vertical view, 0 at that of a horizontal one.
    double GetNormalizedPosition() const;
    void SetNormalizedPosition(double position);

    // Forgets every item and shows `count` items of the default size (or of the sizes the data
    // source collects). The start edge of the content stays where it is, or its end edge.
    void ResetItems(int count, bool contentPanEndEdgeStationary = false, bool keepVelocity = false);

    // Puts the item's pivot point (a fraction of the item from its start edge) at a point of the
    // viewport (a fraction from its start edge), within the content's bounds.
    void ScrollTo(int itemIndex, float normalizedOffsetFromViewportStart = 0,
                  float normalizedPositionOfItemPivotToUse = 0);
    // The same as a glide over `duration` seconds of unscaled time; false, and nothing done, while
    // another glide runs. A drag stops it without `onDone`.
    bool SmoothScrollTo(int itemIndex, float duration, float normalizedOffsetFromViewportStart = 0,
                        float normalizedPositionOfItemPivotToUse = 0, std::function<void()> onDone = nullptr);
    bool IsSmoothScrolling() const { return glide_.IsActive(); }

    ViewsHolder* GetItemViewsHolderIfVisible(int itemIndex) const;
    // Shown holders in item order.
    int VisibleItemsCount() const { return static_cast<int>(shown_.size()); }
    ViewsHolder* GetItemViewsHolder(int visibleIndex) const;
    // Switched-off holders kept for reuse.
    int SpareItemsCount() const { return static_cast<int>(spares_.size()); }

    // Lays the holder's views out now and returns its size along the axis.
    float ForceRebuildViewsHolderAndGetSize(ViewsHolder& holder);
    // Runs the visibility pass again in this frame, asking each holder's size from
    // UpdateItemSizeOnTwinPass.
    void ScheduleComputeVisibilityTwinPass(bool preferContentEndEdgeStationaryIfSizeChanges = false);

    // A batch of item sizes, applied together at the end.
    void BeginChangingItemsSizes(int indexOfFirstItemThatWillChangeSize);
    void SetItemSize(int itemIndex, double size);
    void EndChangingItemsSizes();
    double GetItemSize(int itemIndex) const { return sizes_.at(static_cast<size_t>(itemIndex)); }
    // From the content's start edge to the item's.
    double GetItemOffset(int itemIndex) const { return starts_.at(static_cast<size_t>(itemIndex)); }

    // Re-reads margins and spacing: item offsets and the content's length follow.
    void RecomputeLayout();
    void SetContentVirtualInsetFromViewportStart(double inset, bool allowOutsideBounds = false);

    void SetDragEnabled(bool enabled);
    bool DragEnabled() const { return dragEnabled_; }

    // IScrollRectProxy
    bool IsHorizontal() const override;
    engine::ui::RectTransform* Viewport() const override;
    double ContentInsetFromViewportStart() const override;
    double ContentInsetFromViewportEnd() const override;
    double ContentSize() const override;
    double ViewportSize() const override;

    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;
    void OnScroll(engine::ui::PointerEventData& e) override;

protected:
    virtual ScrollViewParams& Params() = 0;

    // Calls into the data source.
    virtual std::unique_ptr<ViewsHolder> CreateViewsHolder(int itemIndex) = 0;
    virtual void UpdateViewsHolder(ViewsHolder& holder) = 0;
    // After the holder left view: it is about to show `newItemIndex`, or to be switched off (-1).
    virtual void OnBeforeRecycleOrDisableViewsHolder(ViewsHolder& /*holder*/, int /*newItemIndex*/) {}
    virtual bool IsRecyclable(ViewsHolder& /*holder*/, int /*indexOfItemThatWillBecomeVisible*/) { return true; }
    // After a count change, to set sizes other than the default (through the size batch).
    virtual void CollectItemsSizes(ItemCountChangeMode /*mode*/, int /*count*/, int /*indexIfInsertingOrRemoving*/) {}
    virtual float UpdateItemSizeOnTwinPass(ViewsHolder& holder);
    virtual void OnInitialized() {}
    // The normalized position along the axis, unconverted.
    virtual void ScrollPositionChanged(double /*normalizedPosition*/) {}

    // Makes a missing viewport and content, then prepares the parameters.
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    bool initialized() const { return initialized_; }

private:
    engine::ui::RectTransform& ContentRect() const;
    void PlaceContent(double length);
    void PlaceHolder(ViewsHolder& holder);
    void RecomputeOffsets(size_t from);
    double ContentLength() const;
    double StartPadding() const;
    double EndPadding() const;
    // Where the content's start edge must sit for the item to land as asked.
    double InsetFor(int itemIndex, float viewportOffset, float itemPivot) const;
    double ClampInset(double inset) const;
    // Shows the items in view; `refreshAll` fills every shown holder again.
    void ComputeVisibility(bool refreshAll);
    void RunTwinPass();
    void ComputeVisibilityNoTwin();
    ViewsHolder& TakeHolderFor(int itemIndex, std::vector<std::unique_ptr<ViewsHolder>>& leaving);
    void SnapIfSlow();

    std::vector<double> sizes_;
    // Start of each item from the content's start edge, margins included.
    std::vector<double> starts_;
    std::vector<std::unique_ptr<ViewsHolder>> shown_;
    std::vector<std::unique_ptr<ViewsHolder>> spares_;
    std::vector<ViewsHolder*> twinPass_;
    bool twinPassScheduled_ = false;
    bool twinPassEndStationary_ = false;
    int sizeBatchFrom_ = -1;
    bool dragEnabled_ = true;
    bool initialized_ = false;
    bool snapPending_ = false;
    bool resetting_ = false;
    bool inTwinPass_ = false;
    double lastStartPadding_ = 0;
    engine::Tween glide_;
};

}  // namespace recycling
