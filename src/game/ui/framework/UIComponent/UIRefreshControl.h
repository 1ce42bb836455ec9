#pragma once
// Pull-down to refresh and pull-up to load more, for the recycling list on the same object.
//
// An indicator grows at the pulled edge; once the pull reaches its stay distance the refresh is
// armed, and on release (or at once with autoTrigger) the list keeps that much room at the edge
// while the owner refreshes. The owner ends it with EndRefreshing. Distances are canvas units.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {
class RectTransform;
}
namespace recycling {
class IScrollRectProxy;
}

namespace UIFramework::UIComponent {

class IScrollView;

class UIRefreshControl : public engine::Component {
public:
    enum class Direction { None = 0, PullDown = 1, PullUp = 2 };

    using OnPullEvent = engine::ui::UiEvent<Direction>;
    using OnPullUpdateEvent = engine::ui::UiEvent<Direction, float>;

    struct GizmoConfig {
        // Absent switches that edge off.
        engine::Ref<engine::ui::RectTransform> indicator;
        // The pull that arms a refresh, and the room kept during it.
        int stayDistance = 50;
        // The pull above which the indicator shows.
        int minDistance = 10;
        // Above 0: the smallest size of the shown indicator.
        int maxDistance = 0;
        bool autoTrigger = false;

        bool showing() const { return showing_; }
        void SetShowing(bool showing) { showing_ = showing; }

    private:
        bool showing_ = false;
    };

    OnPullEvent onPullStart;
    OnPullEvent onPullEnd;
    OnPullEvent onPullRefresh;
    OnPullUpdateEvent onPullUpdate;
    GizmoConfig m_RefreshGizmo;
    GizmoConfig m_LoadingGizmo;
    IScrollView* m_ScrollView = nullptr;
    bool m_PullRefreshing = false;
    Direction m_PullRefreshDirection = Direction::None;
    bool m_ForceRefresh = false;

    void EndRefreshing(bool disable = false);
    void ForceDoRefresh();
    void CheckDoRefresh();
    void OnBeginDragInternal();
    void OnEndDragInternal();
    void UpdateGizmoState(GizmoConfig& gizmo, float distance, Direction dir);
    bool IsContentBiggerThanViewport() const;

protected:
    void Start() override;
    void Update() override;

private:
    void PrepareIndicator(GizmoConfig& gizmo, bool atStart);
    void SetIndicatorSize(GizmoConfig& gizmo, double size);
    void ShowIndicator(GizmoConfig& gizmo, bool show);
    void ScrollPositionChanged();

    recycling::IScrollRectProxy* proxy_ = nullptr;
};

}  // namespace UIFramework::UIComponent
