#pragma once
// The base of controls: interactable or not, with a look for each state.
//
// States: normal, highlighted (the mouse over it), pressed (held down with the pointer over it),
// selected, disabled. The look tints the target graphic and, while pressed, moves the press
// target by pressOffset: the face of a lipped button sinks onto its lip.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

class Graphic;
class RectTransform;

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };
    struct Colors {
        Color normal{1, 1, 1, 1};
        Color highlighted{1, 1, 1, 1};
        Color pressed{0.85f, 0.85f, 0.85f, 1};
        Color selected{1, 1, 1, 1};
        Color disabled{0.6f, 0.6f, 0.6f, 0.6f};
    };

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Colors colors;
    Ref<RectTransform> pressTarget;
    Vec2 pressOffset{0.0f};

    // Its own switch, and every group above lets it take input.
    bool IsInteractable() const;
    State currentState() const;
    bool isPressed() const { return pointerDown_ && pointerInside_; }
    // Makes it the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { ApplyState(); }
    // Shows the current state; called whenever it may have changed.
    void ApplyState();

private:
    bool pointerDown_ = false, pointerInside_ = false, selected_ = false;
    bool sunk_ = false;
    Vec2 restPosition_{0.0f};
};

}  // namespace engine::ui
