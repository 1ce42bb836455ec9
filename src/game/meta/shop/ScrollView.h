#pragma once
// The role carousel: its cards slide with the scroller, and the card that comes to rest at the
// centre, or is tapped, is the selection.

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/meta/shop/Context.h"
#include "game/meta/shop/ItemData.h"
#include "game/ui/framework/carousel/CarouselView.h"

class Scroller;

class ScrollView : public CarouselView<ItemData, Context> {
public:
    // Seconds of the glide to a chosen card.
    static constexpr float kSelectDuration = 0.35f;

    engine::Ref<Scroller> scroller;
    engine::Template cellPrefab;
    std::function<void(int)> onSelectionChanged;

    void UpdateData(const std::vector<ItemData>& items);
    void SelectCell(int index);
    void SelectNextCell();
    void SelectPrevCell();
    void OnSelectionChanged(std::function<void(int)> callback);
    int SelectedIndex() { return Context().SelectedIndex; }

protected:
    void Awake() override;
    const engine::Template& CellTemplate() const override { return cellPrefab; }

private:
    void UpdateSelection(int index);
};
