/*
 * Keeps the list of toggles that exclude one another and switches them through their own setters,
 * so marks and events follow. Toggles register themselves as they are enabled and leave as they
 * are disabled; the references may outlive their toggles and are tested before use.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

void ToggleGroup::Register(Toggle& toggle) {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)) == toggles_.end())
        toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Works on a copy: switching a toggle runs its listeners, and these may enable, disable or
    // regroup toggles and so change toggles_ under the loop.
    const std::vector<Ref<Toggle>> all = toggles_;
    for (const Ref<Toggle>& t : all) {
        if (t && t.Get() != &toggle) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& t : toggles_) {
        if (t && t->isOn()) on.push_back(t.Get());
    }
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const std::vector<Toggle*> on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool old = allowSwitchOff;
    // Without this the last toggle on would refuse to turn off, as Toggle::Set puts it back. The
    // setting is restored at the end.
    allowSwitchOff = true;
    const std::vector<Ref<Toggle>> all = toggles_;
    for (const Ref<Toggle>& t : all) {
        if (t) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    // With none on, the first to have registered is chosen, and its listeners hear of it.
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
    const std::vector<Toggle*> on = ActiveToggles();
    // The first one on stays and the later ones go off, as when two were set on before the group
    // started.
    for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

}  // namespace engine::ui
