#pragma once
// Turns the frame's pointer, key and text events into UI events on the topmost raycast target:
// enter, exit, down, up, click, drag and scroll; keys and text go to the selected object.
//
// The hit test is the real one for every caller: a graphic is hit where the point lies in its
// rectangle, no group above it stops raycasts, and every filter on it and above lets the point
// through. Screen points are pixels, origin bottom left.

#include <map>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class Canvas;
class Graphic;

struct RaycastHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the draw root it belongs to
};

class EventSystem {
public:
    static EventSystem& Get();

    // Pixels a pressed pointer moves before a drag begins.
    float dragThreshold = 10;

    // Every target under the point, the topmost first, after bringing layouts up to date.
    std::vector<RaycastHit> RaycastAll(Vec2 screenPoint);
    // The object of the topmost target, or none.
    GameObject* TopmostAt(Vec2 screenPoint);
    // The object a click at the point would go to, or none.
    GameObject* ClickTargetAt(Vec2 screenPoint);
    // A touch at the point lands on the control or on something inside it, not on a cover.
    bool Reaches(const GameObject& control, Vec2 screenPoint);
    bool IsPointerOverGameObject(int pointerId = 0) const;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the last object and selects this one (none clears the selection).
    void SetSelectedGameObject(GameObject* object);

    // Runs one frame's events; the UI system calls it right after the input step.
    void Process(const std::vector<InputEvent>& events);
    void Reset();

    // The nearest object from `object` upwards with an enabled component of that handler type.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* object) {
        for (GameObject* go = object; go; go = Parent(*go)) {
            if (Has<Handler>(*go)) return go;
        }
        return nullptr;
    }
    // Calls every enabled handler of that type on the object; false when there was none.
    template <class Handler, class F>
    static bool Execute(GameObject* object, F&& call) {
        if (!object) return false;
        std::vector<Ref<Component>> targets;
        for (const auto& c : object->components()) {
            if (dynamic_cast<Handler*>(c.get()) && c->IsAlive() && c->isActiveAndEnabled())
                targets.emplace_back(c.get());
        }
        for (auto& target : targets) {
            if (!target) continue;
            Runtime::Get().Guard("UI event", [&] { call(*dynamic_cast<Handler*>(target.Get())); });
        }
        return !targets.empty();
    }
    // Execute on the nearest handler upwards; returns its object.
    template <class Handler, class F>
    static GameObject* ExecuteHierarchy(GameObject* object, F&& call) {
        GameObject* handler = GetEventHandler<Handler>(object);
        Execute<Handler>(handler, call);
        return handler;
    }

private:
    static GameObject* Parent(GameObject& go) {
        Transform* p = go.transform().parent();
        return p ? &p->gameObject() : nullptr;
    }
    template <class Handler>
    static bool Has(const GameObject& go) {
        for (const auto& c : go.components()) {
            if (dynamic_cast<Handler*>(c.get()) && c->IsAlive() && c->isActiveAndEnabled()) return true;
        }
        return false;
    }

    struct Pointer {
        PointerEventData data;
        std::vector<Ref<GameObject>> hovered;
    };
    // As the public ones, with layouts taken as they are (the frame brought them up to date).
    std::vector<RaycastHit> Raycast(Vec2 screenPoint);
    GameObject* Topmost(Vec2 screenPoint);
    // With multi-touch off, the first finger down owns the pointer until it lifts, and the others'
    // events are dropped.
    bool Admits(const PointerEvent& event);
    void Move(Pointer& p, Vec2 position);
    void EnterAndExit(Pointer& p, GameObject* target);
    void Press(Pointer& p);
    void Drag(Pointer& p);
    void Release(Pointer& p);
    void Scroll(Pointer& p, Vec2 wheel);

    std::map<int, Pointer> pointers_;
    std::optional<int> owner_;
    Ref<GameObject> selected_;
};

}  // namespace engine::ui
