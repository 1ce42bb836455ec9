/*
 * Keeps the selected index, the scroller and the cards in step. A tap goes through SelectCell,
 * which checks the index, selects it and then starts the glide; a selection made by the scroller
 * goes straight to UpdateSelection. Both paths end there, where the shared context is changed, the
 * cards are refreshed and the listener is called.
 */
#include "game/meta/shop/ScrollView.h"

#include "engine/tween/Ease.h"
#include "game/ui/framework/carousel/Scroller.h"

void ScrollView::Awake() {
    Context().OnCellClicked = [this](int index) { SelectCell(index); };
    if (!scroller) return;
    scroller->onValueChanged = [this](float position) { UpdatePosition(position); };
    scroller->onSelectionChanged = [this](int index) { UpdateSelection(index); };
}

void ScrollView::UpdateData(const std::vector<ItemData>& items) {
    UpdateContents(items);
    if (scroller) scroller->SetTotalCount(static_cast<int>(items.size()));
}

void ScrollView::SelectCell(int index) {
    const int count = static_cast<int>(ItemsSource().size());
    if (index < 0 || index >= count || index == Context().SelectedIndex) return;
    UpdateSelection(index);
    if (scroller) scroller->ScrollTo(index, kSelectDuration, engine::Ease::OutCubic);
}

void ScrollView::SelectNextCell() { SelectCell(Context().SelectedIndex + 1); }

void ScrollView::SelectPrevCell() { SelectCell(Context().SelectedIndex - 1); }

void ScrollView::OnSelectionChanged(std::function<void(int)> callback) { onSelectionChanged = std::move(callback); }

void ScrollView::UpdateSelection(int index) {
    // SelectCell selects before it glides, so a scroller report of that same index stops here and
    // doesn't call the listener again.
    if (index == Context().SelectedIndex) return;
    Context().SelectedIndex = index;
    Refresh();
    if (onSelectionChanged) onSelectionChanged(index);
}
