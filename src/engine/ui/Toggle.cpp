/*
 * Holds the on/off value, shows the mark for it and keeps the group informed. Changes go through
 * Set, which may call into the group, which calls Set on the other toggles in turn.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaves the old group first, or that group would go on switching this toggle off.
    if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
    group_ = group;
    if (group && isActiveAndEnabled()) group->Register(*this);
    if (group && isOn_ && isActiveAndEnabled()) group->NotifyToggleOn(*this, true);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    // Stored before the group is asked, since AnyTogglesOn must see the new value. When this one
    // turns on, the others are then free to turn off, because the group already finds one on.
    isOn_ = on;
    ToggleGroup* g = group_.Get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // The last toggle on stays on when the group does not allow switching off: nothing changed.
        if (!isOn_ && !g->allowSwitchOff && !g->AnyTogglesOn()) {
            isOn_ = true;
            return;
        }
        if (isOn_) g->NotifyToggleOn(*this, notify);
    }
    ShowMark();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowMark() {
    if (Graphic* mark = graphic.Get()) mark->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Start() { ShowMark(); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.Get()) g->Register(*this);
    ShowMark();
}

void Toggle::OnDisable() {
    // A disabled toggle no longer counts as the group's one that is on.
    if (ToggleGroup* g = group_.Get()) g->Unregister(*this);
    Selectable::OnDisable();
}

}  // namespace engine::ui
