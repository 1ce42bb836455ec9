/*
 * Returns the hold's end point as a BaseElement, a conversion that needs HoldPointItem's full
 * definition.
 */
#include "game/run/elements/Hold.h"

#include "game/run/elements/HoldPointItem.h"

BaseElement* Hold::GetHoldHoldEndPoint() const { return goHoldEndPoint.Get(); }
