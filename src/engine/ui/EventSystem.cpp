/*
 * Routes input to UI handlers through one state record per pointer, kept in pointers_ under the
 * pointer's id, where 0 is the mouse. Process handles events in order: a press, move or lift first
 * goes through Move, which repeats the hit test and updates enter and exit, then through Press or
 * Drag, and on a lift through Release. Those steps rely on the hit that Move stored, so Move has
 * to run first. Handlers for presses, drags and scrolling are searched from the hit object
 * upwards, while keys and text skip the hit test and go to selected_.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {

GameObject* ParentOf(GameObject* go) {
    Transform* p = go ? go->transform().parent() : nullptr;
    return p ? &p->gameObject() : nullptr;
}

// Every filter on the object and above, up to its draw root, lets the point through.
bool PassesFilters(GameObject& object, const Canvas& root, Vec2 point) {
    // Starts at the object and stops after the draw root, whose own filters still count. The cast
    // below relies on the kind bit: only a component that is a RaycastFilter may carry it.
    for (GameObject* go = &object; go; go = ParentOf(go)) {
        for (const auto& c : go->components()) {
            if (!(KindsOf(*c) & kRaycastFilter) || !c->isActiveAndEnabled()) continue;
            if (!dynamic_cast<RaycastFilter*>(c.get())->IsRaycastLocationValid(point)) return false;
        }
        if (go == &root.gameObject()) break;
    }
    return true;
}

// Colour plays no part, so a fully transparent graphic can still catch the pointer.
bool IsHitAt(Graphic& g, const Canvas& root, Vec2 point) {
    if (!g.raycastTarget || !g.isActiveAndEnabled()) return false;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPoint(g.transform(), point, local)) return false;
    if (!g.rectTransform().rect().Contains(local)) return false;
    if (!CanvasGroup::On(g.gameObject()).blocksRaycasts) return false;
    return PassesFilters(g.gameObject(), root, point);
}

}  // namespace

EventSystem& EventSystem::Get() {
    UiSystem::Get();
    static EventSystem system;
    return system;
}

std::vector<RaycastHit> EventSystem::RaycastAll(Vec2 point) {
    UiSystem::Get().UpdateLayout();
    return Raycast(point);
}

GameObject* EventSystem::TopmostAt(Vec2 point) {
    UiSystem::Get().UpdateLayout();
    return Topmost(point);
}

// Both lists are in drawing order and are walked backwards, so the first hit is the topmost one,
// as Topmost expects.
std::vector<RaycastHit> EventSystem::Raycast(Vec2 point) {
    UiSystem& ui = UiSystem::Get();
    std::vector<RaycastHit> hits;
    std::vector<Canvas*> roots = ui.DrawRoots();
    // The last drawn is the topmost.
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        std::vector<Graphic*> drawn;
        ui.CollectGraphics(**root, drawn);
        for (auto g = drawn.rbegin(); g != drawn.rend(); ++g) {
            if (IsHitAt(**g, **root, point)) hits.push_back({*g, *root});
        }
    }
    return hits;
}

GameObject* EventSystem::Topmost(Vec2 point) {
    const std::vector<RaycastHit> hits = Raycast(point);
    return hits.empty() ? nullptr : &hits.front().graphic->gameObject();
}

// Looks only upwards from the topmost target: a graphic above a button but outside its hierarchy
// hides it, even when it takes no clicks itself.
GameObject* EventSystem::ClickTargetAt(Vec2 point) { return GetEventHandler<PointerClickHandler>(TopmostAt(point)); }

bool EventSystem::Reaches(const GameObject& control, Vec2 point) {
    GameObject* top = TopmostAt(point);
    return top && top->transform().IsChildOf(control.transform());
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.data.pointerCurrentRaycast;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selected_.Get() == object) return;
    Ref<GameObject> old = selected_;
    // Stored before the handlers run, so OnDeselect sees the new selection. If that handler
    // selects something else, the test below skips OnSelect for the object that lost its place.
    selected_ = object;
    Execute<DeselectHandler>(old.Get(), [](DeselectHandler& h) { h.OnDeselect(); });
    if (selected_.Get() == object) Execute<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Process(const std::vector<InputEvent>& events) {
    for (const InputEvent& event : events) {
        if (const auto* e = std::get_if<PointerEvent>(&event)) {
            if (e->kind == PointerEvent::Kind::Wheel) {
                Pointer& mouse = pointers_[0];
                // A wheel event at (0, 0) keeps the last known mouse position.
                if (e->position != Vec2(0.0f)) mouse.data.position = e->position;
                Scroll(mouse, e->wheel);
                continue;
            }
            if (e->button != 0) continue;  // only the primary button presses
            // Tested before the lookup, so a dropped event creates no entry in pointers_.
            if (!Admits(*e)) continue;
            Pointer& p = pointers_[e->id];
            p.data.pointerId = e->id;
            // A finger comes into being with its press, over what it lands on.
            if (e->kind == PointerEvent::Kind::Down) p.data.pressed = true;
            Move(p, e->position);
            if (e->kind == PointerEvent::Kind::Down) {
                Press(p);
            } else {
                // A lift passes here too, so movement that arrives with it still reaches the drag
                // handler before the drag ends.
                Drag(p);
            }
            if (e->kind == PointerEvent::Kind::Up) {
                Release(p);
                // A finger that lifts leaves everything it was over.
                if (e->id != 0) {
                    EnterAndExit(p, nullptr);
                    pointers_.erase(e->id);
                }
            }
        } else if (const auto* k = std::get_if<KeyEvent>(&event)) {
            if (!k->down) continue;
            const Key key = k->key;
            Execute<TextInputHandler>(selected_.Get(), [&](TextInputHandler& h) { h.OnKeyDown(key); });
        } else if (const auto* t = std::get_if<TextEvent>(&event)) {
            Execute<TextInputHandler>(selected_.Get(), [&](TextInputHandler& h) { h.OnTextInput(t->text); });
        }
    }
}

// With multi-touch off, finger 1 going down makes it the owner, and finger 2's events are dropped
// until 1 lifts. If 2 is still down then, its moves can pass, but its press was never recorded, so
// Drag and Release return at once.
bool EventSystem::Admits(const PointerEvent& e) {
    if (Application::multiTouchEnabled()) {
        owner_.reset();
        return true;
    }
    if (owner_ && *owner_ != e.id) return false;
    if (e.kind == PointerEvent::Kind::Down) {
        owner_ = e.id;
    } else if (e.kind == PointerEvent::Kind::Up) {
        owner_.reset();
    }
    return true;
}

void EventSystem::Move(Pointer& p, Vec2 position) {
    p.data.delta = position - p.data.position;
    p.data.position = position;
    GameObject* hit = Topmost(position);
    p.data.pointerCurrentRaycast = hit;
    // A finger exists only while it is down; the mouse hovers.
    if (p.data.pointerId == 0 || p.data.pressed) EnterAndExit(p, hit);
}

void EventSystem::EnterAndExit(Pointer& p, GameObject* target) {
    PointerEventData& d = p.data;
    // With no target, or no earlier one to compare with, everything still in hovered is exited. A
    // new target then goes on without a common ancestor, so its whole chain is entered.
    if (!target || !d.pointerEnter) {
        for (auto it = p.hovered.rbegin(); it != p.hovered.rend(); ++it) {
            Execute<PointerExitHandler>(it->Get(), [&](PointerExitHandler& h) { h.OnPointerExit(d); });
        }
        p.hovered.clear();
        d.pointerEnter = nullptr;
        if (!target) return;
    }
    if (d.pointerEnter.Get() == target) return;
    // Objects above both the old and the new target stay entered.
    GameObject* common = nullptr;
    // Finds the nearest ancestor both share: moving from an icon to a label in the same button
    // exits the icon and enters the label, and the button hears nothing.
    for (GameObject* a = d.pointerEnter.Get(); a && !common; a = ParentOf(a)) {
        if (target->transform().IsChildOf(a->transform())) common = a;
    }
    for (GameObject* t = d.pointerEnter.Get(); t && t != common; t = ParentOf(t)) {
        Execute<PointerExitHandler>(t, [&](PointerExitHandler& h) { h.OnPointerExit(d); });
        std::erase_if(p.hovered, [&](const Ref<GameObject>& r) { return r.Get() == t || !r; });
    }
    // Changed between the two rounds: exit handlers see the old target in the event data, enter
    // handlers the new one.
    d.pointerEnter = target;
    std::vector<GameObject*> entered;
    for (GameObject* t = target; t && t != common; t = ParentOf(t)) entered.push_back(t);
    for (GameObject* t : entered) {
        Execute<PointerEnterHandler>(t, [&](PointerEnterHandler& h) { h.OnPointerEnter(d); });
        p.hovered.emplace_back(t);
    }
}

void EventSystem::Press(Pointer& p) {
    PointerEventData& d = p.data;
    d.pressed = true;
    d.eligibleForClick = true;
    d.dragging = false;
    d.delta = Vec2(0.0f);
    d.pressPosition = d.position;
    GameObject* current = d.pointerCurrentRaycast.Get();

    // A press elsewhere drops the selection; a selectable that takes the press selects itself.
    if (GetEventHandler<SelectHandler>(current) != selected_.Get()) SetSelectedGameObject(nullptr);

    GameObject* pressed =
        ExecuteHierarchy<PointerDownHandler>(current, [&](PointerDownHandler& h) { h.OnPointerDown(d); });
    // A control with only a click handler still has to be recorded as pressed, since Release
    // compares the record with the click handler under the pointer.
    if (!pressed) pressed = GetEventHandler<PointerClickHandler>(current);
    d.pointerPress = pressed;
    d.rawPointerPress = current;
    d.pointerDrag = GetEventHandler<DragHandler>(current);
    Execute<InitializePotentialDragHandler>(d.pointerDrag.Get(),
                                            [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Drag(Pointer& p) {
    PointerEventData& d = p.data;
    if (!d.pressed || !d.pointerDrag) return;
    // Measured from the press, not from the last event: going from (100, 100) to (106, 108) is
    // exactly 10 and starts a drag at the default threshold.
    if (!d.dragging && glm::length(d.position - d.pressPosition) >= dragThreshold) {
        Execute<BeginDragHandler>(d.pointerDrag.Get(), [&](BeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
    }
    if (!d.dragging) return;
    // A drag that starts takes the press away from a control that does not drag.
    if (d.pointerPress && d.pointerPress != d.pointerDrag) {
        Execute<PointerUpHandler>(d.pointerPress.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        // Cleared so that Release sends no second OnPointerUp.
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    if (d.delta != Vec2(0.0f)) Execute<DragHandler>(d.pointerDrag.Get(), [&](DragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(Pointer& p) {
    PointerEventData& d = p.data;
    if (!d.pressed) return;
    GameObject* current = d.pointerCurrentRaycast.Get();
    Execute<PointerUpHandler>(d.pointerPress.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickHandler = GetEventHandler<PointerClickHandler>(current);
    // The click goes out after OnPointerUp and before OnEndDrag, and only when the pointer lifts
    // over the handler that took the press. A control that is its own drag target keeps its press,
    // so it can get both a click and an end of drag.
    if (d.pointerPress && d.pointerPress.Get() == clickHandler && d.eligibleForClick) {
        Execute<PointerClickHandler>(clickHandler, [&](PointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.pointerDrag && d.dragging) {
        Execute<EndDragHandler>(d.pointerDrag.Get(), [&](EndDragHandler& h) { h.OnEndDrag(d); });
    }
    d.pressed = false;
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
}

void EventSystem::Scroll(Pointer& p, Vec2 wheel) {
    PointerEventData& d = p.data;
    d.scrollDelta = wheel;
    // A wheel event skips Move, so the hit is tested afresh here and the hover state is left
    // alone.
    GameObject* hit = Topmost(d.position);
    ExecuteHierarchy<ScrollHandler>(hit, [&](ScrollHandler& h) { h.OnScroll(d); });
    // Cleared so that later handlers on this pointer do not see an old wheel step.
    d.scrollDelta = Vec2(0.0f);
}

// Forgets the state without sending exit, up, end-drag or deselect events.
void EventSystem::Reset() {
    pointers_.clear();
    owner_.reset();
    selected_ = nullptr;
}

}  // namespace engine::ui
