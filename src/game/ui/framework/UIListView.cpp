/*
 * Keeps a list of live item objects under a content rect, takes them from a pool or a template,
 * and stretches the content as they are added. Adding an item records it, parents it and sets its
 * sibling order, then grows the content along the list's direction if it has become too short.
 * Removing or clearing goes the other way and returns items to the pool. Init stores the content's
 * starting size and position, which clearing and realigning go back to, so it has to run before
 * items stretch the content. Scroll and drag events are passed on to the registered listeners.
 */
#include "game/ui/framework/UIListView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/LogManager.h"
#include "game/core/QuvexObjectPool.h"
#include "game/core/XTimer.h"

namespace ui = engine::ui;
using engine::Vec2;

void UIListView::Awake() {
    // The pool's hooks switch items off on return and on when taken, so the code below doesn't
    // activate pooled items itself. Where no pool exists, items are instantiated and, on removal,
    // just switched off.
    objectPool = QuvexObjectPool::CreateObjectPool<engine::Ref<engine::GameObject>>(gameObject().name());
    if (!objectPool) return;
    objectPool->SetOnRecycleEvent([](const ItemPool::Pointer& item) {
        if (item && *item) (*item)->SetActive(false);
    });
    objectPool->SetOnGetEvent([](const ItemPool::Pointer& item) {
        if (item && *item) (*item)->SetActive(true);
    });
}

void UIListView::OnEnable() {
    // Enabling can happen many times but must subscribe once. Without a scroll rect the flag stays
    // false, so a later enabling tries again.
    if (subscribed_ || !scrollRect) return;
    subscribed_ = true;
    scrollRect->onValueChanged.AddListener(*this, [this](Vec2) { Relay(&IOnScrollChangeListener::OnScrollChange); });
}

// Calls the given listener method with the current scroll position, first on the single listener
// and then on those registered per item. Listeners added during the loop wait for the next event,
// since it runs over a copy.
void UIListView::Relay(void (IOnScrollChangeListener::*call)(float, float)) {
    if (!scrollRect) return;
    const Vec2 p = scrollRect->normalizedPosition();
    if (onScrollChangeListener) (onScrollChangeListener->*call)(p.x, p.y);
    // A listener may remove items, and so itself, from the map.
    const auto listeners = scrollchangelistenergroup;
    for (const auto& [item, listener] : listeners) {
        if (scrollchangelistenergroup.count(item)) (listener->*call)(p.x, p.y);
    }
}

void UIListView::OnBeginDrag(ui::PointerEventData&) { Relay(&IOnScrollChangeListener::OnScrollDragBegin); }
void UIListView::OnDrag(ui::PointerEventData&) { Relay(&IOnScrollChangeListener::OnScrollDrag); }
void UIListView::OnEndDrag(ui::PointerEventData&) { Relay(&IOnScrollChangeListener::OnScrollDragEnd); }

void UIListView::Init() {
    if (!contentRect) return;
    defaultSize = contentRect->sizeDelta();
    defaultPos = contentRect->anchoredPosition();
}

engine::GameObject* UIListView::TakeItem() {
    // Pooled items whose objects went with their scene are skipped.
    while (objectPool && objectPool->HasNext()) {
        const ItemPool::Pointer pooled = objectPool->GetObject();
        if (pooled && *pooled) return pooled->Get();
    }
    if (!listItem) return nullptr;
    return &listItem.Instantiate();
}

// Returns null when there is neither a usable pooled item nor a template, or when the item isn't
// on the UI layer. The item is recorded before the layout step because Rows() counts it. The sort
// factor sets how far, and which way, the content shifts if it has to grow.
engine::GameObject* UIListView::AddItem(int sort, bool isAlign, int index) {
    engine::GameObject* item = TakeItem();
    if (!item) return nullptr;
    if (item->layer() != kUILayer) return nullptr;
    items.emplace_back(item);
    ui::RectTransform& rect = ui::RectTransform::Of(*item);
    InitItem(rect);
    if (childOrder == ChildOrderEnum::UpToBottom) {
        PlaceFirstNextFrame(*item);
    } else if (childOrder == ChildOrderEnum::Custom) {
        item->transform().SetSiblingIndex(index < 0 ? 0 : index);
    } else {
        item->transform().SetSiblingIndex(static_cast<int>(items.size()));
    }
    if (!isAlign) {
        if (direction == ArrayDirectionEnum::Horizontal) {
            HorizontalArray(sort);
        } else if (isAutoAlign) {
            VerticalArray(sort, rect);
        }
    }
    return item;
}

