/*
 * Shows a toggle's state by animation or, without a UIAnimation on its object, by switching the
 * check mark's children, and passes clicks and selection to callbacks. Start has to run first: it
 * adds the value listener and gathers what both displays use.
 */
#include "game/ui/framework/XUIToggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/ui/framework/UIAnimation.h"

void XUIToggle::Start() {
    Toggle::Start();
    onValueChanged.AddListener(*this, [this](bool value) { OnValueChange(value); });
    uiAnimation = gameObject().GetComponent<UIAnimation>();
    checkMarkChilds.clear();
    if (engine::ui::Graphic* mark = graphic.Get()) {
        for (engine::Transform* child : mark->transform().children())
            checkMarkChilds.emplace_back(&child->gameObject());
    }
    marksCollected_ = true;
    if (isOn() && uiAnimation) uiAnimation->Play(nullptr, 1);
}

void XUIToggle::OnValueChange(bool value) {
    const int status = value ? 1 : 0;
    // A repeated value does not restart the animation.
    if (uiAnimation && status != currentValueStatus) {
        currentValueStatus = status;
        uiAnimation->Play(nullptr, value ? 1 : 0);
    } else if (!uiAnimation) {
        ShowMarkChilds(value);
    }
}

void XUIToggle::ShowMarkChilds(bool show) {
    if (!marksCollected_) return;
    const engine::ui::Graphic* mark = graphic.Get();
    for (const auto& child : checkMarkChilds) {
        // A child that shares the mark's own name is left as it is.
        if (child && (!mark || child->name() != mark->gameObject().name())) child->SetActive(show);
    }
}

void XUIToggle::OnPointerClick(engine::ui::PointerEventData& e) {
    // The base handles the click first, so the callback sees the state the click left.
    Toggle::OnPointerClick(e);
    if (onToggleClick) onToggleClick(*this);
}

void XUIToggle::OnSelect() {
    Toggle::OnSelect();
    if (onToggleSelect) onToggleSelect(*this);
}
