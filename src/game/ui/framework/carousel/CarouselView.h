#pragma once
// A carousel of cards: one card an item, made from the derived view's card template under
// `cellContainer`, each told its normalised place whenever the scroll position moves; a card whose
// place leaves the track is switched off. The derived view owns the scroller and the context.

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/carousel/CarouselCell.h"

template <class TItem, class TContext>
class CarouselView : public engine::Component {
public:
    using CellType = CarouselCell<TItem, TContext>;

    // Where the cards go; the view's own object when unset.
    engine::Ref<engine::ui::RectTransform> cellContainer;
    // The normalised distance between neighbouring cards.
    float cellInterval = 0.2f;
    // Where the item at the scroll position stands.
    float scrollOffset = 0.5f;

    const std::vector<TItem>& ItemsSource() const { return items_; }
    float currentPosition() const { return position_; }
    // The cards made so far, by item index.
    const std::vector<engine::Ref<CellType>>& Cells() const { return cells_; }

protected:
    virtual const engine::Template& CellTemplate() const = 0;
    TContext& Context() { return context_; }

    void UpdateContents(std::vector<TItem> items) {
        items_ = std::move(items);
        Refresh();
    }

    // Draws every card again from its item.
    void Refresh() { UpdatePosition(position_, true); }

    void UpdatePosition(float position) { UpdatePosition(position, false); }

private:
    void UpdatePosition(float position, bool redraw) {
        position_ = position;
        while (cells_.size() < items_.size()) {
            if (!Make()) return;
        }
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            CellType* cell = cells_[i].Get();
            if (!cell) continue;
            const float place = scrollOffset + (static_cast<float>(i) - position_) * cellInterval;
            const bool inView = i < items_.size() && place > -cellInterval && place < 1 + cellInterval;
            if (!inView) {
                // Drawn afresh when it comes back, as its item may have changed meanwhile.
                cell->Index = -1;
                if (cell->IsVisible()) cell->SetVisible(false);
                continue;
            }
            if (!cell->IsVisible()) cell->SetVisible(true);
            if (redraw || cell->Index != static_cast<int>(i)) {
                cell->Index = static_cast<int>(i);
                cell->UpdateContent(items_[i]);
            }
            cell->UpdatePosition(place);
        }
    }

    bool Make() {
        const engine::Template& look = CellTemplate();
        if (!look) return false;
        engine::Transform& parent = cellContainer ? cellContainer->transform() : transform();
        engine::GameObject& go = look.Instantiate(&parent);
        auto* cell = go.GetComponent<CellType>();
        if (!cell) {
            engine::Destroy(&go);
            return false;
        }
        cell->SetContext(context_);
        cell->Index = -1;
        go.SetActive(false);
        cells_.emplace_back(cell);
        return true;
    }

    std::vector<TItem> items_;
    std::vector<engine::Ref<CellType>> cells_;
    TContext context_{};
    float position_ = 0;
};
