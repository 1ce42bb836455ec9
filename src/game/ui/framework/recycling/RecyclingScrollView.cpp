/*
 * Keeps cells only for the items that overlap the viewport and reuses them as the content moves.
 * Item sizes give start offsets, these give the content's length, and ComputeVisibility compares
 * them with the content's inset to choose which cells to keep, fill or switch off. Code that
 * changes sizes must therefore renew offsets and length before the next pass. LateUpdate runs the
 * pass once the base class has done its own update, then looks for a snap. Cells that ask to be
 * measured get a follow-up pass that feeds their sizes back through the same steps.
 */
#include "game/ui/framework/recycling/RecyclingScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "game/ui/framework/recycling/ScrollSnapper.h"

namespace recycling {

namespace ui = engine::ui;
using engine::Vec2;

void RecyclingScrollView::Awake() {
    ScrollViewParams& p = Params();
    ui::RectTransform& self = ui::RectTransform::Of(gameObject());
    if (!p.content) {
        auto& view = ui::RectTransform::Create("Viewport", &self);
        view.Stretch();
        view.gameObject().AddComponent<ui::RectMask2D>();
        p.viewport = view;
        p.content = ui::RectTransform::Create("Content", &view);
    }
    // Content supplied without a viewport is taken to be clipped by its parent; without a parent
    // rectangle this object's own serves.
    if (!p.viewport) {
        engine::Transform* parent = p.content->transform().parent();
        ui::RectTransform* rect = parent ? parent->gameObject().GetComponent<ui::RectTransform>() : nullptr;
        p.viewport = rect ? rect : &self;
    }
    content = p.content;
    viewport = p.viewport;
    horizontal = p.IsHorizontal();
    vertical = !horizontal;
    dragEnabled_ = p.dragEnabled;
    p.InitIfNeeded(self);

    // Pins the content to the viewport's start edge and stretches it across the other axis. The
    // inset methods depend on this: with anchor and pivot on the start edge, the anchored position
    // along the axis is the inset itself.
    ui::RectTransform& c = ContentRect();
    if (horizontal) {
        c.SetAnchors({0, 0}, {0, 1});
        c.SetPivot({0, 0.5f});
    } else {
        c.SetAnchors({0, 1}, {1, 1});
        c.SetPivot({0.5f, 1});
    }
    c.SetAnchoredPosition({0, 0});
    RecomputeOffsets(0);
    PlaceContent(ContentLength());
    // RecomputeLayout later compares against this value, so it has to match the padding the first
    // offsets were built with.
    lastStartPadding_ = StartPadding();

    // The Vec2 that arrives is ignored; the position is worked out anew along the one scrolling
    // axis. The derived class hears of it before outside listeners do.
    onValueChanged.AddListener(*this, [this](Vec2) {
        const double position = GetNormalizedPosition();
        ScrollPositionChanged(position);
        scrollPositionChanged.Invoke(position);
    });
}

void RecyclingScrollView::Start() {
    initialized_ = true;
    OnInitialized();
}

// The glide's callback captures this object, so it must not outlive it.
void RecyclingScrollView::OnDestroy() { glide_.Kill(); }

ui::RectTransform& RecyclingScrollView::ContentRect() const { return *content; }

bool RecyclingScrollView::IsHorizontal() const { return horizontal; }

ui::RectTransform* RecyclingScrollView::Viewport() const { return viewport.Get(); }

// Zero when the start edges meet, negative once the content has scrolled past. The y axis points
// up, so a vertical view flips the sign: content moved up by 150 has y = 150 and an inset of -150.
double RecyclingScrollView::ContentInsetFromViewportStart() const {
    if (!content) return 0;
    const Vec2 p = content->anchoredPosition();
    return horizontal ? p.x : -p.y;
}

// For a viewport of 400, content of 1000 and a start inset of -150 this gives 400 - 850 = -450:
// 450 units still lie beyond the end edge.
double RecyclingScrollView::ContentInsetFromViewportEnd() const {
    return ViewportSize() - (ContentInsetFromViewportStart() + ContentSize());
}

double RecyclingScrollView::ContentSize() const {
    if (!content) return 0;
    return content->rect().size()[horizontal ? 0 : 1];
}

double RecyclingScrollView::ViewportSize() const {
    ui::RectTransform* view = viewport.Get();
    if (!view) return 0;
    return view->rect().size()[horizontal ? 0 : 1];
}

double RecyclingScrollView::StartPadding() const {
    // Params() is not const, hence the cast; the padding is only read.
    const ContentPadding& pad = const_cast<RecyclingScrollView*>(this)->Params().contentPadding;
    return horizontal ? pad.left : pad.top;
}

double RecyclingScrollView::EndPadding() const {
    const ContentPadding& pad = const_cast<RecyclingScrollView*>(this)->Params().contentPadding;
    return horizontal ? pad.right : pad.bottom;
}

// The last item ends the content, so no spacing follows it. Needs starts_ to be up to date with
// sizes_.
double RecyclingScrollView::ContentLength() const {
    if (sizes_.empty()) return StartPadding() + EndPadding();
    return starts_.back() + sizes_.back() + EndPadding();
}

// Each start builds on the one before, so entries below `from` must already be right. With a
// padding of 20, sizes of 100 and a spacing of 10 the starts are 20, 130, 240.
void RecyclingScrollView::RecomputeOffsets(size_t from) {
    const double spacing = Params().contentSpacing;
    starts_.resize(sizes_.size());
    for (size_t i = from; i < sizes_.size(); ++i) {
        starts_[i] = i == 0 ? StartPadding() : starts_[i - 1] + sizes_[i - 1] + spacing;
    }
}

void RecyclingScrollView::PlaceContent(double length) {
    ui::RectTransform& c = ContentRect();
    Vec2 size = c.sizeDelta();
    size[horizontal ? 0 : 1] = static_cast<float>(length);
    // The cross axis is stretched by its anchors, so a delta of 0 means exactly the viewport's
    // extent.
    size[horizontal ? 1 : 0] = 0;
    c.SetSizeDelta(size);
}

void RecyclingScrollView::PlaceHolder(ViewsHolder& holder) {
    ui::RectTransform* root = holder.root.Get();
    if (!root) return;
    const ContentPadding& pad = Params().contentPadding;
    const auto index = static_cast<size_t>(holder.ItemIndex());
    const auto start = static_cast<float>(starts_[index]);
    const auto size = static_cast<float>(sizes_[index]);
    if (horizontal) {
        root->SetAnchors({0, 0}, {0, 1});
        root->SetPivot({0, 0.5f});
        root->SetAnchoredPosition({start, static_cast<float>(pad.bottom - pad.top) * 0.5f});
        root->SetSizeDelta({size, -static_cast<float>(pad.top + pad.bottom)});
    } else {
        root->SetAnchors({0, 1}, {1, 1});
        root->SetPivot({0.5f, 1});
        // Shifting by half the difference of the margins and shrinking by their sum leaves each
        // margin on its own side: left 20 and right 10 move the centre by 5 and narrow the cell by
        // 30.
        root->SetAnchoredPosition({static_cast<float>(pad.left - pad.right) * 0.5f, -start});
        root->SetSizeDelta({-static_cast<float>(pad.left + pad.right), size});
    }
}

double RecyclingScrollView::GetNormalizedPosition() const {
    const double hidden = ContentSize() - ViewportSize();
    const double t = hidden > 0 ? -ContentInsetFromViewportStart() / hidden : 0.0;
    return horizontal ? t : 1.0 - t;
}

void RecyclingScrollView::SetNormalizedPosition(double position) {
    const double hidden = std::max(0.0, ContentSize() - ViewportSize());
    const double t = horizontal ? position : 1.0 - position;
    // Bounds are left open, so a position outside 0 to 1 puts the content past its edge when there
    // is something to scroll.
    SetContentVirtualInsetFromViewportStart(-t * hidden, true);
}

// Content of 1000 in a viewport of 400 may sit between -600 and 0. Content shorter than the
// viewport has only 0 left, which keeps it at the start edge.
double RecyclingScrollView::ClampInset(double inset) const {
    const double lowest = std::min(0.0, ViewportSize() - ContentSize());
    return std::clamp(inset, lowest, 0.0);
}

void RecyclingScrollView::SetContentVirtualInsetFromViewportStart(double inset, bool allowOutsideBounds) {
    if (!content) return;
    if (!allowOutsideBounds) inset = ClampInset(inset);
    Vec2 p = content->anchoredPosition();
    if (horizontal) {
        p.x = static_cast<float>(inset);
    } else {
        p.y = static_cast<float>(-inset);
    }
    content->SetAnchoredPosition(p);
}

double RecyclingScrollView::InsetFor(int itemIndex, float viewportOffset, float itemPivot) const {
    const auto i = static_cast<size_t>(itemIndex);
    // To centre an item that starts at 900 and is 100 long in a viewport of 400, both fractions
    // are 0.5 and the inset is 200 - 950 = -750. The result is not clamped here.
    return viewportOffset * ViewportSize() - (starts_[i] + itemPivot * sizes_[i]);
}

void RecyclingScrollView::ResetItems(int count, bool contentPanEndEdgeStationary, bool keepVelocity) {
    // Read before the sizes change, because the end inset depends on the old length.
    const double oldEnd = ContentInsetFromViewportEnd();
    if (!keepVelocity) StopMovement();
    glide_.Kill();
    count = std::max(0, count);
    sizes_.assign(static_cast<size_t>(count), Params().DefaultItemSize);
    // While this is set, EndChangingItemsSizes stops after the offsets. The shown holders still
    // carry indices of the old list, which may lie past the end of the new one, so they must not
    // be placed yet.
    resetting_ = true;
    CollectItemsSizes(ItemCountChangeMode::Reset, count, -1);
    resetting_ = false;
    RecomputeOffsets(0);
    PlaceContent(ContentLength());
    if (contentPanEndEdgeStationary) {
        // Solves the end inset formula for the start: with a viewport of 400, an old end inset of
        // 0 and a new length of 1400 the content goes to -1000, its end still on the viewport's
        // end.
        SetContentVirtualInsetFromViewportStart(ViewportSize() - ContentSize() - oldEnd, true);
    }
    // A full refresh, since a holder whose index is still in view may now stand for different
    // data.
    ComputeVisibility(true);
}

void RecyclingScrollView::ScrollTo(int itemIndex, float normalizedOffsetFromViewportStart,
                                   float normalizedPositionOfItemPivotToUse) {
    if (itemIndex < 0 || itemIndex >= GetItemsCount()) return;
    StopMovement();
    SetContentVirtualInsetFromViewportStart(
        InsetFor(itemIndex, normalizedOffsetFromViewportStart, normalizedPositionOfItemPivotToUse));
    ComputeVisibility(false);
}

bool RecyclingScrollView::SmoothScrollTo(int itemIndex, float duration, float normalizedOffsetFromViewportStart,
                                         float normalizedPositionOfItemPivotToUse, std::function<void()> onDone) {
    if (glide_.IsActive() || itemIndex < 0 || itemIndex >= GetItemsCount()) return false;
    const double from = ContentInsetFromViewportStart();
    // Only the target is clamped. The steps in between may lie outside the bounds, since the glide
    // can start from content pulled past its edge.
    const double to =
        ClampInset(InsetFor(itemIndex, normalizedOffsetFromViewportStart, normalizedPositionOfItemPivotToUse));
    StopMovement();
    glide_ = engine::Tween::Float(*this, 0, 1, duration, [this, from, to](float k) {
        SetContentVirtualInsetFromViewportStart(from + (to - from) * k, true);
        // Clears the speed at every step, so that inertia does not add to the glide's own
        // movement.
        StopMovement();
    });
    glide_.SetEase(engine::Ease::InOutSine).SetUnscaledTime();
    if (onDone) glide_.OnComplete(std::move(onDone));
    return true;
}

ViewsHolder* RecyclingScrollView::GetItemViewsHolderIfVisible(int itemIndex) const {
    for (const auto& holder : shown_) {
        if (holder->ItemIndex() == itemIndex) return holder.get();
    }
    return nullptr;
}

ViewsHolder* RecyclingScrollView::GetItemViewsHolder(int visibleIndex) const {
    if (visibleIndex < 0 || visibleIndex >= VisibleItemsCount()) return nullptr;
    return shown_[static_cast<size_t>(visibleIndex)].get();
}

float RecyclingScrollView::ForceRebuildViewsHolderAndGetSize(ViewsHolder& holder) {
    ui::RectTransform* root = holder.root.Get();
    if (!root) return 0;
    ui::LayoutRebuilder::Rebuild(*root);
    const int axis = horizontal ? 0 : 1;
    const float preferred = ui::LayoutUtility::GetPreferredSize(*root, axis);
    // Views that report no preferred size fall back to the size the rectangle has after the
    // rebuild.
    return preferred > 0 ? preferred : root->rect().size()[axis];
}

void RecyclingScrollView::ScheduleComputeVisibilityTwinPass(bool preferContentEndEdgeStationaryIfSizeChanges) {
    twinPassScheduled_ = true;
    // Requests add up: one holder asking for a stationary end edge is enough for the whole round.
    twinPassEndStationary_ = twinPassEndStationary_ || preferContentEndEdgeStationaryIfSizeChanges;
}

float RecyclingScrollView::UpdateItemSizeOnTwinPass(ViewsHolder& holder) {
    return ForceRebuildViewsHolderAndGetSize(holder);
}

// Offsets before this index are kept as they are at the end of the batch, so it must not be higher
// than any index whose size changes.
void RecyclingScrollView::BeginChangingItemsSizes(int indexOfFirstItemThatWillChangeSize) {
    sizeBatchFrom_ = std::max(0, indexOfFirstItemThatWillChangeSize);
}

// Negative sizes become 0, which keeps the starts from running backwards through a size. Offsets
// stay old until the batch ends; an index outside the list throws.
void RecyclingScrollView::SetItemSize(int itemIndex, double size) {
    sizes_.at(static_cast<size_t>(itemIndex)) = std::max(0.0, size);
}

void RecyclingScrollView::EndChangingItemsSizes() {
    const auto from = static_cast<size_t>(std::max(0, sizeBatchFrom_));
    sizeBatchFrom_ = -1;
    RecomputeOffsets(std::min(from, sizes_.size()));
    if (resetting_) return;
    PlaceContent(ContentLength());
    for (const auto& holder : shown_) PlaceHolder(*holder);
    ComputeVisibility(false);
}

void RecyclingScrollView::RecomputeLayout() {
    // A wider start margin pushes every item along; the content moves back by as much, so that
    // what is on screen stays put.
    const double startPadding = StartPadding();
    // With a start padding going from 20 to 50 the shift is 30: an item at 220 under an inset of
    // -100 shows at 120, and afterwards 250 - 130 is 120 again.
    const double shift = startPadding - lastStartPadding_;
    lastStartPadding_ = startPadding;
    RecomputeOffsets(0);
    PlaceContent(ContentLength());
    if (shift != 0) SetContentVirtualInsetFromViewportStart(ContentInsetFromViewportStart() - shift, true);
    for (const auto& holder : shown_) PlaceHolder(*holder);
    ComputeVisibility(false);
}

// Finds a holder in order of least work: one that just showed this same item, then one leaving
// view, then a spare that has to be switched on, and last a new one. The holder joins shown_ at
// once but keeps its old index until the caller sets the new one. The reference survives growth of
// shown_, as the vector moves only the owning pointers.
ViewsHolder& RecyclingScrollView::TakeHolderFor(int itemIndex, std::vector<std::unique_ptr<ViewsHolder>>& leaving) {
    const auto take = [&](std::vector<std::unique_ptr<ViewsHolder>>& from, auto&& fits) -> ViewsHolder* {
        for (auto it = from.begin(); it != from.end(); ++it) {
            if (!(*it)->root || !fits(**it) || !IsRecyclable(**it, itemIndex)) continue;
            shown_.push_back(std::move(*it));
            from.erase(it);
            OnBeforeRecycleOrDisableViewsHolder(*shown_.back(), itemIndex);
            return shown_.back().get();
        }
        return nullptr;
    };
    const auto sameItem = [&](ViewsHolder& h) { return h.ItemIndex() == itemIndex; };
    const auto any = [](ViewsHolder&) { return true; };
    if (ViewsHolder* h = take(leaving, sameItem)) return *h;
    if (ViewsHolder* h = take(leaving, any)) return *h;
    if (ViewsHolder* h = take(spares_, any)) {
        h->root->gameObject().SetActive(true);
        return *h;
    }
    shown_.push_back(CreateViewsHolder(itemIndex));
    return *shown_.back();
}

// Works out the range in view, releases holders outside it, fills the gaps, and retires what
// nobody took. With `refreshAll` every holder is released first, so each item in view is filled
// again.
void RecyclingScrollView::ComputeVisibility(bool refreshAll) {
    if (!content) return;
    const int count = GetItemsCount();
    const double view = ViewportSize();
    const double from = -ContentInsetFromViewportStart(), to = from + view;

    // Items [first, last] overlap the viewport.
    int first = 0, last = -1;
    // Two binary searches, which rely on starts and ends rising with the index. With sizes of 100,
    // spacing 10, no padding and a view from 150 to 350, the first end past 150 is item 1 (210)
    // and the last start before 350 is item 3 (330). Without items or viewport the range stays
    // empty.
    if (count > 0 && view > 0) {
        int lo = 0, hi = count;
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (starts_[static_cast<size_t>(mid)] + sizes_[static_cast<size_t>(mid)] > from) {
                hi = mid;
            } else {
                lo = mid + 1;
            }
        }
        first = lo;
        lo = first;
        hi = count;
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (starts_[static_cast<size_t>(mid)] < to) {
                lo = mid + 1;
            } else {
                hi = mid;
            }
        }
        last = lo - 1;
    }

    std::vector<std::unique_ptr<ViewsHolder>> kept, leaving;
    for (auto& holder : shown_) {
        const int index = holder->ItemIndex();
        const bool stays = !refreshAll && holder->root && index >= first && index <= last;
        (stays ? kept : leaving).push_back(std::move(holder));
    }
    shown_ = std::move(kept);

    for (int i = first; i <= last; ++i) {
        if (GetItemViewsHolderIfVisible(i)) continue;
        ViewsHolder& holder = TakeHolderFor(i, leaving);
        holder.SetItemIndex(i);
        PlaceHolder(holder);
        // Cleared before each fill, so that the flag afterwards tells whether this very holder
        // asked to be measured.
        twinPassScheduled_ = false;
        UpdateViewsHolder(holder);
        if (twinPassScheduled_) twinPass_.push_back(&holder);
    }
    // Reused holders were appended in the order they were found; callers of GetItemViewsHolder
    // count on item order.
    std::sort(shown_.begin(), shown_.end(),
              [](const auto& a, const auto& b) { return a->ItemIndex() < b->ItemIndex(); });

    for (auto& holder : leaving) {
        // A holder whose views are already destroyed is dropped here instead of becoming a spare.
        if (!holder->root) continue;
        OnBeforeRecycleOrDisableViewsHolder(*holder, -1);
        holder->root->gameObject().SetActive(false);
        spares_.push_back(std::move(holder));
    }
    const auto capacity = static_cast<size_t>(std::max(0, Params().spareCellsCapacity));
    // The oldest spares go first. The views are destroyed explicitly before their holder is
    // erased.
    while (spares_.size() > capacity) {
        if (spares_.front()->root) engine::Destroy(&spares_.front()->root->gameObject());
        spares_.erase(spares_.begin());
    }
    // The guard stops a pass started by RunTwinPass from nesting another; its new requests are
    // picked up by the next round of that loop.
    if (!twinPass_.empty() && !inTwinPass_) RunTwinPass();
}

