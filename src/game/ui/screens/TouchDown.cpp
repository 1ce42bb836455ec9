/*
 * Forwards a pointer press to the callback, if one is set.
 */
#include "game/ui/screens/TouchDown.h"

void TouchDown::OnPointerDown(engine::ui::PointerEventData& /*e*/) {
    if (OnTouchDown) OnTouchDown();
}
