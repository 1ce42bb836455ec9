/*
 * Moves a scroll view between page anchors, by drag or by tab. The first enable prepares the
 * anchors and hooks up the tabs; after that, a finished drag or a call to Move picks one anchor
 * and starts Glide, which steps the scroll position until it arrives and calls OnPageMoveEnd. That
 * stores currentIndex, which the next drag is measured against, and lights the tab through
 * SetToggleIndex, whose silence keeps the tab from starting another glide. isScrollEnd is false
 * while a glide runs.
 */
#include "game/ui/framework/UIViewPager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/framework/UIToggleRoot.h"
#include "game/ui/framework/XUIUtils.h"

namespace ui = engine::ui;

void UIViewPager::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    if (layoutMode == LayoutMode::Switch) {
        points = {0, 1};
    } else if (autoSplit) {
        InitViews();
    }
    if (!uiToggleRoot) return;
    // The tabs may outlive the pager.
    const engine::Ref<UIViewPager> self(this);
    uiToggleRoot->SetToggleSelect([self](int page) {
        if (self) self->Move(page);
    });
}

void UIViewPager::InitViews() {
    if (!contentRect) return;
    const int children = static_cast<int>(contentRect->transform().children().size());
    // A Grid with five children gets three anchors, 0, 0.5 and 1; with two or fewer it gets none,
    // as SplitNumToRange treats a negative count as zero.
    const int n = layoutMode == LayoutMode::FullPage ? children : children - 2;
    points = XUIUtils::SplitNumToRange(n);
    if (!autoContent || !scrollView) return;
    const engine::Vec2 s = ui::RectTransform::Of(scrollView->gameObject()).rect().size();
    // Six children at three a page make the content two viewports long; the lower bound of 1
    // avoids a division by zero.
    const float pages = static_cast<float>(children) / static_cast<float>(std::max(1, singlePageCount));
    if (direction == MoveDirection::Vertical) {
        contentRect->SetSizeDelta({s.x, s.y * pages});
        scrollView->SetVerticalNormalizedPosition(1);
    } else {
        contentRect->SetSizeDelta({s.x * pages, s.y});
        scrollView->SetHorizontalNormalizedPosition(0);
    }
}

float UIViewPager::AxisPosition() const {
    if (!scrollView) return 0;
    return direction == MoveDirection::Horizontal ? scrollView->horizontalNormalizedPosition()
                                                  : scrollView->verticalNormalizedPosition();
}

void UIViewPager::Move(int index) {
    const int count = static_cast<int>(points.size());
    // Vertical position 1 is the top, so the order is mirrored: with four anchors, index 0 takes
    // anchor 3, which is at 1. An index out of range makes at() throw.
    const int anchor = direction == MoveDirection::Horizontal ? index : count - 1 - index;
    const float target = points.at(static_cast<size_t>(anchor));
    StartRoutine(direction == MoveDirection::Horizontal ? MoveScrollHorizontal(target) : MoveScrollVertical(target));
}

void UIViewPager::MoveTop() {
    if (scrollView) scrollView->SetNormalizedPosition(engine::Vec2(1.0f));
}

void UIViewPager::SetViewPagerEvent(std::function<void(int, Position)> move, std::function<void(int)> moveEnd) {
    onPageMove = std::move(move);
    onPageMoveEnd = std::move(moveEnd);
}

void UIViewPager::OnPageMove(int page, Position position) {
    if (onPageMove) onPageMove(page, position);
}

void UIViewPager::OnPageMoveEnd(int page) {
    currentIndex = page;
    if (uiToggleRoot) uiToggleRoot->SetToggleIndex(page);
    if (onPageMoveEnd) onPageMoveEnd(page);
}

int UIViewPager::GetLimitPage(float value) const {
    const float anchor = XUIUtils::LimitDistence(value, points);
    // Exact float comparison works here because LimitDistence returns an element of points
    // unchanged. With no points nothing matches and the page is -1.
    const auto it = std::find(points.begin(), points.end(), anchor);
    return it == points.end() ? -1 : static_cast<int>(it - points.begin());
}

std::vector<int> UIViewPager::GetAdjoinPage(float value) const {
    const int page = GetLimitPage(value);
    return {page, page};
}

void UIViewPager::OnDrag(ui::PointerEventData& /*e*/) {
    if (!scrollView) return;
    const int page = GetLimitPage(AxisPosition());
    if (onPageMove) {
        OnPageMove(page,
                   Position(scrollView->horizontalNormalizedPosition(), scrollView->verticalNormalizedPosition()));
    }
}

void UIViewPager::OnEndDrag(ui::PointerEventData& /*e*/) {
    // A drag that ends during a glide is ignored, and the glide carries on to its own target.
    if (!isScrollEnd || !scrollView || points.empty()) return;
    const float anchor = points.at(static_cast<size_t>(currentIndex));
    const float p = AxisPosition();
    float factor = 0;
    if (direction == MoveDirection::Vertical) {
        factor = p > anchor ? 1 - damping : 1 + damping;
    } else {
        factor = p < anchor ? 1 + damping : 1 - damping;
    }
    // Scaling pulls the release point toward the current anchor before the nearest one is chosen.
    // With anchors 0, 0.5 and 1, damping 0.2 and the current page at 0.5, a release at 0.8 becomes
    // 0.64 and returns to 0.5, while 0.95 becomes 0.76 and goes on to 1.
    const float target = XUIUtils::LimitDistence(p * factor, points);
    StartRoutine(direction == MoveDirection::Horizontal ? MoveScrollHorizontal(target) : MoveScrollVertical(target));
}

engine::Routine UIViewPager::MoveScrollHorizontal(float target) { return Glide(target, true); }

engine::Routine UIViewPager::MoveScrollVertical(float target) { return Glide(target, false); }

engine::Routine UIViewPager::Glide(float target, bool horizontal) {
    isScrollEnd = false;
    const auto position = [this, horizontal] {
        return horizontal ? scrollView->horizontalNormalizedPosition() : scrollView->verticalNormalizedPosition();
    };
    const float start = position();
    const float t0 = engine::Time::time();
    while (scrollView) {
        const float before = position();
        // A glide that starts on its target ends here, without a page event.
        if (before == target) {
            isScrollEnd = true;
            co_return;
        }
        // Progress follows time, not distance: at moveSpeed 0.8 a glide takes about 1.25 seconds
        // however far it goes, and half a second into one from 0 to 1 the position is 0.4. The
        // clamp keeps a long frame from overshooting.
        const float k = std::clamp((engine::Time::time() - t0) * moveSpeed, 0.0f, 1.0f);
        const float now = start + (target - start) * k;
        if (horizontal) {
            scrollView->SetHorizontalNormalizedPosition(now);
        } else {
            scrollView->SetVerticalNormalizedPosition(now);
        }
        const int page = GetLimitPage(horizontal ? before : position());
        if (onPageMove) {
            OnPageMove(page,
                       Position(scrollView->horizontalNormalizedPosition(), scrollView->verticalNormalizedPosition()));
        }
        if (std::abs(position() - target) < 0.003f) {
            if (horizontal) {
                scrollView->SetHorizontalNormalizedPosition(target);
            } else {
                scrollView->SetVerticalNormalizedPosition(target);
            }
            isScrollEnd = true;
            // The page arrived at: a long last frame can leave the pre-step position on the page
            // the glide set out from.
            OnPageMoveEnd(GetLimitPage(target));
            co_return;
        }
        co_await engine::Seconds(0.0f);
    }
}
