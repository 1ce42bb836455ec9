/*
 * Runs the base trigger handling, then calls BallSwitch on the current controller, if any.
 */
#include "game/run/elements/Trans.h"

#include "game/run/BaseGameController.h"

void Trans::TriggerEnter(BaseBall* ball) {
    BaseElement::TriggerEnter(ball);
    if (BaseGameController* ctrl = BaseGameController::theCtrl.Get()) ctrl->BallSwitch();
}
