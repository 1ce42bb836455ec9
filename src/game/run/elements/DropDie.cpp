/*
 * Starts the role's drop death on contact; a null role is ignored.
 */
#include "game/run/elements/DropDie.h"

#include "game/run/role/BaseBall.h"

void DropDie::TriggerEnter(BaseBall* ball) {
    if (ball) ball->BeginDropDie();
}
