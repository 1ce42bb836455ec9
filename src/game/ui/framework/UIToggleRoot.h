#pragma once
// Groups the toggles under an object into tabs or option sets: check boxes, a radio set (exactly
// one on) or a multi-select set with a fewest and a most, and reports the selected index through
// one callback. Screens turn tabs on from code with SetToggleIndex, which does not report.
//
// XUIToggles report their clicks themselves; the toolkit's plain toggles (the kit's tabs) are
// heard through their value changes that no code made.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Toggle;
class ToggleGroup;
}  // namespace engine::ui

class XUIToggle;

class UIToggleRoot : public engine::Component {
public:
    enum class ToggleType { CheckBox = 0, Radio = 1, Multiterm = 2 };

    ToggleType toggleType = ToggleType::CheckBox;
    // In hierarchy order.
    std::vector<engine::Ref<engine::ui::Toggle>> m_Toggles;
    bool enableRefresh = true;
    // The selection changed by the player, or SelectToggle was called.
    std::function<void(int)> onToggleSelect;
    engine::Ref<engine::ui::ToggleGroup> group;
    int minSelect = 0;
    // 0 sets no limit.
    int maxSelect = 0;
    int lastSelectIndex = -1;

    void Init();
    void InitToggleGroup();
    // Ignored outside 0 .. count - 1; reports nothing.
    void SetToggleIndex(int index);
    void SelectToggle(int index);
    void SelectToggles(const std::vector<int>& indices);
    void SetToggleSelect(std::function<void(int)> callback) { onToggleSelect = std::move(callback); }
    // The last toggle that is on; 0 when none is.
    int GetSelectIndex() const;
    std::vector<int> GetSelectIndexs() const;
    int GetSelectCount() const;
    int GetFreeToggleIndex() const;
    // Adds a toggle made elsewhere, under the root, and turns it on.
    void AddToggleItem(XUIToggle& toggle);
    void InitToggleRect(XUIToggle& toggle);
    void OnToggleClickEvent(engine::ui::Toggle& toggle);
    void OnToggleSelectEvent(engine::ui::Toggle& /*toggle*/) {}

protected:
    void OnEnable() override;

private:
    void Wire(engine::ui::Toggle& toggle);
    bool wired_ = false;
    // Set while code turns a toggle on, so that the change is not taken for a click.
    bool setting_ = false;
};
