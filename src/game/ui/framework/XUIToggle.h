#pragma once
// The toolkit's toggle with click and select callbacks, an optional on/off animation on its own
// object, and check-mark children it shows and hides when it has no animation.

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

class UIAnimation;

class XUIToggle : public engine::ui::Toggle {
public:
    std::function<void(XUIToggle&)> onToggleClick;
    std::function<void(XUIToggle&)> onToggleSelect;
    // The children of the check-mark graphic.
    std::vector<engine::Ref<engine::GameObject>> checkMarkChilds;
    engine::Ref<UIAnimation> uiAnimation;
    // -1 before the first change, then 0 off or 1 on.
    int currentValueStatus = -1;

    void SetClickEvent(std::function<void(XUIToggle&)> callback) { onToggleClick = std::move(callback); }
    void SetSelectEvent(std::function<void(XUIToggle&)> callback) { onToggleSelect = std::move(callback); }
    void OnValueChange(bool value);
    void DisplayMarkChilds() { ShowMarkChilds(true); }
    void HideMarkChilds() { ShowMarkChilds(false); }

    void OnPointerClick(engine::ui::PointerEventData& e) override;
    void OnSelect() override;

protected:
    void Start() override;

private:
    void ShowMarkChilds(bool show);
    bool marksCollected_ = false;
};