// Takes over an existing object. Custom order is left to the caller, as Insert does, and a
// vertical list is just laid out again without its content being resized here.
void UIListView::AddItem(engine::GameObject& item) {
    items.emplace_back(&item);
    if (childOrder == ChildOrderEnum::UpToBottom) {
        item.transform().SetAsFirstSibling();
    } else if (childOrder == ChildOrderEnum::BottomToUp) {
        item.transform().SetSiblingIndex(static_cast<int>(items.size()));
    }
    InitItem(ui::RectTransform::Of(item));
    if (direction == ArrayDirectionEnum::Horizontal) {
        HorizontalArray(-1);
    } else {
        NudgeSpacing();
    }
}

// The index sets the sibling order alone; in items the object goes last, so indexOfItem doesn't
// return this index.
void UIListView::Insert(engine::GameObject& item, int index) {
    AddItem(item);
    item.transform().SetSiblingIndex(index);
}

void UIListView::PlaceFirstNextFrame(engine::GameObject& item) {
    // The routine holds a Ref, so an item destroyed before the next frame is skipped.
    StartRoutine(XTimer::FrameNext([target = engine::Ref<engine::GameObject>(item)] {
        if (target) target->transform().SetAsFirstSibling();
    }));
}

void UIListView::NudgeSpacing() {
    // A change of spacing too small to see makes the group lay its children out again.
    if (!contentRect) return;
    if (auto* group = contentRect->gameObject().GetComponent<ui::VerticalLayoutGroup>()) {
        group->spacing += engine::Random::Range(0.00001f, 0.0001f);
    }
}

int UIListView::indexOfItem(const engine::GameObject& item) const {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].Get() == &item) return static_cast<int>(i);
    }
    return -1;
}

void UIListView::InitItem(ui::RectTransform& rect) {
    if (contentRect) rect.transform().SetParent(&contentRect->transform(), true);
    // Scale and depth are set after the parenting so that nothing it does to these local values
    // remains.
    rect.transform().SetLocalScale(engine::Vec3(1.0f));
    engine::Vec3 local = rect.transform().localPosition();
    local.z = 0;
    rect.transform().SetLocalPosition(local);
}

// Rounds up to whole rows: with 3 per row, 6 items give 5 / 3 + 1 = 2 and 7 give 3. An empty list
// gives 0 with one per row but 1 with more, as the division truncates towards zero.
int UIListView::Rows() const {
    const int perRow = std::max(1, ArrayCount);
    return (static_cast<int>(items.size()) - 1) / perRow + 1;
}

// Grows the content when its rows no longer fit, and doesn't shrink it. Grid cells of 100 with
// spacing 10 in 3 rows need 330, so a content of 300 becomes 330 and moves by 100 times sort.
// Without a grid, the added item's own height stands for every row.
void UIListView::VerticalArray(int sort, ui::RectTransform& itemRect) {
    if (!contentRect) return;
    float step = 0, needed = 0;
    if (auto* grid = contentRect->gameObject().GetComponent<ui::GridLayoutGroup>()) {
        step = grid->cellSize.y;
        needed = (grid->cellSize.y + grid->spacing.y) * static_cast<float>(Rows());
    } else {
        const auto* group = contentRect->gameObject().GetComponent<ui::VerticalLayoutGroup>();
        step = itemRect.rect().height;
        needed = (step + (group ? group->spacing : 0.0f)) * static_cast<float>(Rows());
    }
    if (contentRect->rect().height < needed) {
        contentRect->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, needed);
        contentRect->SetAnchoredPosition(contentRect->anchoredPosition() + Vec2(0, step * static_cast<float>(sort)));
    }
}