void RecyclingScrollView::RunTwinPass() {
    // Newly shown cells that measure themselves may bring in more of them; a few rounds settle it.
    for (int round = 0; round < 4 && !twinPass_.empty(); ++round) {
        const double oldEnd = ContentInsetFromViewportEnd();
        const bool endStationary = twinPassEndStationary_;
        twinPassEndStationary_ = false;
        std::vector<ViewsHolder*> measured;
        measured.swap(twinPass_);
        size_t from = sizes_.size();
        for (ViewsHolder* holder : measured) {
            // A holder may have left view or been freed since it was queued, so its pointer is
            // compared with the shown ones before it is used.
            const bool stillShown =
                std::any_of(shown_.begin(), shown_.end(), [holder](const auto& h) { return h.get() == holder; });
            if (!stillShown) continue;
            const auto index = static_cast<size_t>(holder->ItemIndex());
            sizes_[index] = std::max(0.0f, UpdateItemSizeOnTwinPass(*holder));
            from = std::min(from, index);
        }
        // Nothing was measured, so offsets and positions still hold.
        if (from == sizes_.size()) break;
        RecomputeOffsets(from);
        PlaceContent(ContentLength());
        if (endStationary) SetContentVirtualInsetFromViewportStart(ViewportSize() - ContentSize() - oldEnd, true);
        for (const auto& holder : shown_) PlaceHolder(*holder);
        std::vector<ViewsHolder*> none;
        twinPass_.swap(none);
        ComputeVisibilityNoTwin();
    }
    // Requests left after the last round are dropped, and those cells keep the sizes they have.
    twinPass_.clear();
}

