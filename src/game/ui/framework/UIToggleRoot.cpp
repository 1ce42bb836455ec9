/*
 * Collects the switched-on toggles below an object, sets their starting state and turns player
 * clicks into one callback with the selected index. The first enable collects, applies the
 * defaults and wires the listeners, in that order; later ones at most collect again. Indices are
 * positions in m_Toggles, so a rebuilt list can renumber them. Code changes state with setting_
 * raised, which the plain toggles' listener checks, and lastSelectIndex filters out a selection
 * already known.
 */
#include "game/ui/framework/UIToggleRoot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/ui/framework/XUIToggle.h"

namespace ui = engine::ui;

void UIToggleRoot::OnEnable() {
    if (!wired_) {
        Init();
        InitToggleGroup();
        wired_ = true;
    } else if (enableRefresh) {
        Init();
    }
}

void UIToggleRoot::Init() {
    m_Toggles.clear();
    // While the root is being switched on its children may not count as active yet: their own
    // switches decide.
    for (ui::Toggle* toggle : gameObject().GetComponentsInChildren<ui::Toggle>(true)) {
        bool on = true;
        // Walks from the toggle up to, but not including, the root, so a toggle inside a
        // switched-off panel is left out even if its own switch is on.
        for (engine::Transform* t = &toggle->transform(); t && t != &transform(); t = t->parent()) {
            on = on && t->gameObject().activeSelf();
        }
        if (on) m_Toggles.emplace_back(toggle);
    }
    // No selection index is negative, so the next click passes the comparison in
    // OnToggleClickEvent and is reported, even on the same toggle.
    lastSelectIndex = -1;
}

void UIToggleRoot::InitToggleGroup() {
    group = gameObject().GetComponent<ui::ToggleGroup>();
    if (toggleType == ToggleType::Radio) {
        bool anyOn = false;
        for (const auto& toggle : m_Toggles) {
            if (group) toggle->SetGroup(group.Get());
            anyOn = anyOn || toggle->isOn();
        }
        if (!anyOn && !m_Toggles.empty()) {
            setting_ = true;
            m_Toggles.front()->SetIsOn(true);
            setting_ = false;
        }
    } else if (toggleType == ToggleType::Multiterm) {
        setting_ = true;
        // With minSelect 2 and five toggles, 0 and 1 go on; with a single toggle the size check
        // stops after it.
        for (int i = 0; i < minSelect && i < static_cast<int>(m_Toggles.size()); ++i) m_Toggles[i]->SetIsOn(true);
        setting_ = false;
    }
    for (const auto& toggle : m_Toggles) Wire(*toggle);
}

void UIToggleRoot::Wire(ui::Toggle& toggle) {
    if (auto* x = dynamic_cast<XUIToggle*>(&toggle)) {
        x->SetClickEvent([this](XUIToggle& clicked) { OnToggleClickEvent(clicked); });
        x->SetSelectEvent([this](XUIToggle& selected) { OnToggleSelectEvent(selected); });
        return;
    }
    // A plain toggle reports value changes from code as well, hence the setting_ check; the Ref
    // makes the listener do nothing once the toggle is destroyed.
    toggle.onValueChanged.AddListener(*this, [this, target = engine::Ref<ui::Toggle>(toggle)](bool) {
        if (!setting_ && target) OnToggleClickEvent(*target);
    });
}

void UIToggleRoot::AddToggleItem(XUIToggle& toggle) {
    m_Toggles.emplace_back(&toggle);
    if (group) toggle.SetGroup(group.Get());
    InitToggleRect(toggle);
    setting_ = true;
    toggle.SetIsOn(true);
    setting_ = false;
}

void UIToggleRoot::InitToggleRect(XUIToggle& toggle) {
    // Reparented first, since the position and scale set next are relative to the parent.
    toggle.transform().SetParent(&transform(), true);
    // A rectangle places its object itself: its anchored position is the local position.
    if (auto* rect = toggle.GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    toggle.transform().SetLocalPosition(engine::Vec3(0.0f));
    toggle.transform().SetLocalScale(engine::Vec3(1.0f));
    toggle.SetClickEvent([this](XUIToggle& clicked) { OnToggleClickEvent(clicked); });
}

void UIToggleRoot::SetToggleIndex(int index) {
    if (index < 0 || index >= static_cast<int>(m_Toggles.size()) || !m_Toggles[index]) return;
    setting_ = true;
    m_Toggles[index]->SetIsOn(true);
    setting_ = false;
    lastSelectIndex = index;
}

void UIToggleRoot::SelectToggle(int index) {
    if (index < 0 || index >= static_cast<int>(m_Toggles.size())) return;
    SetToggleIndex(index);
    if (onToggleSelect) onToggleSelect(index);
}

void UIToggleRoot::SelectToggles(const std::vector<int>& indices) {
    if (toggleType != ToggleType::Multiterm) return;
    for (int index : indices) {
        if (index < static_cast<int>(m_Toggles.size())) SelectToggle(index);
    }
}

int UIToggleRoot::GetSelectIndex() const {
    const std::vector<int> on = GetSelectIndexs();
    // With nothing on the answer is 0, the same as for the first toggle alone; GetSelectCount
    // tells the two apart.
    return on.empty() ? 0 : on.back();
}

std::vector<int> UIToggleRoot::GetSelectIndexs() const {
    std::vector<int> on;
    for (int i = 0; i < static_cast<int>(m_Toggles.size()); ++i) {
        if (m_Toggles[i] && m_Toggles[i]->isOn()) on.push_back(i);
    }
    return on;
}

int UIToggleRoot::GetSelectCount() const { return static_cast<int>(GetSelectIndexs().size()); }

int UIToggleRoot::GetFreeToggleIndex() const {
    // Searches from the end and tests only whether a toggle is interactable, not whether it is on.
    for (int i = static_cast<int>(m_Toggles.size()) - 1; i >= 0; --i) {
        if (m_Toggles[i] && m_Toggles[i]->IsInteractable()) return i;
    }
    return -1;
}

void UIToggleRoot::OnToggleClickEvent(ui::Toggle& toggle) {
    const int selected = GetSelectIndex();
    // SetToggleIndex records its index too, so after SetToggleIndex(2) a click that leaves 2
    // selected stops here and reports nothing.
    if (selected == lastSelectIndex) return;
    lastSelectIndex = selected;
    if (onToggleSelect) onToggleSelect(selected);
    setting_ = true;
    if (GetSelectCount() < minSelect) toggle.SetIsOn(true);
    if (maxSelect > 0 && GetSelectCount() > maxSelect) toggle.SetIsOn(false);
    setting_ = false;
}
