/*
 * Turns pointer and selection callbacks into one look: a tint on the target graphic and an offset
 * on the press target. The handlers change only the flags, and ApplyState derives the state from
 * them anew, so it can be called at any time and as often as wanted. It remembers in sunk_ whether
 * the face is already moved.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::On(gameObject()).interactable; }

// The first match wins. OnPointerDown selects the control as well, so a held control is usually
// both pressed and selected and shows as Pressed.
Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (isPressed()) return State::Pressed;
    if (selected_) return State::Selected;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::Select() {
    if (IsInteractable()) EventSystem::Get().SetSelectedGameObject(&gameObject());
}

void Selectable::ApplyState() {
    const State state = isActiveAndEnabled() ? currentState() : State::Normal;
    if (Graphic* g = targetGraphic.Get()) {
        switch (state) {
            case State::Normal: g->SetTint(colors.normal); break;
            case State::Highlighted: g->SetTint(colors.highlighted); break;
            case State::Pressed: g->SetTint(colors.pressed); break;
            case State::Selected: g->SetTint(colors.selected); break;
            case State::Disabled: g->SetTint(colors.disabled); break;
        }
    }
    RectTransform* face = pressTarget.Get();
    const bool sink = state == State::Pressed && face;
    // The rest position is taken only on the way into the press. Taken on a repeat call, the
    // offset would add up: from y 10 with offset -4, the face would go to 6, then 2.
    if (sink && !sunk_) {
        restPosition_ = face->anchoredPosition();
        face->SetAnchoredPosition(restPosition_ + pressOffset);
    } else if (!sink && sunk_ && face) {
        face->SetAnchoredPosition(restPosition_);
    }
    sunk_ = sink;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    Select();
    pointerDown_ = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyState();
}

void Selectable::OnSelect() {
    selected_ = true;
    ApplyState();
}

void Selectable::OnDeselect() {
    selected_ = false;
    ApplyState();
}

void Selectable::OnEnable() { ApplyState(); }

void Selectable::OnDisable() {
    // With the flags cleared the state can't be Pressed, so a face disabled in mid-press returns
    // to its rest position.
    pointerDown_ = pointerInside_ = selected_ = false;
    ApplyState();
}

}  // namespace engine::ui
