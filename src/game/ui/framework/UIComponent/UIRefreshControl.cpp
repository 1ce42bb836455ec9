/*
 * Turns scroll changes reported by the proxy into a pull at either edge, and a long enough pull
 * into one refresh. UpdateGizmoState sizes the indicators and arms or disarms a direction; the end
 * of a drag, or Update when autoTrigger is set, hands an armed direction to CheckDoRefresh. From
 * then until EndRefreshing, m_PullRefreshing stops scroll changes from arming anything, and just
 * the active edge's indicator follows the content. Start needs both the list and the proxy on this
 * object, or the control ends up disabled.
 */
#include "game/ui/framework/UIComponent/UIRefreshControl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LogManager.h"
#include "game/ui/framework/UIComponent/IScrollView.h"
#include "game/ui/framework/recycling/IScrollRectProxy.h"

namespace UIFramework::UIComponent {

namespace ui = engine::ui;

void UIRefreshControl::Start() {
    m_ScrollView = gameObject().GetComponent<IScrollView>();
    proxy_ = gameObject().GetComponent<recycling::IScrollRectProxy>();
    if (!m_ScrollView || !proxy_) {
        if (enabled()) {
            LogManager::Log(
                "UIRefreshControl: no scrollRect provided and found no IScrollRectProxy component among "
                "ancestors. Disabling...");
            SetEnabled(false);
        }
        m_ScrollView = nullptr;
        proxy_ = nullptr;
        return;
    }
    PrepareIndicator(m_RefreshGizmo, true);
    PrepareIndicator(m_LoadingGizmo, false);
    // The listener stays registered while the control is disabled, hence the check inside it.
    proxy_->scrollPositionChanged.AddListener(*this, [this](double) {
        if (enabled()) ScrollPositionChanged();
    });
}

void UIRefreshControl::PrepareIndicator(GizmoConfig& gizmo, bool atStart) {
    ui::RectTransform* indicator = gizmo.indicator.Get();
    ui::RectTransform* view = proxy_->Viewport();
    if (!indicator || !view) return;
    if (indicator->transform().parent() != &view->transform())
        indicator->transform().SetParent(&view->transform(), true);
    const bool horizontal = proxy_->IsHorizontal();
    // The pivot sits on the pulled edge, so later size changes grow the indicator inwards from
    // that edge.
    if (atStart) {
        indicator->SetPivot(horizontal ? engine::Vec2(0, 0.5f) : engine::Vec2(0.5f, 1));
    } else {
        indicator->SetPivot(horizontal ? engine::Vec2(1, 0.5f) : engine::Vec2(0.5f, 0));
    }
    indicator->SetAnchors({0, 0}, {1, 1});
    indicator->SetOffsetMin({0, 0});
    indicator->SetOffsetMax({0, 0});
    indicator->SetInsetAndSizeFromParentEdge(atStart ? proxy_->StartEdge() : proxy_->EndEdge(), 0, 0);
    ShowIndicator(gizmo, false);
}

void UIRefreshControl::ShowIndicator(GizmoConfig& gizmo, bool show) {
    if (ui::RectTransform* indicator = gizmo.indicator.Get()) indicator->gameObject().SetActive(show);
}

void UIRefreshControl::SetIndicatorSize(GizmoConfig& gizmo, double size) {
    ui::RectTransform* indicator = gizmo.indicator.Get();
    if (!indicator || !proxy_) return;
    indicator->SetSizeWithCurrentAnchors(
        proxy_->IsHorizontal() ? ui::RectTransform::Axis::Horizontal : ui::RectTransform::Axis::Vertical,
        static_cast<float>(size));
}

bool UIRefreshControl::IsContentBiggerThanViewport() const {
    return proxy_ && proxy_->ContentSize() > proxy_->ViewportSize();
}

void UIRefreshControl::ScrollPositionChanged() {
    LogManager::LogWarning(std::string("ScrollPositionChanged:") + (m_PullRefreshing ? "True" : "False"));
    const double start = proxy_->ContentInsetFromViewportStart();
    if (m_PullRefreshing) {
        if (m_PullRefreshDirection == Direction::PullDown) {
            SetIndicatorSize(m_RefreshGizmo, start + m_RefreshGizmo.stayDistance);
        } else if (IsContentBiggerThanViewport()) {
            SetIndicatorSize(m_LoadingGizmo, proxy_->ContentInsetFromViewportEnd() + m_LoadingGizmo.stayDistance);
        } else {
            // Content shorter than the viewport has no useful end inset, so the pull is read from
            // the start inset. With a stay distance of 50, a start of -80 gives size 80 and a
            // start of -20 gives 50.
            SetIndicatorSize(m_LoadingGizmo, std::max(-start, static_cast<double>(m_LoadingGizmo.stayDistance)));
        }
        return;
    }
    if (m_RefreshGizmo.indicator) UpdateGizmoState(m_RefreshGizmo, static_cast<float>(start), Direction::PullDown);
    if (m_LoadingGizmo.indicator) {
        const double end = IsContentBiggerThanViewport() ? proxy_->ContentInsetFromViewportEnd() : -start;
        UpdateGizmoState(m_LoadingGizmo, static_cast<float>(end), Direction::PullUp);
    }
}

// Handles one edge's pull. With the default distances and maxDistance 40, a pull of 20 shows the
// indicator at size 40 without arming, and a pull of 55 arms the direction. Sliding back under 50
// disarms it again, so a pull can be cancelled before release.
void UIRefreshControl::UpdateGizmoState(GizmoConfig& gizmo, float distance, Direction dir) {
    if (distance > static_cast<float>(gizmo.minDistance)) {
        if (!gizmo.showing()) {
            gizmo.SetShowing(true);
            ShowIndicator(gizmo, true);
            onPullStart.Invoke(dir);
        }
        float size = distance;
        if (gizmo.maxDistance > 0) size = std::max(distance, static_cast<float>(gizmo.maxDistance));
        SetIndicatorSize(gizmo, size);
        m_PullRefreshDirection = size >= static_cast<float>(gizmo.stayDistance) ? dir : Direction::None;
        onPullUpdate.Invoke(dir, size);
    } else if (gizmo.showing()) {
        gizmo.SetShowing(false);
        ShowIndicator(gizmo, false);
        m_PullRefreshDirection = Direction::None;
        onPullEnd.Invoke(dir);
    }
}

void UIRefreshControl::Update() {
    // None must be ruled out first, because the choice below takes anything but PullDown for the
    // loading edge.
    if (m_PullRefreshing || m_PullRefreshDirection == Direction::None) return;
    const GizmoConfig& gizmo = m_PullRefreshDirection == Direction::PullDown ? m_RefreshGizmo : m_LoadingGizmo;
    if (gizmo.autoTrigger) CheckDoRefresh();
}

void UIRefreshControl::CheckDoRefresh() {
    if (m_PullRefreshDirection == Direction::None || !m_ScrollView) return;
    // Set before the list is told, so that a scroll change raised while it makes room is handled
    // as part of the refresh and not as a new pull.
    m_PullRefreshing = true;
    const GizmoConfig& gizmo = m_PullRefreshDirection == Direction::PullDown ? m_RefreshGizmo : m_LoadingGizmo;
    m_ScrollView->OnBeginRefreshing(m_PullRefreshDirection, static_cast<float>(gizmo.stayDistance));
    onPullRefresh.Invoke(m_PullRefreshDirection);
}

void UIRefreshControl::EndRefreshing(bool disable) {
    if (!m_PullRefreshing) return;
    // The flag is still set here, so scroll changes raised while the list gives up the room cannot
    // arm another refresh.
    if (m_ScrollView) m_ScrollView->OnEndRefreshing();
    if (disable) {
        SetEnabled(false);
        ShowIndicator(m_LoadingGizmo, false);
    }
    if (m_ForceRefresh) {
        m_ForceRefresh = false;
        ShowIndicator(m_LoadingGizmo, false);
    }
    m_PullRefreshing = false;
    m_PullRefreshDirection = Direction::None;
}

// Starts a load without a pull: the list is not asked to keep room, and m_ForceRefresh makes
// EndRefreshing hide the loading indicator.
void UIRefreshControl::ForceDoRefresh() {
    // Nobody would end a refresh that nobody hears of: the control would stay stuck in it.
    if (m_PullRefreshing || onPullRefresh.listenerCount() == 0) return;
    m_ForceRefresh = true;
    m_PullRefreshing = true;
    onPullRefresh.Invoke(Direction::PullUp);
    if (ui::RectTransform* indicator = m_LoadingGizmo.indicator.Get()) {
        indicator->gameObject().SetActive(true);
        indicator->SetSizeDelta({0, 10});
    }
}

void UIRefreshControl::OnBeginDragInternal() {
    // A direction left armed by earlier movement must not fire when this new drag ends.
    if (!m_PullRefreshing) m_PullRefreshDirection = Direction::None;
}

void UIRefreshControl::OnEndDragInternal() {
    if (!m_PullRefreshing) CheckDoRefresh();
}

}  // namespace UIFramework::UIComponent