// The same on the x axis, where Rows() counts columns. Without a grid the width comes from the
// template and not from the added item.
void UIListView::HorizontalArray(int sort) {
    if (!contentRect) return;
    float step = 0, needed = 0;
    if (auto* grid = contentRect->gameObject().GetComponent<ui::GridLayoutGroup>()) {
        step = grid->cellSize.x;
        needed = (grid->cellSize.x + grid->spacing.x) * static_cast<float>(Rows());
    } else {
        const auto* group = contentRect->gameObject().GetComponent<ui::HorizontalLayoutGroup>();
        step = TemplateSize().x;
        needed = (step + (group ? group->spacing : 0.0f)) * static_cast<float>(Rows());
    }
    if (contentRect->rect().width < needed) {
        contentRect->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Horizontal, needed);
        contentRect->SetAnchoredPosition(contentRect->anchoredPosition() + Vec2(step * static_cast<float>(sort), 0));
    }
}

// The result is kept even when it is zero for want of a template, so a template assigned after the
// first call isn't measured.
Vec2 UIListView::TemplateSize() {
    if (templateSize_) return *templateSize_;
    Vec2 size(0.0f);
    if (listItem) {
        // Measured once, on an instance that goes to the pool.
        engine::GameObject& probe = listItem.Instantiate();
        size = ui::RectTransform::Of(probe).rect().size();
        if (objectPool) {
            if (contentRect) probe.transform().SetParent(&contentRect->transform(), false);
            objectPool->RecycleObject(std::make_shared<engine::Ref<engine::GameObject>>(&probe));
        } else {
            engine::Destroy(&probe);
        }
    }
    templateSize_ = size;
    return size;
}

void UIListView::RemoveItemAt(int index) {
    // An index out of range, negative ones included, throws here before anything is changed.
    engine::GameObject* item = items.at(static_cast<size_t>(index)).Get();
    if (item) {
        RemoveItem(*item);
    } else {
        items.erase(items.begin() + index);
    }
}

void UIListView::RemoveItem(engine::GameObject& item) {
    scrollchangelistenergroup.erase(&item);
    // References to objects already destroyed are dropped too, so the list can shrink by more than
    // one and later indexes can shift further.
    std::erase_if(items, [&](const engine::Ref<engine::GameObject>& r) { return r.Get() == &item || !r; });
    if (objectPool) {
        objectPool->RecycleObject(std::make_shared<engine::Ref<engine::GameObject>>(&item));
    } else {
        item.SetActive(false);
    }
    if (!contentRect) return;
    if (auto* grid = contentRect->gameObject().GetComponent<ui::GridLayoutGroup>()) {
        const float needed = (grid->cellSize.y + grid->spacing.y) * static_cast<float>(Rows());
        if (contentRect->rect().height < needed) {
            contentRect->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, needed);
            contentRect->SetAnchoredPosition(contentRect->anchoredPosition() + Vec2(0, grid->cellSize.y));
        }
        return;
    }
    const auto* group = contentRect->gameObject().GetComponent<ui::VerticalLayoutGroup>();
    const float h = TemplateSize().y, s = group ? group->spacing : 0.0f;
    const auto n = static_cast<float>(items.size());
    const float height = contentRect->rect().height;
    LogManager::Log(std::to_string(items.size()) + "--" + std::to_string(height) + "???" +
                    std::to_string(defaultSize.y) + "----" + std::to_string((h + s) * n));
    // Shrinks only a content taller than both its starting height and what the remaining items
    // need. With items of 100, spacing 10 and 4 left, a content of 550 over a starting 300 becomes
    // 440 and its y drops by 110.
    if (height > defaultSize.y && height > (h + s) * n) {
        contentRect->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, (h + s) * n);
        contentRect->SetAnchoredPosition(contentRect->anchoredPosition() - Vec2(0, h + s));
    }
}

void UIListView::ClearAll(bool destroy) {
    contentHeight = 0;
    for (const auto& ref : items) {
        engine::GameObject* item = ref.Get();
        if (!item) continue;
        scrollchangelistenergroup.erase(item);
        if (destroy) {
            engine::Destroy(item);
        } else if (objectPool) {
            objectPool->RecycleObject(std::make_shared<engine::Ref<engine::GameObject>>(item));
        }
    }
    // Runs after the loop so that the content returns to its starting place and size once the
    // items are handed back.
    InitContent();
    items.clear();
}

void UIListView::InitContent() {
    if (contentRect) {
        contentRect->SetAnchoredPosition(defaultPos);
        contentRect->SetSizeDelta(defaultSize);
    }
    SetAxisPosition(0);
}

// Follows the vertical position whatever the list's direction is.
void UIListView::UpdateScrollValue() {
    if (!scrollRect) return;
    const float y = scrollRect->verticalNormalizedPosition();
    if (y != currentPosition) currentPosition = y;
}

