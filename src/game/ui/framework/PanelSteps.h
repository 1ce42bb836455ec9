#pragma once
// Small steps that many panels share.

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace PanelSteps {

// A panel that must cover the others moves to the last place among its siblings as it shows.
inline void ShowInFront(engine::GameObject& panel) {
    panel.transform().SetAsLastSibling();
    panel.SetActive(true);
}

// Runs `action` on each click of `button`, for as long as `owner` lives; nothing without a button.
inline void OnClick(const engine::Lifetime& owner, engine::ui::Button* button, std::function<void()> action) {
    if (button) button->onClick.AddListener(owner, std::move(action));
}

// Shows or hides the object when there is one: a template may leave a part out, and a part may
// be gone already.
inline void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
// The same for the object of a component.
template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

}  // namespace PanelSteps
