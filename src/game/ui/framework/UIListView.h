#pragma once
// A simple list: fills a scroll view's content with items made from one template or taken back
// from a pool, grows the content as items are added, and relays scrolling and drags to
// listeners. Rows (or columns) of ArrayCount items are laid out by the layout group on the
// content. Sizes are canvas units.

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "game/core/XObjectPool.h"
#include "game/ui/framework/IOnScrollChangeListener.h"

namespace engine::ui {
class ScrollRect;
}

class UIListView : public engine::Component,
                   public engine::ui::BeginDragHandler,
                   public engine::ui::DragHandler,
                   public engine::ui::EndDragHandler {
public:
    enum class ArrayDirectionEnum { Vertical = 0, Horizontal = 1 };
    // BottomToUp: a new item goes last; UpToBottom: first; Custom: where the caller says.
    enum class ChildOrderEnum { BottomToUp = 0, UpToBottom = 1, Custom = 2 };
    using ItemPool = XObjectPool<engine::Ref<engine::GameObject>>;
    // The layer the renderer names "UI"; items elsewhere are refused.
    static constexpr int kUILayer = 5;

    engine::Template listItem;
    int ArrayCount = 1;
    ArrayDirectionEnum direction = ArrayDirectionEnum::Vertical;
    ChildOrderEnum childOrder = ChildOrderEnum::BottomToUp;
    IOnScrollChangeListener* onScrollChangeListener = nullptr;
    // Keyed by the item object that carries the listener.
    std::map<const engine::GameObject*, IOnScrollChangeListener*> scrollchangelistenergroup;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<engine::ui::RectTransform> contentRect;
    float currentPosition = 0;
    std::vector<engine::Ref<engine::GameObject>> items;
    engine::Vec2 defaultSize{0.0f};
    engine::Vec2 defaultPos{0.0f};
    ItemPool* objectPool = nullptr;
    float contentHeight = 0;
    bool isAutoAlign = true;

    void Init();
    void SetAutoAlign(bool isAuto) { isAutoAlign = isAuto; }
    engine::GameObject* AddItem(int sort, bool isAlign, int index = -1);
    // The item's T, or none when the item was refused.
    template <class T>
    T* AddItem(int sort, bool isAlign);
    void AddItem(engine::GameObject& item);
    engine::GameObject* Insert(engine::GameObject& item) { return AddItem(-1, false, indexOfItem(item)); }
    engine::GameObject* Insert(int index) { return AddItem(-1, false, index); }
    void Insert(engine::GameObject& item, int index);
    int indexOfItem(const engine::GameObject& item) const;
    void RemoveItemAt(int index);
    void RemoveItem(engine::GameObject& item);
    void ClearItems() { ClearAll(false); }
    void DestroyAllItems() { ClearAll(true); }
    std::vector<engine::Ref<engine::GameObject>>& Tolist() { return items; }
    int GetLength() const { return static_cast<int>(items.size()); }
    engine::GameObject* GetItem(int index) const { return items.at(static_cast<size_t>(index)).Get(); }
    void SetOnScrollChangeListener(IOnScrollChangeListener* listener) { onScrollChangeListener = listener; }
    void UpdateScrollValue();
    void MoveEnd() { SetAxisPosition(0); }
    void MoveTop() { SetAxisPosition(1); }
    void MoveTo(int index);
    void MoveTo(float offset) { SetAxisPosition(offset); }
    void ItemMoveTo(int index);
    void ItemMoveTo(int index, float time);
    void AlignVertical(float height, int sort);
    void AlignVertical(int sort);
    void AlignHorizontal(float width, int sort);
    void InitItem(engine::ui::RectTransform& rect);
    void VerticalArray(int sort, engine::ui::RectTransform& itemRect);
    void HorizontalArray(int sort);
    void InitContent();

    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;
    void OnBeginDrag(engine::ui::PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // A pooled item if one is left, else a new one from the template.
    engine::GameObject* TakeItem();
    void PlaceFirstNextFrame(engine::GameObject& item);
    void Relay(void (IOnScrollChangeListener::*call)(float, float));
    void SetAxisPosition(float value);
    void NudgeSpacing();
    void ClearAll(bool destroy);
    int Rows() const;
    // The template's own size, measured once.
    engine::Vec2 TemplateSize();

    bool subscribed_ = false;
    engine::Tween itemMove_;
    std::optional<engine::Vec2> templateSize_;
};

template <class T>
T* UIListView::AddItem(int sort, bool isAlign) {
    engine::GameObject* item = TakeItem();
    if (!item) return nullptr;
    T* component = item->GetComponent<T>();
    if (auto* listener = dynamic_cast<IOnScrollChangeListener*>(component)) {
        if (!scrollchangelistenergroup.emplace(item, listener).second) {
            throw std::invalid_argument("list: an item's listener is registered already");
        }
    }
    if (item->layer() != kUILayer) return nullptr;
    items.emplace_back(item);
    InitItem(engine::ui::RectTransform::Of(*item));
    if (childOrder != ChildOrderEnum::BottomToUp) {
        PlaceFirstNextFrame(*item);
    } else {
        item->transform().SetAsLastSibling();
    }
    if (!isAlign) {
        if (direction == ArrayDirectionEnum::Horizontal) {
            HorizontalArray(sort);
        } else if (isAutoAlign) {
            VerticalArray(sort, engine::ui::RectTransform::Of(*item));
        }
    }
    return component;
}