void UIListView::SetAxisPosition(float value) {
    if (!scrollRect) return;
    if (direction == ArrayDirectionEnum::Horizontal) {
        scrollRect->SetHorizontalNormalizedPosition(value);
    } else {
        scrollRect->SetVerticalNormalizedPosition(value);
    }
}

// Uses the index as a share of the item count: with 10 items, index 5 goes to 0.5 and the last, 9,
// to 0.9. An empty list returns early, which avoids dividing by zero.
void UIListView::MoveTo(int index) {
    if (items.empty()) return;
    SetAxisPosition(static_cast<float>(index) / static_cast<float>(items.size()));
}

void UIListView::ItemMoveTo(int index) {
    if (direction == ArrayDirectionEnum::Horizontal || !contentRect) return;
    const auto* group = contentRect->gameObject().GetComponent<ui::VerticalLayoutGroup>();
    const float h = TemplateSize().y, s = group ? group->spacing : 0.0f;
    const auto i = static_cast<float>(index);
    // With items of 100 and spacing 10, index 3 gives 300 + 20 = 320, one spacing short of three
    // full steps; index 0 gives -10.
    contentRect->SetAnchoredPosition({0, h * i + s * (i - 1)});
}

void UIListView::ItemMoveTo(int index, float time) {
    if (direction == ArrayDirectionEnum::Horizontal || !contentRect) return;
    const auto* group = contentRect->gameObject().GetComponent<ui::VerticalLayoutGroup>();
    const float h = TemplateSize().y, s = group ? group->spacing : 0.0f;
    const auto i = static_cast<float>(index);
    // Read once at the start, so growth of the content during the move doesn't raise the cap.
    const float limit = contentRect->rect().height;
    // An earlier move still running would keep writing the same position.
    itemMove_.Kill();
    itemMove_ = engine::Tween::Float(*this, contentRect->anchoredPosition().y, h * i + s * (i - 1), time,
                                     [this, limit](float y) {
                                         if (contentRect) contentRect->SetAnchoredPosition({0, std::min(y, limit)});
                                     });
}

// Adds one item of the given height to a running total that lasts until ClearAll or the other
// AlignVertical resets it. With spacing 10, a height of 90 takes a total of 250 to 350; a content
// of 300 then grows to 350 and moves by 100 times sort.
void UIListView::AlignVertical(float height, int sort) {
    if (!contentRect) return;
    const auto* group = contentRect->gameObject().GetComponent<ui::VerticalLayoutGroup>();
    if (!group) return;
    contentHeight += group->spacing + height;
    if (contentRect->rect().height < contentHeight) {
        contentRect->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, contentHeight);
        contentRect->SetAnchoredPosition(contentRect->anchoredPosition() +
                                         Vec2(0, (group->spacing + height) * static_cast<float>(sort)));
    }
}

// Measures the whole list afresh, for items of differing heights. Steps of 110 in a content reset
// to 300 fit twice; the third and fourth items grow it to 330 and 440, each moving it by 110 times
// sort.
void UIListView::AlignVertical(int sort) {
    if (!contentRect) return;
    auto* group = contentRect->gameObject().GetComponent<ui::VerticalLayoutGroup>();
    if (!group) return;
    contentRect->SetSizeDelta(defaultSize);
    contentRect->SetAnchoredPosition(defaultPos);
    contentHeight = 0;
    for (const auto& ref : items) {
        if (!ref) continue;
        const float step = ui::RectTransform::Of(*ref).rect().height + group->spacing;
        contentHeight += step;
        if (contentRect->rect().height < contentHeight) {
            contentRect->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, contentHeight);
            contentRect->SetAnchoredPosition(contentRect->anchoredPosition() +
                                             Vec2(0, step * static_cast<float>(sort)));
        }
    }
    StartRoutine(XTimer::FrameNext([this] { NudgeSpacing(); }));
}

// Widens the content on each call without checking whether the items already fit, so call it once
// per added width.
void UIListView::AlignHorizontal(float width, int sort) {
    if (!contentRect) return;
    contentRect->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Horizontal, contentRect->rect().width + width);
    contentRect->SetAnchoredPosition(contentRect->anchoredPosition() + Vec2(width * static_cast<float>(sort), 0));
}
