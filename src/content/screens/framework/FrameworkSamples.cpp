/*
 * Builds three demonstration canvases, each on its own root over a night backdrop, and hands that
 * root back to the caller; nothing here takes it down again. In the list sample Row builds a cell
 * and the list's update event passes it to FillRow with its index, while a pull starts a routine
 * that ends the refresh a second later. The pager sample joins one scroll rect, three pages and a
 * radio row of tabs. The badge sample plays its three judgements from a routine. Both routines
 * hold engine::Ref handles and test them after waiting, since the canvas may be gone by then.
 */
#include "content/screens/framework/FrameworkSamples.h"

#include <string>

#include "content/kit/Kit.h"
#include "content/screens/ScreenPieces.h"
#include "content/startup/Pieces.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/ui/framework/UIComponent/UIListView.h"
#include "game/ui/framework/UIToggleRoot.h"
#include "game/ui/framework/UIViewPager.h"
#include "game/ui/screens/ComboItem.h"
#include "game/ui/screens/ComboUIPanel.h"

namespace content::screens {

namespace ui = engine::ui;
namespace palette = kit::palette;
using UIFramework::UIComponent::UIListView;
using UIFramework::UIComponent::UIRecyclableCell;
using UIFramework::UIComponent::UIRefreshControl;

namespace {

// Above the screens, below the ad test.
constexpr int kSampleCanvasOrder = 700;
// At 160 units a row this makes 1,600,000 units of content, of which the 1500-unit frame shows
// about ten rows at a time, so cells have to be reused.
constexpr int kSampleRows = 10000;
// Shared by the row's rect, its cell's m_ItemSize and the list's DefaultItemSize, which must agree
// for rows to sit edge to edge.
constexpr float kRowHeight = 160;

ui::RectTransform& SampleCanvas(const char* name) {
    auto& root = ui::RectTransform::Create(name);
    root.gameObject().AddComponent<ui::Canvas>().sortingOrder = kSampleCanvasOrder;
    startup::Shade(root, "Backdrop", palette::Night);
    return root;
}

// Builds the fixed parts only. The "0" and the unlit stars are placeholders that FillRow
// overwrites, so nothing here may depend on the row's index.
engine::GameObject& Row(engine::Transform* parent) {
    auto& rect = ui::RectTransform::Create("Row");
    if (parent) rect.transform().SetParent(parent, false);
    rect.SetSizeDelta({880, kRowHeight});
    auto& face = Area(rect, "Face");
    // The face is inset by 12 units at top and bottom, which leaves a gap between neighbouring
    // cards while the cell keeps its full height.
    face.SetOffsetMin({0, 12});
    face.SetOffsetMax({0, -12});
    Picture(face, kit::Art::Get().Sprite("kit/card"));
    kit::Label(face, "0", {300, 90}, 64, palette::Ink).Anchor(0, 0.5f).At(60, 0);
    kit::Stars(face, 0, 3, 70).Anchor(1, 0.5f).At(-60, 0);
    auto& cell = rect.gameObject().AddComponent<UIRecyclableCell>();
    cell.m_Identifier = "row";
    cell.m_ItemSize = kRowHeight;
    return rect.gameObject();
}

// Shows the row's number and a star count that follows it.
void FillRow(UIRecyclableCell& cell, int index) {
    // Indices start at 0 and the shown numbers at 1. A reused cell still carries its former row's
    // content, so the text and each star are set again on every fill.
    if (auto* text = cell.gameObject().GetComponentInChildren<ui::Text>()) text->SetText(std::to_string(index + 1));
    auto images = cell.gameObject().GetComponentsInChildren<ui::Image>();
    int star = 0;
    for (ui::Image* image : images) {
        // The search also returns the card's own image; only objects whose name begins with "Star"
        // are counted and repainted.
        if (image->gameObject().name().rfind("Star", 0) != 0) continue;
        // The lit count cycles through 0 to 3: index 6 shows "7" and 6 % 4 = 2, so the first two
        // stars are lit and the third is dark.
        image->sprite = kit::Art::Get().Sprite(star < index % 4 ? "kit/star_lit" : "kit/star_dark");
        ++star;
    }
}

// Takes the handle by value, so the coroutine keeps its own copy across the wait instead of a
// reference to a caller's variable.
engine::Routine EndRefreshAfter(engine::Ref<UIRefreshControl> control, float seconds) {
    co_await engine::SecondsRealtime(seconds);
    if (control) control->EndRefreshing(false);
}

ui::RectTransform& PullIndicator(ui::RectTransform& parent, const char* name) {
    auto& indicator = ui::RectTransform::Create(name, &parent);
    kit::Star(indicator, true, 70);
    return indicator;
}

}  // namespace

engine::GameObject& OpenRefreshListSample() {
    engine::InstantiateScope scope;
    auto& root = SampleCanvas("UIRefreshControl");
    auto& frame = ui::RectTransform::Create("List", &root);
    frame.SetSizeDelta({920, 1500});
    frame.SetAnchoredPosition({0, -60});
    // Takes the drags: the rows let touches through.
    Shade(frame, "DragArea", {0, 0, 0, 0});
    auto& list = frame.gameObject().AddComponent<UIListView>();
    list.parameters.cellPrefabs = {engine::Template("Row", Row)};
    list.parameters.DefaultItemSize = kRowHeight;
    list.parameters.contentPadding = {20, 20, 0, 0};
    auto& refresh = frame.gameObject().AddComponent<UIRefreshControl>();
    // Each gizmo gets an indicator of its own, so one can be moved or hidden without touching the
    // other.
    refresh.m_RefreshGizmo.indicator = PullIndicator(frame, "RefreshIndicator");
    refresh.m_LoadingGizmo.indicator = PullIndicator(frame, "LoadingIndicator");
    refresh.m_RefreshGizmo.stayDistance = refresh.m_LoadingGizmo.stayDistance = 120;
    list.onCellUpdate.AddListener(list, [](auto&, UIRecyclableCell& cell, int, int index) { FillRow(cell, index); });
    // Captures a handle rather than the local reference, because the listener runs long after this
    // function has returned.
    refresh.onPullRefresh.AddListener(refresh, [control = engine::Ref<UIRefreshControl>(refresh)](auto) {
        engine::StartRoutine(*control, EndRefreshAfter(control, 1.0f));
    });
    // Comes last, once the template and the update listener are in place, so that no cell can be
    // asked for or filled before they exist.
    list.AddRange(kSampleRows);
    return root.gameObject();
}

engine::GameObject& OpenViewPagerSample() {
    engine::InstantiateScope scope;
    auto& root = SampleCanvas("UIViewPager");
    auto& view = ui::RectTransform::Create("Pages", &root);
    view.SetSizeDelta({1080, 1300});
    view.SetAnchoredPosition({0, 40});
    view.gameObject().AddComponent<ui::RectMask2D>();
    // Takes the drags between the cards.
    Shade(view, "DragArea", {0, 0, 0, 0});
    auto& content = ui::RectTransform::Create("Content", &view);
    // Anchored and pivoted at the left edge, so that whatever width the content is given extends
    // to the right from the first page.
    content.SetAnchors({0, 0}, {0, 1});
    content.SetPivot({0, 0.5f});
    const kit::Tone tones[] = {kit::Mint, kit::Cyan, kit::Pink};
    for (int i = 0; i < 3; ++i) {
        auto& page = ui::RectTransform::Create("Page" + std::to_string(i), &content);
        // Each page takes a third of the content by its anchors, page 1 from 1/3 to 2/3, and so
        // follows the content's width. The divisor is a float because integer division would give
        // 0 for i below 3.
        page.SetAnchors({i / 3.0f, 0}, {(i + 1) / 3.0f, 1});
        page.SetSizeDelta({0, 0});
        auto& card = kit::Card(page, {860, 1100});
        kit::Stars(card, i + 1, 3, 150).At(0, 200);
        kit::Chip(card, std::to_string(i + 1), tones[i], {260, 260}).At(0, -180);
    }
    auto& scroll = view.gameObject().AddComponent<ui::ScrollRect>();
    scroll.content = content;
    scroll.vertical = false;
    scroll.inertia = false;
    // One tab for each page, in the same order; a change to the page count has to be made in both
    // places.
    auto tabs = kit::Tabs(root, "pageTabs", {{"page0", "1"}, {"page1", "2"}, {"page2", "3"}}, 0, {600, 100});
    tabs.At(0, -740);
    auto& toggles = tabs.gameObject().AddComponent<UIToggleRoot>();
    toggles.toggleType = UIToggleRoot::ToggleType::Radio;
    auto& pager = view.gameObject().AddComponent<UIViewPager>();
    pager.scrollView = scroll;
    pager.contentRect = content;
    pager.damping = 0.1f;
    pager.moveSpeed = 3;
    pager.uiToggleRoot = toggles;
    return root.gameObject();
}

engine::GameObject& OpenComboBadgesSample() {
    engine::InstantiateScope scope;
    auto& root = SampleCanvas("ComboUIPanel");
    auto& area = ui::RectTransform::Create("Badges", &root);
    area.Stretch();
    auto& panel = area.gameObject().AddComponent<ComboUIPanel>();
    ComboData looks;
    looks.prefact = kit::Art::Get().Sprite("kit/star_lit");
    looks.great = kit::Art::Get().Sprite("kit/coin");
    looks.miss = kit::Art::Get().Sprite("kit/heart_empty");
    // All four entries hold the same pictures, so the badges look alike whichever entry is used.
    panel.allComboData = {looks, looks, looks, looks};
    panel.comboData = looks;
    panel.goComboItem = engine::Template("ComboItem", [](engine::Transform* parent) -> engine::GameObject& {
        auto& badge = ui::RectTransform::Create("ComboItem");
        if (parent) badge.transform().SetParent(parent, false);
        badge.SetSizeDelta({220, 220});
        auto& item = badge.gameObject().AddComponent<ComboItem>();
        item.head = &Picture(badge, nullptr);
        return badge.gameObject();
    });
    // Perfect, great and miss, one after another.
    engine::StartRoutine(panel, [](engine::Ref<ComboUIPanel> badges) -> engine::Routine {
        for (int kind : {1, 2, -1}) {
            if (!badges) co_return;
            badges->Show(engine::Vec3(0.0f), kind);
            co_await engine::SecondsRealtime(0.4f);
        }
    }(engine::Ref<ComboUIPanel>(panel)));
    return root.gameObject();
}

}  // namespace content::screens