void RecyclingScrollView::ComputeVisibilityNoTwin() {
    inTwinPass_ = true;
    ComputeVisibility(false);
    inTwinPass_ = false;
}

void RecyclingScrollView::SetDragEnabled(bool enabled) {
    dragEnabled_ = enabled;
    if (!enabled && isDragging()) {
        ui::PointerEventData none;
        // Ends the drag with an empty event. Going straight to the base class skips this class's
        // OnEndDrag, so no snap follows.
        ScrollRect::OnEndDrag(none);
    }
}

void RecyclingScrollView::OnBeginDrag(ui::PointerEventData& e) {
    if (!dragEnabled_) return;
    glide_.Kill();
    snapPending_ = false;
    ScrollRect::OnBeginDrag(e);
}

void RecyclingScrollView::OnDrag(ui::PointerEventData& e) {
    if (dragEnabled_) ScrollRect::OnDrag(e);
}

void RecyclingScrollView::OnEndDrag(ui::PointerEventData& e) {
    // Read before the base class ends the drag. A drag already ended by SetDragEnabled therefore
    // asks for no snap.
    const bool wasDragging = isDragging();
    ScrollRect::OnEndDrag(e);
    if (wasDragging && Params().snapper) snapPending_ = true;
}

void RecyclingScrollView::OnScroll(ui::PointerEventData& e) {
    if (!dragEnabled_) return;
    glide_.Kill();
    ScrollRect::OnScroll(e);
    if (Params().snapper) snapPending_ = true;
}

void RecyclingScrollView::LateUpdate() {
    ScrollRect::LateUpdate();
    ComputeVisibility(false);
    // Comes after the visibility pass because the snap picks among the shown holders.
    SnapIfSlow();
}

// A pending snap waits here frame after frame until the drag and any glide are over and the speed
// has dropped far enough.
void RecyclingScrollView::SnapIfSlow() {
    ScrollSnapper* snapper = Params().snapper.Get();
    if (!snapPending_ || !snapper || isDragging() || glide_.IsActive() || GetItemsCount() == 0) return;
    if (std::abs(velocity()[horizontal ? 0 : 1]) > snapper->snapWhenSpeedBelow) return;
    snapPending_ = false;
    // The snap point in content units. With a viewport of 400, inset -130, both pivots at 0.5 and
    // items of 100 without gaps it is 330; the centre at 350 is nearest, so item 3 wins and the
    // glide heads for -150.
    const double point = -ContentInsetFromViewportStart() + snapper->viewportSnapPivot * ViewportSize();
    int nearest = 0;
    double best = -1;
    for (const auto& holder : shown_) {
        const auto i = static_cast<size_t>(holder->ItemIndex());
        const double distance = std::abs(starts_[i] + snapper->itemSnapPivot * sizes_[i] - point);
        // The first holder is taken while `best` is negative; on a tie the earlier item stays.
        if (best < 0 || distance < best) {
            best = distance;
            nearest = holder->ItemIndex();
        }
    }
    const engine::Ref<ScrollSnapper> target(snapper);
    const auto done = [target, nearest] {
        // Tested when the glide completes, since the snapper may be gone by then.
        if (target) target->onSnappingEnded.Invoke(nearest);
    };
    if (!SmoothScrollTo(nearest, snapper->snapDuration, snapper->viewportSnapPivot, snapper->itemSnapPivot, done)) {
        done();
    }
}

}  // namespace recycling
